#include "mainwindow/captions.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>

#include "analysis/data_model.h"
#include "mainwindow/command_controls.h"
#include "mainwindow/frm_main.h"
#include "platform/controls.h"

namespace {

void Caption(QObject* control, const char* text) { frmMain::Set_caption_of(control, QString::fromUtf8(text)); }

// The support lists are emptied and refilled in list order (support codes
// "F", "R", "I"), with no item selected.
void Refill_support_lists(frmMain& f, const char* free, const char* simple, const char* fixed) {
    for (List_box* list : {f.lst_opplegg_start, f.lst_opplegg_end}) {
        list->Clear();
        for (const char* item : {free, simple, fixed}) list->Add_item(QString::fromUtf8(item));
    }
}

// The result frame names the design situation; with user factors it has no
// expression number.
void Caption_result_frame(frmMain& f, bool english) {
    const bool a = equation == "610a";
    const bool user = annex == "Use";
    if (english)
        Caption(f.Fraresult, a ? (user ? "Results  (Design situation a)" : "Results  (6.10a)")
                               : (user ? "Results  (Design situation b)" : "Results  (6.10b)"));
    else
        Caption(f.Fraresult, a ? (user ? "Resultater  (a)" : "Resultater  (6.10a)")
                               : (user ? "Resultater  (b)" : "Resultater  (6.10b)"));
}

}  // namespace

void Set_main_captions_eng(frmMain& f) {
    Caption(f.mnufile, "File ");
    Caption(f.mnufileitem[1], "Open ");
    Caption(f.mnufileitem[2], "Save ");
    Caption(f.mnufileitem[3], "Save As ");
    Caption(f.mnuutskrift, "Print ");
    Caption(f.mnuHjelp, "Help ");
    Caption(f.mnuexit, "Exit");
    Caption(f.lbl_prosjekt, "Project ");
    Caption(f.lblid, "Identification ");
    Caption(f.frabjelk, "Beam input");
    Caption(f.fraantfelt, "Number of spans");
    Caption(f.Frafelt, "Length of spans (m)");
    Caption(f.Cmd_start, "Support");
    Caption(f.Cmd_end, "Support");
    Refill_support_lists(f, "Free", "Simple", "Fixed");
    Caption(f.fralast, "Loadings");
    Caption(f.Check_profilvekt, "Selfweight included");
    Caption(f.fraloadcomb, "Type of loadcombination");
    Caption(f.Opt_loadcomb1, "Permanent- + total variable load");
    Caption(f.Opt_loadcomb2, "Permanent- + different variable loadcases");
    Caption_result_frame(f, true);
    Caption(f.Fra_psi0, "USL - psi0 values");
    Caption(f.Lbl_psi0_1_1, "Q1:");
    Caption(f.Lbl_psi0_2_1, "Q2:");
    Caption(f.Fra_class_nor, "Rel. class");
    Caption(f.Fra_loadcomb_a_b, "Design situation");
    Caption(f.frageolast, "Geometry and loadings");
    Caption(f.Fraegenlast, "Permanent ( kN, kN/m, kNm )");
    Caption(f.Cmd_grid_krefter, "Results along the beam");
}

void Set_main_captions_nor(frmMain& f) {
    Caption(f.mnufile, "Fil ");
    Caption(f.mnufileitem[1], "Åpne ");
    Caption(f.mnufileitem[2], "Lagre ");
    Caption(f.mnufileitem[3], "Lagre som ");
    Caption(f.mnuutskrift, "Skriv ut ");
    Caption(f.mnuHjelp, "Hjelp ");
    Caption(f.lbl_prosjekt, "Prosjekt ");
    Caption(f.lblid, "Identifikasjon ");
    Caption(f.frabjelk, "Bjelke input");
    Caption(f.fraantfelt, "Antall bjelkefelt");
    Caption(f.Frafelt, "Feltlengder (m)");
    Caption(f.Cmd_start, "Opplager");
    Caption(f.Cmd_end, "Opplager");
    Refill_support_lists(f, "Fri", "Rulle", "Innspent");
    Caption(f.fralast, "Laster");
    Caption(f.Check_profilvekt, "Egenvekt inkludert");
    Caption(f.fraloadcomb, "Type lastkombinasjon");
    Caption(f.Opt_loadcomb1, "Permanent- + total nyttelast  ");
    Caption(f.Opt_loadcomb2, "Permanent- + ulike nyttelast tilfelle ");
    Caption_result_frame(f, false);
    Caption(f.Fra_psi0, "ULS - psi0 verdier");
    Caption(f.Lbl_psi0_1_1, " Q1:");
    Caption(f.Lbl_psi0_2_1, " Q2:");
    Caption(f.Fra_class_nor, "Pålit. klasse");
    Caption(f.Fra_loadcomb_a_b, "Design situasjon");
    Caption(f.frageolast, "Geometri og laster");
    Caption(f.Fraegenlast, "Permanent ( kN, kN/m, kNm )");
    Caption(f.franyttelast, "Variabel  ( kN, kNm, kNm )");
    Caption(f.Cmd_grid_krefter, "Resultater langs bjelken");
}

void Set_section_captions_eng(frmMain& f) {
    Caption(f.mnuabout, "About Vexo");
    Caption(f.mnumax1, "Compressed output ");
    Caption(f.mnumax2, "Detailed output ");
    Caption(f.Framat, "Material data (MPa, Kg/m3)");
    Caption(f.Opt_steel, "Steel");
    Caption(f.Opt_wood, "Wood");
    Caption(f.Opt_betong, "Concrete");
    Caption(f.Lbl_dens, "Density :");
    Caption(f.Fratverr, "Profile type and section data (mm)");
    Caption(f.Fra_feltnr_prop, "Span no.");
    Caption(f.Fra_sammefelt, "Same section");
    Caption(f.Opttverrsnitt[0], "Yes");
    Caption(f.Opttverrsnitt[1], "No");
    Caption(f.Cmd_tverrsnitt, "Section data");
    Caption(f.Lbl_generell, "General profile");
    Caption(f.Fra_max_kraft_spenning, "Maximum forces and stresses (m,kN,kNm,N/mm2");
    Caption(f.Lblcontrmom, "Bending stresses");
    Caption(f.Lblcontrtau, "Shear stresses");
    Caption(f.lbl_min, "Max. negative moment");
    Caption(f.lbl_max, "Max. positive moment");
    Caption(f.Lbl_bj, "Span no.");
    Caption(f.Lbl_shear, "Force");
}

void Set_section_captions_nor(frmMain& f) {
    Caption(f.mnuabout, "Om Vexo");
    Caption(f.mnumax1, "Forenklet utskrift ");
    Caption(f.mnumax2, "Detaljert utskrift ");
    Caption(f.Opt_steel, "Stål");
    Caption(f.Opt_alu, "Alu");
    Caption(f.Opt_wood, "Tre");
    Caption(f.Opt_betong, "Betong");
    Caption(f.Lbl_dens, "Densitet");
    Caption(f.Fratverr, "Profile type og tverrsnittsdata (mm)");
    Caption(f.Fra_feltnr_prop, "Felt nr.");
    Caption(f.Fra_sammefelt, "Samme tverrsnitt");
    Caption(f.Opttverrsnitt[0], "Ja");
    Caption(f.Opttverrsnitt[1], "Nei");
    Caption(f.Cmd_tverrsnitt, "Tverrsnitts data");
    Caption(f.Fra_max_kraft_spenning, "Maksimum krefter og spenninger (m,kN,kNm,N/mm2)");
    Caption(f.Lblcontrmom, "Bøyespenninger");
    Caption(f.Lblcontrtau, "Skjærspenninger");
    Caption(f.lbl_min, "Maks. negativt moment");
    Caption(f.lbl_max, "Maks. posetivt moment");
    Caption(f.Lbl_bj, "Felt nr.");
    Caption(f.Lbl_shear, "Kraft");
}

void Set_main_captions_eng() {
    if (frmMain* f = frmMain::Instance()) Set_main_captions_eng(*f);
}
void Set_main_captions_nor() {
    if (frmMain* f = frmMain::Instance()) Set_main_captions_nor(*f);
}
void Set_section_captions_eng() {
    if (frmMain* f = frmMain::Instance()) Set_section_captions_eng(*f);
}
void Set_section_captions_nor() {
    if (frmMain* f = frmMain::Instance()) Set_section_captions_nor(*f);
}
