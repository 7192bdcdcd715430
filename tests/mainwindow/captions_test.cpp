// The captions by language: every text of the main window's caption tables
// on its control, in English and in Norwegian, with the captions that only
// one language sets and the design captions they replace.
#include <vector>

#include "analysis/data_model.h"
#include "main_window_fixture.h"
#include "mainwindow/captions.h"

namespace {

// Checks the caption setters against tables that hold, per control, the English and the Norwegian
// text. A null entry means that the language does not touch the control, so what it shows then
// depends on which setters ran earlier. The tests therefore run the languages in different orders
// on a fresh window and look for the design caption, the English or the Norwegian text
// accordingly. Further tests cover the result frame, whose caption also depends on the design
// situation and annex, the refilled support lists, the absence of click events, and the setters
// called without a window.
struct Caption_row {
    const char* control;
    // Position within a control array, as for mnufileitem and Opttverrsnitt; -1 marks a control
    // that stands alone.
    int index;
    const char* english;    // nullptr: English leaves the caption as it is
    const char* norwegian;  // nullptr: Norwegian leaves the caption as it is
};

// Main procedures (the result frame has its own table below).
const std::vector<Caption_row> main_captions = {
    {"mnufile", -1, "File ", "Fil "},
    {"mnufileitem", 1, "Open ", "Åpne "},
    {"mnufileitem", 2, "Save ", "Lagre "},
    {"mnufileitem", 3, "Save As ", "Lagre som "},
    {"mnuutskrift", -1, "Print ", "Skriv ut "},
    {"mnuHjelp", -1, "Help ", "Hjelp "},
    {"mnuexit", -1, "Exit", nullptr},
    {"lbl_prosjekt", -1, "Project ", "Prosjekt "},
    {"lblid", -1, "Identification ", "Identifikasjon "},
    {"frabjelk", -1, "Beam input", "Bjelke input"},
    {"fraantfelt", -1, "Number of spans", "Antall bjelkefelt"},
    {"Frafelt", -1, "Length of spans (m)", "Feltlengder (m)"},
    {"Cmd_start", -1, "Support", "Opplager"},
    {"Cmd_end", -1, "Support", "Opplager"},
    {"fralast", -1, "Loadings", "Laster"},
    {"Check_profilvekt", -1, "Selfweight included", "Egenvekt inkludert"},
    {"fraloadcomb", -1, "Type of loadcombination", "Type lastkombinasjon"},
    {"Opt_loadcomb1", -1, "Permanent- + total variable load", "Permanent- + total nyttelast  "},
    {"Opt_loadcomb2", -1, "Permanent- + different variable loadcases", "Permanent- + ulike nyttelast tilfelle "},
    {"Fra_psi0", -1, "USL - psi0 values", "ULS - psi0 verdier"},
    {"Lbl_psi0_1_1", -1, "Q1:", " Q1:"},
    {"Lbl_psi0_2_1", -1, "Q2:", " Q2:"},
    {"Fra_class_nor", -1, "Rel. class", "Pålit. klasse"},
    {"Fra_loadcomb_a_b", -1, "Design situation", "Design situasjon"},
    {"frageolast", -1, "Geometry and loadings", "Geometri og laster"},
    {"Fraegenlast", -1, "Permanent ( kN, kN/m, kNm )", "Permanent ( kN, kN/m, kNm )"},
    {"franyttelast", -1, nullptr, "Variabel  ( kN, kNm, kNm )"},
    {"Cmd_grid_krefter", -1, "Results along the beam", "Resultater langs bjelken"},
};

// Section, material and stress panel, and three menu items.
const std::vector<Caption_row> section_captions = {
    {"mnuabout", -1, "About Vexo", "Om Vexo"},
    {"mnumax1", -1, "Compressed output ", "Forenklet utskrift "},
    {"mnumax2", -1, "Detailed output ", "Detaljert utskrift "},
    {"Framat", -1, "Material data (MPa, Kg/m3)", nullptr},
    {"Opt_steel", -1, "Steel", "Stål"},
    {"Opt_alu", -1, nullptr, "Alu"},
    {"Opt_wood", -1, "Wood", "Tre"},
    {"Opt_betong", -1, "Concrete", "Betong"},
    {"Lbl_dens", -1, "Density :", "Densitet"},
    {"Fratverr", -1, "Profile type and section data (mm)", "Profile type og tverrsnittsdata (mm)"},
    {"Fra_feltnr_prop", -1, "Span no.", "Felt nr."},
    {"Fra_sammefelt", -1, "Same section", "Samme tverrsnitt"},
    {"Opttverrsnitt", 0, "Yes", "Ja"},
    {"Opttverrsnitt", 1, "No", "Nei"},
    {"Cmd_tverrsnitt", -1, "Section data", "Tverrsnitts data"},
    {"Lbl_generell", -1, "General profile", nullptr},
    {"Fra_max_kraft_spenning", -1, "Maximum forces and stresses (m,kN,kNm,N/mm2",
     "Maksimum krefter og spenninger (m,kN,kNm,N/mm2)"},
    {"Lblcontrmom", -1, "Bending stresses", "Bøyespenninger"},
    {"Lblcontrtau", -1, "Shear stresses", "Skjærspenninger"},
    {"lbl_min", -1, "Max. negative moment", "Maks. negativt moment"},
    {"lbl_max", -1, "Max. positive moment", "Maks. posetivt moment"},
    {"Lbl_bj", -1, "Span no.", "Felt nr."},
    {"Lbl_shear", -1, "Force", "Kraft"},
};

// The captions shown until the one language that sets them has run.
const Caption_row design_captions[] = {
    {"mnuexit", -1, "&Exit", nullptr},
    {"franyttelast", -1, "Variable, kN", nullptr},
    {"Framat", -1, "Material data (MPa , kg/m3)", nullptr},
    {"Opt_alu", -1, "Alu", nullptr},
    {"Lbl_generell", -1, "Generell profil", nullptr},
};

// Adds a lookup by table row and pairs the setters, because each language is split over two
// procedures, one per table.
class Captions : public Main_window_test {
protected:
    // Returns a std::string, so the checks compare contents with the table's literals, byte for
    // byte. Leading and trailing blanks count: "File " differs from "File", and " Q1:" from "Q1:".
    std::string Caption(const Caption_row& row) const { return form->Text(row.control, row.index); }

    void Set_both_eng() {
        Set_main_captions_eng(*form);
        Set_section_captions_eng(*form);
    }
    void Set_both_nor() {
        Set_main_captions_nor(*form);
        Set_section_captions_nor(*form);
    }
};

TEST_F(Captions, DesignCaptionsStandUntilTheirLanguageSetsThem) {
    // In this table the english field holds the design caption; the norwegian field is unused. No
    // setter may run before this loop.
    for (const Caption_row& row : design_captions) EXPECT_EQ(Caption(row), row.english) << row.control;
}

TEST_F(Captions, EnglishSetsEveryEnglishTextOfBothTables) {
    Set_both_eng();
    for (const auto* table : {&main_captions, &section_captions})
        for (const Caption_row& row : *table) {
            // A null pointer is no expected text; these controls, franyttelast and Opt_alu, are
            // checked separately after the loops.
            if (!row.english) continue;
            EXPECT_EQ(Caption(row), row.english) << row.control << "(" << row.index << ")";
        }
    // The controls that English does not set keep their design captions.
    EXPECT_EQ(form->Text("franyttelast", -1), "Variable, kN");
    EXPECT_EQ(form->Text("Opt_alu", -1), "Alu");
}

TEST_F(Captions, NorwegianAfterEnglishSetsItsTextsAndKeepsTheEnglishOnlyOnes) {
    // English has to run first, since the fallback below expects its texts. Without it mnuexit
    // would still show "&Exit" instead of "Exit".
    Set_both_eng();
    Set_both_nor();
    for (const auto* table : {&main_captions, &section_captions})
        for (const Caption_row& row : *table) {
            // Where Norwegian has no text of its own, the English one must survive: Framat keeps
            // "Material data (MPa, Kg/m3)", while Opt_steel changes from "Steel" to "Stål".
            const char* expected = row.norwegian ? row.norwegian : row.english;
            EXPECT_EQ(Caption(row), expected) << row.control << "(" << row.index << ")";
        }
}

TEST_F(Captions, EnglishAfterNorwegianKeepsTheNorwegianOnlyCaption) {
    Set_both_eng();
    Set_both_nor();
    // The second English pass has no text for franyttelast, so the Norwegian caption stays and the
    // design caption "Variable, kN" does not come back.
    Set_both_eng();
    EXPECT_EQ(form->Text("franyttelast", -1), "Variabel  ( kN, kNm, kNm )");
    EXPECT_EQ(form->Text("Opt_alu", -1), "Alu");
    EXPECT_EQ(form->Text("mnuexit", -1), "Exit");
}

TEST_F(Captions, NorwegianFirstLeavesTheDesignCaptionsOfEnglishOnlyControls) {
    // Only Norwegian runs here, so controls without a Norwegian text must still show the design
    // caption, such as "&Exit" with its ampersand.
    Set_both_nor();
    EXPECT_EQ(form->Text("mnuexit", -1), "&Exit");
    EXPECT_EQ(form->Text("Framat", -1), "Material data (MPa , kg/m3)");
    EXPECT_EQ(form->Text("Lbl_generell", -1), "Generell profil");
}

// One combination of design situation and annex with the result frame's caption in both languages.
// Annex "Use" gives the bare letter, as in "Resultater  (a)"; the other annexes listed give the
// equation number, as in "Resultater  (6.10a)".
struct Result_frame_case {
    const char* equation;
    const char* annex;
    const char* english;
    const char* norwegian;
};

class Result_frame_caption : public Captions, public ::testing::WithParamInterface<Result_frame_case> {};

TEST_P(Result_frame_caption, FollowsDesignSituationAndAnnex) {
    // Both values are set before the setters run, because the caption is composed during the call.
    // The Norwegian call then has to replace the English caption in the same window.
    equation = GetParam().equation;
    annex = GetParam().annex;
    Set_main_captions_eng(*form);
    EXPECT_EQ(form->Text("Fraresult", -1), GetParam().english);
    Set_main_captions_nor(*form);
    EXPECT_EQ(form->Text("Fraresult", -1), GetParam().norwegian);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Result_frame_caption,
    ::testing::Values(Result_frame_case{"610a", "Use", "Results  (Design situation a)", "Resultater  (a)"},
                      Result_frame_case{"610a", "Euc", "Results  (6.10a)", "Resultater  (6.10a)"},
                      Result_frame_case{"610a", "Uk ", "Results  (6.10a)", "Resultater  (6.10a)"},
                      Result_frame_case{"610b", "Use", "Results  (Design situation b)", "Resultater  (b)"},
                      Result_frame_case{"610b", "Nor", "Results  (6.10b)", "Resultater  (6.10b)"}));

TEST_F(Captions, SupportListsAreRefilledInTheLanguageWithNothingChosen) {
    nsupvenstre_s = "I";
    // A chosen item is needed beforehand; otherwise the later check for index -1 would not show
    // that refilling drops the choice. The counting handlers are attached only afterwards, so this
    // selection is not counted.
    form->lst_opplegg_start->Set_list_index(2);
    int clicks = 0;
    form->lst_opplegg_start->Click = [&] { ++clicks; };
    form->lst_opplegg_end->Click = [&] { ++clicks; };

    Set_main_captions_eng(*form);
    for (List_box* list : {form->lst_opplegg_start, form->lst_opplegg_end}) {
        // Exactly three items shows that the list is emptied before it is filled. After the
        // Norwegian pass below, appending would give six.
        ASSERT_EQ(list->List_count(), 3);
        EXPECT_EQ(list->List(0), "Free");
        EXPECT_EQ(list->List(1), "Simple");
        EXPECT_EQ(list->List(2), "Fixed");
        EXPECT_EQ(list->List_index(), -1);
    }
    Set_main_captions_nor(*form);
    for (List_box* list : {form->lst_opplegg_start, form->lst_opplegg_end}) {
        ASSERT_EQ(list->List_count(), 3);
        EXPECT_EQ(list->List(0), "Fri");
        EXPECT_EQ(list->List(1), "Rulle");
        EXPECT_EQ(list->List(2), "Innspent");
        EXPECT_EQ(list->List_index(), -1);
    }
    // Clearing and refilling must not look like a user's choice: no click is raised and the stored
    // left support keeps its "I".
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(nsupvenstre_s, "I");
}

TEST_F(Captions, SettingCaptionsRaisesNoEventOfTheControls) {
    int events = 0;
    // The counting handlers take the place of any the controls had, so a click raised while a
    // caption is set shows up in the counter and nowhere else.
    for (Option_button* o : {form->Opt_loadcomb1, form->Opt_loadcomb2, form->Opt_steel, form->Opt_wood,
                             form->Opt_betong, form->Opttverrsnitt[0], form->Opttverrsnitt[1]})
        o->Click = [&] { ++events; };
    form->Check_profilvekt->Click = [&] { ++events; };
    Set_both_eng();
    Set_both_nor();
    EXPECT_EQ(events, 0);
}

TEST_F(Captions, FormsWithoutArgumentCaptionTheMainWindowThatExists) {
    // The overloads without an argument find their window through Instance(), so it must be the
    // fixture's window for the checks below to mean anything.
    ASSERT_EQ(frmMain::Instance(), form.get());
    Set_main_captions_nor();
    Set_section_captions_nor();
    EXPECT_EQ(form->Text("frabjelk", -1), "Bjelke input");
    EXPECT_EQ(form->Text("Opt_steel", -1), "Stål");
    // Destroying the window must also clear Instance(). The call that follows then has no window
    // to work on, and the test passes if it simply returns.
    form.reset();
    EXPECT_EQ(frmMain::Instance(), nullptr);
    Set_main_captions_eng();  // no window: nothing happens
}

}  // namespace
