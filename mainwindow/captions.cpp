/*
 * Writes the main window's texts in English or Norwegian from tables that hold both languages side
 * by side. A public procedure picks the language, one of two table functions lists the controls,
 * and each text passes through Caption to frmMain::Set_caption_of. The support lists and the
 * result frame are handled outside the tables: the lists need refilling, and the frame's title
 * also depends on the globals `equation` and `annex`. The overloads without an argument first look
 * up the current window.
 */
#include "mainwindow/captions.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <initializer_list>

#include "analysis/data_model.h"
#include "mainwindow/frm_main.h"
#include "platform/command_controls.h"
#include "platform/controls.h"

namespace {

// The texts hold letters such as å and ø, so they must be decoded as UTF-8. Set_caption_of finds
// the kind of control by casting and, for a label or button that the layout has placed, also
// refits its width to the new text.
void Caption(QObject* control, const char* text) { frmMain::Set_caption_of(control, QString::fromUtf8(text)); }

// The support lists are emptied and refilled in list order (support codes
// "F", "R", "I"), with no item selected.
void Refill_support_lists(frmMain& f, const char* free, const char* simple, const char* fixed) {
    // Clearing drops the user's choice in both lists, so a caller that needs the selection has to
    // set it again after a change of language.
    for (List_box* list : {f.lst_opplegg_start, f.lst_opplegg_end}) {
        list->Clear();
        // The position carries the meaning, not the text: index 0 is free, 1 simple and 2 fixed in
        // either language. Changing this order would shift the support codes.
        for (const char* item : {free, simple, fixed}) list->Add_item(QString::fromUtf8(item));
    }
}

// The result frame names the design situation; with user factors it has no
// expression number.
void Caption_result_frame(frmMain& f, bool english) {
    // Any value of `equation` other than "610a" is captioned as situation b. For example "610b"
    // with annex "Use" gives "Results  (Design situation b)" in English and "Resultater  (b)" in
    // Norwegian.
    const bool a = equation == "610a";
    const bool user = annex == "Use";
    if (english)
        Caption(f.Fraresult, a ? (user ? "Results  (Design situation a)" : "Results  (6.10a)")
                               : (user ? "Results  (Design situation b)" : "Results  (6.10b)"));
    else
        Caption(f.Fraresult, a ? (user ? "Resultater  (a)" : "Resultater  (6.10a)")
                               : (user ? "Resultater  (b)" : "Resultater  (6.10b)"));
}

// One caption in both languages; a null text leaves the control's caption
// as it is in that language.
struct Caption_row {
    // Held as QObject because the rows mix widgets with menus and menu actions, and an action is
    // not a widget.
    QObject* control;
    const char* eng;
    const char* nor;
};

void Set_captions(std::initializer_list<Caption_row> rows, bool english) {
    // A null text skips the row, so the control keeps whatever caption it had before this call,
    // from the design or from an earlier call.
    for (const Caption_row& row : rows)
        if (const char* text = english ? row.eng : row.nor) Caption(row.control, text);
}

// Menus, beam input, loads, combination and result frames.
void Set_main_captions(frmMain& f, bool english) {
    // The rows read the control pointers when the table is built, so the form's controls must have
    // been created before this runs.
    Set_captions(
        {
            {f.mnufile, "File ", "Fil "},
            {f.mnufileitem[1], "Open ", "Åpne "},
            {f.mnufileitem[2], "Save ", "Lagre "},
            {f.mnufileitem[3], "Save As ", "Lagre som "},
            {f.mnuutskrift, "Print ", "Skriv ut "},
            {f.mnuHjelp, "Help ", "Hjelp "},
            {f.mnuexit, "Exit", nullptr},
            {f.lbl_prosjekt, "Project ", "Prosjekt "},
            {f.lblid, "Identification ", "Identifikasjon "},
            {f.frabjelk, "Beam input", "Bjelke input"},
            {f.fraantfelt, "Number of spans", "Antall bjelkefelt"},
            {f.Frafelt, "Length of spans (m)", "Feltlengder (m)"},
            {f.Cmd_start, "Support", "Opplager"},
            {f.Cmd_end, "Support", "Opplager"},
        },
        english);
    // The lists take the same three supports in both languages, so only the words differ and the
    // indexes stay comparable after a switch.
    if (english)
        Refill_support_lists(f, "Free", "Simple", "Fixed");
    else
        Refill_support_lists(f, "Fri", "Rulle", "Innspent");
    Set_captions(
        {
            {f.fralast, "Loadings", "Laster"},
            {f.Check_profilvekt, "Selfweight included", "Egenvekt inkludert"},
            {f.fraloadcomb, "Type of loadcombination", "Type lastkombinasjon"},
            {f.Opt_loadcomb1, "Permanent- + total variable load", "Permanent- + total nyttelast  "},
            {f.Opt_loadcomb2, "Permanent- + different variable loadcases", "Permanent- + ulike nyttelast tilfelle "},
        },
        english);
    // Uses `equation` and `annex` as they stand now, so both must be up to date before the main
    // captions are set.
    Caption_result_frame(f, english);
    Set_captions(
        {
            {f.Fra_psi0, "USL - psi0 values", "ULS - psi0 verdier"},
            {f.Lbl_psi0_1_1, "Q1:", " Q1:"},
            {f.Lbl_psi0_2_1, "Q2:", " Q2:"},
            {f.Fra_class_nor, "Rel. class", "Pålit. klasse"},
            {f.Fra_loadcomb_a_b, "Design situation", "Design situasjon"},
            {f.frageolast, "Geometry and loadings", "Geometri og laster"},
            {f.Fraegenlast, "Permanent ( kN, kN/m, kNm )", "Permanent ( kN, kN/m, kNm )"},
            {f.franyttelast, nullptr, "Variabel  ( kN, kNm, kNm )"},
            {f.Cmd_grid_krefter, "Results along the beam", "Resultater langs bjelken"},
        },
        english);
}

// The section, material and stress panel and the menu items mnuabout,
// mnumax1 and mnumax2.
void Set_section_captions(frmMain& f, bool english) {
    // Unlike the main captions, these depend on the language alone and touch no list, so setting
    // them again loses no selection.
    Set_captions(
        {
            {f.mnuabout, "About Vexo", "Om Vexo"},
            {f.mnumax1, "Compressed output ", "Forenklet utskrift "},
            {f.mnumax2, "Detailed output ", "Detaljert utskrift "},
            {f.Framat, "Material data (MPa, Kg/m3)", nullptr},
            {f.Opt_steel, "Steel", "Stål"},
            {f.Opt_alu, nullptr, "Alu"},
            {f.Opt_wood, "Wood", "Tre"},
            {f.Opt_betong, "Concrete", "Betong"},
            {f.Lbl_dens, "Density :", "Densitet"},
            {f.Fratverr, "Profile type and section data (mm)", "Profile type og tverrsnittsdata (mm)"},
            {f.Fra_feltnr_prop, "Span no.", "Felt nr."},
            {f.Fra_sammefelt, "Same section", "Samme tverrsnitt"},
            {f.Opttverrsnitt[0], "Yes", "Ja"},
            {f.Opttverrsnitt[1], "No", "Nei"},
            {f.Cmd_tverrsnitt, "Section data", "Tverrsnitts data"},
            {f.Lbl_generell, "General profile", nullptr},
            {f.Fra_max_kraft_spenning, "Maximum forces and stresses (m,kN,kNm,N/mm2",
             "Maksimum krefter og spenninger (m,kN,kNm,N/mm2)"},
            {f.Lblcontrmom, "Bending stresses", "Bøyespenninger"},
            {f.Lblcontrtau, "Shear stresses", "Skjærspenninger"},
            {f.lbl_min, "Max. negative moment", "Maks. negativt moment"},
            {f.lbl_max, "Max. positive moment", "Maks. posetivt moment"},
            {f.Lbl_bj, "Span no.", "Felt nr."},
            {f.Lbl_shear, "Force", "Kraft"},
        },
        english);
}

}  // namespace

// The flag passed on is `english`: true selects the first text of each row, false the second.
void Set_main_captions_eng(frmMain& f) { Set_main_captions(f, true); }
void Set_main_captions_nor(frmMain& f) { Set_main_captions(f, false); }
void Set_section_captions_eng(frmMain& f) { Set_section_captions(f, true); }
void Set_section_captions_nor(frmMain& f) { Set_section_captions(f, false); }

// Passing *f selects the overload above that takes a form, so this is not a recursive call.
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
