#pragma once
// The main window as the report sees it (report/report_form.h): the
// sketches of its section panel.

#include "report/report_form.h"

class frmMain;

class Main_window_report_form : public Report_form {
public:
    explicit Main_window_report_form(frmMain& form) : form_(form) {}

    QImage Section_sketch(const Section_type& type) const override;

private:
    frmMain& form_;
};

// Installs form's report form as report_form (for the life of the form).
void Install_report_form(frmMain& form);
