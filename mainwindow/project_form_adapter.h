#pragma once
// The main window as the project files see it (files/project_form.h):
// its caption, the box being edited, the span controls of the beam sketch,
// the section tab and the recent-file entries of the File menu.

#include "files/project_form.h"

class frmMain;

class Main_window_project_form : public Project_form {
public:
    explicit Main_window_project_form(frmMain& form) : form_(form) {}

    std::string Caption() const override;
    void Set_caption(const std::string& text) override;
    bool Take_over_edited_box() override;
    void Forget_refused_input() override;
    void Position_span_controls() override;
    int Section_tab() const override;
    void Set_section_tab(int tab) override;
    void Show_recent_entry(int n, const std::string& path) override;
    std::string Recent_entry_path(int n) const override;
    QWidget* Dialog_parent() const override;

private:
    frmMain& form_;
};

// Installs form's project form as project_form (for the life of the form).
void Install_project_form(frmMain& form);
