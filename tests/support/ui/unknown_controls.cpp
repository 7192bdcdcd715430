/*
 * A Qt message handler turns the main window's unknown-control warning into a test failure, or a
 * count while one is expected, then passes the message on.
 */
#include "tests/support/ui/unknown_controls.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler previous_handler = nullptr;
int expecting = 0;
int counted = 0;

void Check_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.contains(QStringLiteral("frmMain has no control"))) {
        if (expecting > 0)
            ++counted;
        else
            ADD_FAILURE() << "a control name the main window does not have: " << text.toStdString();
    }
    if (previous_handler) previous_handler(type, context, text);
}

}  // namespace

void Fail_tests_on_unknown_controls() {
    const QtMessageHandler before = qInstallMessageHandler(Check_message);
    // On a repeated install, before is Check_message itself; storing it would make the handler
    // call itself endlessly.
    if (before != Check_message) previous_handler = before;
}

Unknown_controls_expected::Unknown_controls_expected() : start_(counted) { ++expecting; }
Unknown_controls_expected::~Unknown_controls_expected() { --expecting; }
// counted is never reset: started at 3 and now 5 gives 2.
int Unknown_controls_expected::Count() const { return counted - start_; }
