/*
 * Handles the main window's choices of language, load combination, material and self-weight. The
 * handlers follow one pattern: return at once while data_loading is raised, store the choice in
 * the shared model, adjust the controls concerned, then call Run_calculation. The order matters,
 * because the calculation must find the new choice already stored.
 */
#include "mainwindow/options.h"

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/load_tables.h"
#include "analysis/services.h"
#include "loads/redraw.h"
#include "mainwindow/captions.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/section_checks.h"
#include "platform/command_controls.h"
#include "platform/controls.h"
#include "platform/text_box_filter.h"

namespace {

// Common path of the four material options. A refusal that belongs to a box other than the modulus
// or density box is left standing.
void Choose_material(frmMain& form, const char* name, double e, float rho) {
    if (data_loading) return;
    material_name = name;
    emod = e;
    density = rho;
    // The material's values replace whatever the two boxes held, a refused
    // value included.
    const Text_box* refused = Refused_section_box();
    if (refused && (refused == form.Txt_emod || refused == form.Txt_dens)) Clear_section_refusal();
    Run_calculation();
}

}  // namespace

void Cmd_eng_Click(frmMain& form) {
    // While a project is being filled in, the program sets options itself; without this test each
    // could start a calculation on half-written data.
    if (data_loading) return;
    lang = "Eng";
    Set_main_captions_eng(form);
    Set_section_captions_eng(form);
    Run_calculation();
}

void Cmd_nor_Click(frmMain& form) {
    if (data_loading) return;
    lang = "Nor";
    Set_main_captions_nor(form);
    Set_section_captions_nor(form);
    Run_calculation();
}

void Opt_610a_Click() {
    if (data_loading) return;
    equation = "610a";
    Run_calculation();
}

void Opt_610b_Click() {
    if (data_loading) return;
    equation = "610b";
    Run_calculation();
}

void Opt_loadcomb1_Click() {
    if (data_loading) return;
    load_mode = 1;
    Run_calculation();
}

void Opt_loadcomb2_Click(frmMain& form) {
    if (data_loading) return;
    load_mode = 2;
    form.Cmd_loadcomb2->setEnabled(true);
    Run_calculation();
}

// The material names are padded with blanks to seven characters; keep that width when one is
// added.
void Opt_steel_Click(frmMain& form) { Choose_material(form, "Steel  ", 210000.0, 7850.0f); }
void Opt_alu_Click(frmMain& form) { Choose_material(form, "Alu    ", 70000.0, 2750.0f); }
void Opt_wood_Click(frmMain& form) { Choose_material(form, "Wood   ", 11000.0, 400.0f); }
void Opt_betong_Click(frmMain& form) { Choose_material(form, "Betong ", 23000.0, 2500.0f); }

void Check_profilvekt_Click(frmMain& form) {
    if (data_loading) return;
    const bool included = form.Check_profilvekt->Value();
    self_weight_on = included;
    // The two flags are always opposites here and must be changed together.
    no_load_g = !included;
    {
        // Hiding the density box while it has the focus is no leaving of it.
        const Focus_events::Quiet quiet;
        form.Txt_dens->setVisible(included);
        form.Lbl_dens->setVisible(included);
    }
    // Named so that it lives to the end of the function and spans both the redraw and the
    // calculation; an unnamed temporary would end on this line.
    const Load_pictures_drawn_once drawn_once;
    services->Redraw_load_pictures();
    Run_calculation();
}

// No control is tested for null here, so all of them must exist before this is called, and the
// form captured by reference must outlive the handlers.
void Connect_option_handlers(frmMain& form) {
    form.Cmd_eng->Click = [&form] { Cmd_eng_Click(form); };
    form.Cmd_nor->Click = [&form] { Cmd_nor_Click(form); };
    form.Opt_610a->Click = [] { Opt_610a_Click(); };
    form.Opt_610b->Click = [] { Opt_610b_Click(); };
    form.Opt_loadcomb1->Click = [] { Opt_loadcomb1_Click(); };
    form.Opt_loadcomb2->Click = [&form] { Opt_loadcomb2_Click(form); };
    form.Opt_steel->Click = [&form] { Opt_steel_Click(form); };
    form.Opt_alu->Click = [&form] { Opt_alu_Click(form); };
    form.Opt_wood->Click = [&form] { Opt_wood_Click(form); };
    form.Opt_betong->Click = [&form] { Opt_betong_Click(form); };
    form.Check_profilvekt->Click = [&form] { Check_profilvekt_Click(form); };
}
