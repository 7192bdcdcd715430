#include "mainwindow/menus.h"

#include <QAction>
#include <QMenu>

#include "files/project_files.h"
#include "mainwindow/frm_main.h"
#include "platform/run_guarded.h"
#include "report/print_menu.h"
#include "settings/frm_setup.h"

void Connect_menus(frmMain& form) {
    // Exit closes the main window, whose unload ends the program without a
    // question, as its close box does.
    QObject::connect(form.mnuexit, &QAction::triggered, &form, [&form] { form.close(); });

    QObject::connect(form.mnudefault, &QAction::triggered, &form,
                     [&form] { Run_guarded([&] { mnudefault_Click(form); }); });

    // Open, Save, Save As and the recent files.
    for (int16_t i = 1; i <= 3; ++i)
        if (QAction* item = form.mnufileitem[static_cast<size_t>(i)])
            QObject::connect(item, &QAction::triggered, &form, [i] { Run_guarded([i] { mnufileitem_Click(i); }); });
    for (int16_t k = 1; k <= 4; ++k)
        if (QAction* item = form.mnurecentfile[static_cast<size_t>(k)])
            QObject::connect(item, &QAction::triggered, &form, [k] { Run_guarded([k] { mnurecentfile_Click(k); }); });

    // The print commands.
    QObject::connect(form.mnumax1, &QAction::triggered, &form,
                     [&form] { Run_guarded([&form] { mnumax1_Click(&form); }); });
    QObject::connect(form.mnumax2, &QAction::triggered, &form,
                     [&form] { Run_guarded([&form] { mnumax2_Click(&form); }); });
}
