#include "mainwindow/startup.h"
#include "platform/text_box_filter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/driver.h"
#include "analysis/main_form.h"
#include "analysis/record_files.h"
#include "analysis/services.h"
#include "common/number_text.h"
#include "common/version.h"
#include "loads/frm_load_window.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/new_project.h"
#include "mainwindow/program_services.h"
#include "mainwindow/project_form_adapter.h"
#include "mainwindow/report_form_adapter.h"
#include "mainwindow/section_defaults.h"
#include "platform/controls.h"
#include "platform/system_number_format.h"

namespace {

// Closing the main window ends the program (Form_Unload); the window itself
// closes as usual.
class Unload_on_close : public QObject {
public:
    static constexpr const char* name = "Unload_on_close";
    explicit Unload_on_close(frmMain& form) : QObject(&form), form_(form) { setObjectName(name); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::Close) Form_Unload(form_);
        return false;
    }

private:
    frmMain& form_;
};

}  // namespace

std::string Program_data_folder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (base + QStringLiteral("/Velmarok 2020/Vexo EC/")).toStdString();
}

void Form_Load(frmMain& form, Services& program_services) {
    services = &program_services;

    // 1.-3. The about box's colour (0xRRGGBB). The window opens at its
    // nominal 1024 x 720 logical pixels, which Qt keeps at any resolution.
    about_colour = 0x005598;

    // 4.-5.
    version_text = vexo_version_text;
    defl_comb_1 = true;
    defl_comb_2 = false;
    defl_comb_3 = false;

    // 6.-7. Folders. The process's current folder is left alone: the
    // program's folder need not be writable, so the record files start in
    // the per-user data folder instead.
    app_path = QCoreApplication::applicationDirPath().toStdString();
    help_path = app_path + "/Help/";
    data_folder = Program_data_folder();
    record_folder = data_folder;

    // 8.
    main_form = &form;
    main_form_2 = &form;
    Install_project_form(form);
    Install_report_form(form);
    // Focus events queued while the program fills the controls still count
    // as its own filling when they run.
    Focus_events::Set_loading_flag(&data_loading);

    // 20., taken forward: the separator comes from the system's number format
    // alone, and the beam sketch drawn by the start-up project already shows
    // its lengths with it.
    Detect_decimal_comma(System_formatted_1_1());

    // 9.-10. Built-in defaults first, so that a missing or damaged file still
    // leaves usable settings; the stored language never applies at start.
    Set_builtin_defaults();
    services->Load_default_data();
    lang = "Eng";

    // 11.-12.
    file_filter = "*.vxc";
    file_ext = "vxc";
    services->Show_recent_files();

    // 13.-18. The window was laid out when it was made; now the start-up
    // project and the section defaults, with every raised event returning.
    data_loading = true;
    // The load windows, hidden, hold the load input from here on.
    Set_load_window_owner(&form);
    Create_load_windows();
    load_boxes = &Load_window_boxes();
    New_project(form);
    Init_section_defaults(form);
    services->Set_scale("Picfelt", 0.0f, 100.0f, 100.0f, 0.0f);

    // 19., 21.
    if (!form.findChild<QObject*>(Unload_on_close::name, Qt::FindDirectChildrenOnly))
        form.installEventFilter(new Unload_on_close(form));
    form.show();
    Run_calculation();

    // 22.-23.
    form.txtprosjekt->setFocus();
    data_loading = false;
}

void Form_Load(frmMain& form) {
    static Program_services program_services;
    Form_Load(form, program_services);
}

void Form_Unload(frmMain& form) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &form && window->isVisible()) window->hide();
    // Ends the event loop once control returns to it. Without a running loop
    // (a window closed by a test) there is nothing to end, and an exit then
    // would stop every later loop at once.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}
