/*
 * An event filter on the whole application watches Show events; a modal message box, file or
 * printer dialog that appears while no Real_dialogs_expected lives is reported as a test failure
 * and closed by a zero timer.
 */
#include "tests/support/ui/real_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <string>

namespace {

// A count rather than a flag, so guards can nest: with two alive, ending one leaves 1 and dialogs
// stay allowed.
int expecting = 0;

// The kind of a dialog the program shows through platform/dialogs, or
// nullptr for any other window.
const char* Dialog_kind(QObject* object) {
    if (qobject_cast<QMessageBox*>(object)) return "message box";
    if (qobject_cast<QFileDialog*>(object)) return "file dialog";
    if (qobject_cast<QAbstractPrintDialog*>(object)) return "printer dialog";
    return nullptr;
}

class Real_dialog_filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || expecting > 0) return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->isModal()) return false;
        const char* kind = Dialog_kind(dialog);
        if (!kind) return false;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        // Non-fatal and does not return, so the closing below is still scheduled.
        ADD_FAILURE() << "a real " << kind << " was shown: title \"" << dialog->windowTitle().toStdString() << "\""
                      << (box ? ", text \"" + box->text().toStdString() + "\"" : std::string());
        // Closed from its own event loop, which exec() enters after the show.
        QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
        // False lets the Show event go on to the dialog.
        return false;
    }
};

}  // namespace

// The application owns the filter as its parent, so it must exist before this call.
void Fail_tests_on_real_dialogs() { qApp->installEventFilter(new Real_dialog_filter(qApp)); }

Real_dialogs_expected::Real_dialogs_expected() { ++expecting; }
Real_dialogs_expected::~Real_dialogs_expected() { --expecting; }
