/*
 * Turns clicks on the load buttons and pictures into modal load windows, and clicks on three
 * further buttons into the result windows. Connect_load_buttons stores a closure in the Click of
 * each control that exists; a picture's handler calls that of its button, and the G, Q1 and Q2
 * handlers all end in Open_load_window, which finds its windows by Load_group.
 */
#include "mainwindow/load_buttons.h"

#include "analysis/data_model.h"
#include "loads/frm_load_window.h"
#include "loads/load_boxes.h"
#include "mainwindow/frm_main.h"
#include "views/frm_result_grid.h"
#include "views/frm_section_props.h"
#include "views/load_schemes.h"

namespace {

// Hides `other`, then shows the window of `group` modal until it hides
// itself. Show_modal hides a window that is already visible without
// blocking first, so that it comes back modal.
void Open_load_window(frmMain& form, Load_group other, Load_group group) {
    // Leaves before a window is created or hidden, so a refused click changes nothing on the
    // screen.
    if (span_input_error) return;
    // Windows made here (start-up normally makes them) belong to this window.
    if (!Existing_load_window(group) || !Existing_load_window(other)) {
        // The owner has to be set before the creation, since Create_load_windows takes no argument
        // that could name it.
        Set_load_window_owner(&form);
        Create_load_windows();
    }
    // Hiding comes first because Show_modal blocks: placed after it, this would run only once the
    // second window was closed.
    Load_window_of(other).hide();
    Load_window_of(group).Show_modal();
}

}  // namespace

void Cmdegenlast_Click(frmMain& form) { Open_load_window(form, Load_group::Q1, Load_group::G); }
void Picegenlast_Click(frmMain& form) { Cmdegenlast_Click(form); }

void Cmdnyttelast_Click(frmMain& form) { Open_load_window(form, Load_group::G, Load_group::Q1); }
void Picnyttelast_Click(frmMain& form) { Cmdnyttelast_Click(form); }

void Cmdnyttelast_2_Click(frmMain& form) { Open_load_window(form, Load_group::G, Load_group::Q2); }
void Picnyttelast_2_Click(frmMain& form) { Cmdnyttelast_2_Click(form); }

void Cmd_grid_krefter_Click(frmMain& form) { Show_result_grid_window(&form); }
void Cmd_loadcomb2_Click(frmMain& form) { Show_load_scheme_window(&form); }
void Cmd_tverrsnitt_Click(frmMain& form) { Show_section_props_window(&form); }

void Connect_load_buttons(frmMain& form) {
    // The closures keep this pointer, so the form must live as long as its controls can be
    // clicked.
    frmMain* f = &form;
    if (form.Cmdegenlast) form.Cmdegenlast->Click = [f] { Cmdegenlast_Click(*f); };
    if (form.Picegenlast) form.Picegenlast->Click = [f] { Picegenlast_Click(*f); };
    if (form.Cmdnyttelast) form.Cmdnyttelast->Click = [f] { Cmdnyttelast_Click(*f); };
    if (form.Picnyttelast) form.Picnyttelast->Click = [f] { Picnyttelast_Click(*f); };
    if (form.Cmdnyttelast_2) form.Cmdnyttelast_2->Click = [f] { Cmdnyttelast_2_Click(*f); };
    if (form.Picnyttelast_2) form.Picnyttelast_2->Click = [f] { Picnyttelast_2_Click(*f); };
    if (form.Cmd_grid_krefter) form.Cmd_grid_krefter->Click = [f] { Cmd_grid_krefter_Click(*f); };
    if (form.Cmd_loadcomb2) form.Cmd_loadcomb2->Click = [f] { Cmd_loadcomb2_Click(*f); };
    if (form.Cmd_tverrsnitt) form.Cmd_tverrsnitt->Click = [f] { Cmd_tverrsnitt_Click(*f); };
}
