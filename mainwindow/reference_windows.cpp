/*
 * Serves the Help menu and the load-combination button. The manual items share Open_manual, which
 * checks the file before handing it to the desktop. Connect_reference_windows must run once per
 * form: a second run would connect each menu item twice, and one click would then run its handler
 * twice.
 */
#include "mainwindow/reference_windows.h"

#include <QAction>
#include <QFileInfo>

#include "analysis/data_model.h"
#include "mainwindow/frm_about.h"
#include "mainwindow/frm_main.h"
#include "platform/dialogs.h"
#include "platform/open_document.h"
#include "platform/run_guarded.h"
#include "settings/combination_info_windows.h"

bool Open_manual(const QString& file_name) {
    // The two parts are simply joined, so help_path must already end with a separator.
    const QString path = QString::fromStdString(help_path) + file_name;
    const bool norwegian = Is_norwegian();
    // isFile is also false for a folder of that name.
    if (!QFileInfo(path).isFile()) {
        Message_box(
            (norwegian ? QStringLiteral("Finner ikke manualen:\n") : QStringLiteral("The manual was not found:\n")) +
                path,
            QString(), msgbox::ok_only + msgbox::exclamation);
        return false;
    }
    if (!Open_document(path)) {
        Message_box((norwegian ? QStringLiteral("Fant ikke noe program som kan vise manualen:\n")
                               : QStringLiteral("No program could be started to show the manual:\n")) +
                        path,
                    QString(), msgbox::ok_only + msgbox::exclamation);
        return false;
    }
    return true;
}

void mnuman_Click() { Open_manual(QString::fromLatin1(theory_manual_name)); }
void mnuUpdate_Click() { Open_manual(QString::fromLatin1(update_information_name)); }
void mnuabout_Click() { Show_about_box(); }

void Cmd_610a_b_Click() {
    if (data_loading) return;
    Show_combination_info_window();
}

void Connect_reference_windows(frmMain& form) {
    const auto bind = [&form](QAction* item, void (*handler)()) {
        // The form is the context object, so the connection ends with the window. The handler is
        // captured by value because the parameter is gone when the item is triggered.
        if (item) QObject::connect(item, &QAction::triggered, &form, [handler] { Run_guarded(handler); });
    };
    bind(form.mnuman, mnuman_Click);
    bind(form.mnuUpdate, mnuUpdate_Click);
    bind(form.mnuabout, mnuabout_Click);
    if (form.Cmd_610a_b) form.Cmd_610a_b->Click = Cmd_610a_b_Click;
}
