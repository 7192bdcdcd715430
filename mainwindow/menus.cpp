#include "mainwindow/menus.h"

#include <QAction>
#include <QMenu>

#include "mainwindow/frm_main.h"
#include "platform/run_guarded.h"
#include "report/print_menu.h"
#include "settings/frm_setup.h"

void Connect_menus(frmMain& form)
{
    // Exit closes the main window, whose unload ends the program without a
    // question, as its close box does.
    QObject::connect(form.mnuexit, &QAction::triggered, &form, [&form] { form.close(); });

    QObject::connect(form.mnudefault, &QAction::triggered, &form,
                     [&form] { Run_guarded([&] { mnudefault_Click(form); }); });

    // The print commands; their items stay disabled until every block of the
    // report prints.
    QObject::connect(form.mnumax1, &QAction::triggered, &form, [&form] { Run_guarded([&form] { mnumax1_Click(&form); }); });
    QObject::connect(form.mnumax2, &QAction::triggered, &form, [&form] { Run_guarded([&form] { mnumax2_Click(&form); }); });

    for (QAction* item : {form.mnufileitem[1], form.mnufileitem[2], form.mnufileitem[3],
                          form.mnumax1, form.mnumax2})
        if (item) item->setEnabled(false);
    for (int k = 1; k <= 4; ++k)
        if (form.mnurecentfile[k]) form.mnurecentfile[k]->setEnabled(false);
}
