#include <QApplication>
#include <clocale>

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/main_form.h"
#include "analysis/services.h"
#include "mainwindow/annex_panels.h"
#include "mainwindow/captions.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_window_services.h"
#include "platform/style.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Files and the report always write numbers with a point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationDisplayName("Vexo EC");
    Apply_program_style(app);

    static Main_window_services window_services;
    services = &window_services;

    Set_builtin_defaults();
    lang = "Eng";
    equation = "610a";

    frmMain w;
    main_form = &w;
    main_form_2 = &w;
    Set_main_captions_eng(w);
    Set_section_captions_eng(w);
    Show_annex_controls_ec(w);
    w.show();
    return app.exec();
}
