/*
 * Carries out the project files' requests on the widgets of the form it was built for. Texts are
 * converted between std::string and QString here, and a tab control that does not exist or an
 * entry number out of range gives a neutral answer instead of a failure.
 */
#include "mainwindow/project_form_adapter.h"

#include <QApplication>

#include "analysis/data_model.h"
#include "files/recent_files.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/geometry_changes.h"
#include "mainwindow/seam_holder.h"
#include "mainwindow/section_checks.h"
#include "mainwindow/span_handlers.h"
#include "platform/controls.h"

std::string Main_window_project_form::Caption() const { return form_.windowTitle().toStdString(); }

void Main_window_project_form::Set_caption(const std::string& text) {
    form_.setWindowTitle(QString::fromStdString(text));
}

bool Main_window_project_form::Take_over_edited_box() {
    // Any box of the main window: as if it had been left.
    auto* box = qobject_cast<Text_box*>(QApplication::focusWidget());
    // The focus may be in another window or in a widget that is not a text box; this form then has
    // no edit to take over.
    if (!box || box->window() != &form_) return false;
    // The analysis the value starts may refuse a load row instead: that
    // refusal has said so too.
    const bool loads_refused_before = load_input_error;
    // Only a load refusal raised during Take_over counts. One that stood before the call does not
    // make the result true.
    return box->Take_over() || (load_input_error && !loads_refused_before);
}

void Main_window_project_form::Forget_refused_input() { Clear_section_refusal(); }

void Main_window_project_form::Position_span_controls() {
    float x = 3.0f;
    float y = 30.0f;
    Position_start_end_buttons(form_, x, y);
    float width = static_cast<float>(form_.Twips(form_.Frafelt).width);
    Position_support_lists(form_, width);
}

int Main_window_project_form::Section_tab() const {
    // -1 stands for no tab control.
    return form_.sstab_fratverrsnittstype ? form_.sstab_fratverrsnittstype->Tab() : -1;
}

void Main_window_project_form::Set_section_tab(int tab) {
    if (form_.sstab_fratverrsnittstype) form_.sstab_fratverrsnittstype->Set_tab(tab);
}

void Main_window_project_form::Show_recent_entry(int n, const std::string& path) {
    // Entry 0 can be shown here, while Recent_entry_path answers only for 1 to 4 and gives an
    // empty string for 0.
    if (n < 0 || n > 4) return;
    ::Show_recent_entry(form_.mnurecentfile[static_cast<size_t>(n)], n, QString::fromStdString(path));
}

std::string Main_window_project_form::Recent_entry_path(int n) const {
    if (n < 1 || n > 4) return {};
    return ::Recent_entry_path(form_.mnurecentfile[static_cast<size_t>(n)]).toStdString();
}

QWidget* Main_window_project_form::Dialog_parent() const { return &form_; }

void Install_project_form(frmMain& form) {
    Install_seam<Main_window_project_form>(form, QStringLiteral("project_form_holder"), project_form,
                                           memory_project_form);
}
