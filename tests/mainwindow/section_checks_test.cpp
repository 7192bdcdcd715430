// The checks of the section and material boxes, driven through the boxes of
// the main window after start-up: the message of every kind of refusal in
// both languages, the focus back in the box, the refused value blocking the
// analysis (results cleared) until it is corrected, and a box visited without
// typing keeping its stored value.

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "mainwindow/section_checks.h"
#include "tests/mainwindow/section_fixture.h"
#include "tests/support/ui/blank_picture.h"
#include "tests/support/ui/real_dialogs.h"

namespace {

const QColor check_white(255, 255, 255);

struct Refusal_case {
    const char* name;
    int tab;  // section tab to show first
    Text_box* frmMain::*box;
    const char* lang_code;
    bool comma;  // the system writes a decimal comma
    const char* typed;
    const char* message;
    std::function<void()> stored;  // what the data model holds after the refusal
    const char* box_text;          // the box afterwards (nullptr: as typed)
    const char* correction;        // an acceptable value typed afterwards
};

void Expect_h_stored(float value) {
    EXPECT_FLOAT_EQ(h_h[1], value);
    EXPECT_FLOAT_EQ(h_h[2], value);   // one section for every span
    EXPECT_FLOAT_EQ(h_h[3], 600.0f);  // spans the beam does not have keep theirs
}

const std::vector<Refusal_case>& Refusal_cases() {
    using F = frmMain;
    static const std::vector<Refusal_case> cases = {
        {"ZeroHeightEng", 3, &F::Txt_h_h, "Eng", false, "0", "h value is missing or 0 mm ",
         [] { Expect_h_stored(0.0f); }, nullptr, "600"},
        {"ZeroHeightNor", 3, &F::Txt_h_h, "Nor", false, "0", "h mangler eller 0 mm", [] { Expect_h_stored(0.0f); },
         nullptr, "600"},
        {"NegativeHeight", 3, &F::Txt_h_h, "Eng", false, "-5", "h value is missing or 0 mm ",
         [] { Expect_h_stored(-5.0f); }, nullptr, "600"},
        {"EmptyWidth", 0, &F::Txt_b1_firk, "Eng", false, "", "b value is missing or 0 mm ",
         [] { EXPECT_FLOAT_EQ(b1_firk[1], 0.0f); }, nullptr, "400"},
        {"TubeWallEng", 1, &F::Txt_t_tube, "Eng", false, "200.5", "Thickness t > d /2 ",
         [] { EXPECT_FLOAT_EQ(t_tube[1], 200.5f); }, nullptr, "200"},
        {"TubeWallNor", 1, &F::Txt_t_tube, "Nor", false, "200.5", "Tykkelse t > d /2",
         [] { EXPECT_FLOAT_EQ(t_tube[1], 200.5f); }, nullptr, "10"},
        {"BoxTopFlange", 4, &F::Txt_tf1_box, "Eng", false, "0", "tf11 value is missing or 0 mm ",
         [] { EXPECT_FLOAT_EQ(tf1_box[1], 0.0f); }, nullptr, "25"},
        {"GeneralIyyNor", 5, &F::Txt_iyy_generell, "Nor", false, "0", "Iyy mangler eller 0 mm4",
         [] { EXPECT_FLOAT_EQ(iyy_generell[1], 0.0f); }, "0", "4.4E+08"},
        {"GeneralWyyRewritten", 5, &F::Txt_wyy_generell, "Eng", false, "-5", "Wyy value is missing or 0 mm3 ",
         [] { EXPECT_FLOAT_EQ(wyy_generell[1], -5.0f); }, "-5.000E+00", "2.2E+06"},
        {"DensityEng", 3, &F::Txt_dens, "Eng", false, "100", " Densitet =< 100.0 ",
         [] { EXPECT_FLOAT_EQ(density, 100.0f); }, "100", "7850"},
        {"DensityNor", 3, &F::Txt_dens, "Nor", false, "100", " Densitet =< 100.0 ",
         [] { EXPECT_FLOAT_EQ(density, 100.0f); }, "100", "101"},
        {"EmodEng", 3, &F::Txt_emod, "Eng", false, "1000", "  E-modulus <=1000", [] { EXPECT_DOUBLE_EQ(emod, 1000.0); },
         "1.00E+03", "1000.5"},
        {"EmodNor", 3, &F::Txt_emod, "Nor", false, "1000", "  E-modulus <=1000", [] { EXPECT_DOUBLE_EQ(emod, 1000.0); },
         "1.00E+03", "210000"},
        // A text that holds no number is refused as such with either
        // separator, and nothing is stored; a leading number is read.
        {"LettersPointMode", 3, &F::Txt_h_h, "Eng", false, "abc", "Input string mismatch ",
         [] { Expect_h_stored(600.0f); }, nullptr, "550abc"},
        {"LettersCommaModeEng", 3, &F::Txt_h_h, "Eng", true, "abc", "Input string mismatch ",
         [] { Expect_h_stored(600.0f); }, nullptr, "550"},
        {"LettersCommaModeNor", 3, &F::Txt_h_h, "Nor", true, "abc", "Ikke akseptabel karakter ",
         [] { Expect_h_stored(600.0f); }, nullptr, "550"},
        // Above the limits, beyond the float range included: too large.
        {"BeyondFloatRange", 3, &F::Txt_h_h, "Eng", false, "1e39", "The value is too large: at most 100000.",
         [] { Expect_h_stored(600.0f); }, nullptr, "550"},
        {"SixtyThreeDigitsNor", 3, &F::Txt_h_h, "Nor", false,
         "100000000000000000000000000000000000000000000000000000000000000", "Verdien er for stor: høyst 100000.",
         [] { Expect_h_stored(600.0f); }, nullptr, "100000"},
        {"DimensionAboveItsLimit", 3, &F::Txt_tw_h, "Eng", false, "100000.1", "The value is too large: at most 100000.",
         [] { EXPECT_FLOAT_EQ(tw_h[1], 12.0f); }, nullptr, "20"},
        {"GeneralValueAboveItsLimit", 5, &F::Txt_iyy_generell, "Eng", false, "2E+20",
         "The value is too large: at most 1.0E+20.", [] { EXPECT_GT(iyy_generell[1], 0.0f); }, nullptr, "1E+20"},
    };
    return cases;
}

void PrintTo(const Refusal_case& c, std::ostream* os) { *os << c.name; }

class Section_refusal : public Section_panel_test, public ::testing::WithParamInterface<Refusal_case> {};

TEST_P(Section_refusal, ShowsItsMessageKeepsTheFocusAndBlocksTheAnalysisUntilCorrected) {
    const Refusal_case& c = GetParam();
    form->sstab_fratverrsnittstype->Set_tab(c.tab);
    if (c.box == &frmMain::Txt_dens) {
        // The density box is there only with the self weight included.
        self_weight_on = true;
        form->Txt_dens->setVisible(true);
    }
    Run_calculation();
    ASSERT_TRUE(Results_shown());
    lang = c.lang_code;
    decimal_comma = c.comma;
    messages->messages.clear();
    Text_box* box = form.get()->*(c.box);

    Type_and_leave(box, c.typed);
    EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
    ASSERT_FALSE(messages->messages.empty());
    EXPECT_EQ(messages->messages[0].icon, Message_icon::exclamation);
    EXPECT_EQ(Focused(), box);
    c.stored();
    EXPECT_EQ(box->text().toStdString(), c.box_text ? c.box_text : c.typed);
    EXPECT_FALSE(Results_shown()) << "refused input must not leave results on screen";
    EXPECT_TRUE(env_m_max[1][2] == 0.0f) << "no result computed from refused input";

    // Every attempt to leave the box repeats the refusal.
    messages->messages.clear();
    Leave();
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Focused(), box);
    EXPECT_FALSE(Results_shown());

    // Corrected, the value is taken and the analysis runs again.
    messages->messages.clear();
    Type_and_leave(box, c.correction);
    EXPECT_TRUE(Texts().empty()) << Texts().front();
    EXPECT_FALSE(section_input_error);
    EXPECT_EQ(box->Back_colour(), check_white);
    EXPECT_TRUE(Results_shown());
}

INSTANTIATE_TEST_SUITE_P(Boxes, Section_refusal, ::testing::ValuesIn(Refusal_cases()),
                         [](const ::testing::TestParamInfo<Refusal_case>& info) {
                             return std::string(info.param.name);
                         });

using Section_checks = Section_panel_test;

TEST_F(Section_checks, AcceptedValuesAreStoredAndShownInTheBoxFormat) {
    struct Accepted {
        int tab;
        Text_box* frmMain::*box;
        const char* typed;
        const char* shown;
        Section_array* values;
        float stored;
    };
    using F = frmMain;
    for (const Accepted& a : {Accepted{3, &F::Txt_h_h, "550.04", "550.0", &h_h, 550.04f},
                              Accepted{1, &F::Txt_t_tube, "200", "200.0", &t_tube, 200.0f},  // exactly d/2
                              Accepted{5, &F::Txt_iyy_generell, "440000000", "4.40E+08", &iyy_generell, 4.4e8f},
                              Accepted{5, &F::Txt_azz_generell, "2200000", "2.200E+06", &azz_generell, 2.2e6f}}) {
        SCOPED_TRACE(a.typed);
        form->sstab_fratverrsnittstype->Set_tab(a.tab);
        messages->messages.clear();
        Text_box* box = form.get()->*(a.box);
        Type_and_leave(box, a.typed);
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(box->text().toStdString(), a.shown);
        EXPECT_EQ(box->Back_colour(), check_white);
        EXPECT_FLOAT_EQ((*a.values)[1], a.stored);
        EXPECT_FLOAT_EQ((*a.values)[2], a.stored);
        EXPECT_TRUE(Results_shown());
    }
}

TEST_F(Section_checks, DensityIsShownWholeAndEmodJustAboveTheLimitIsAccepted) {
    self_weight_on = true;
    form->Txt_dens->setVisible(true);
    Run_calculation();
    Type_and_leave(form->Txt_dens, "100.4");
    EXPECT_TRUE(Texts().empty());
    EXPECT_FLOAT_EQ(density, 100.4f);
    EXPECT_EQ(form->Txt_dens->text(), "100");
    EXPECT_TRUE(Results_shown());

    Type_and_leave(form->Txt_emod, "1000.5");
    EXPECT_TRUE(Texts().empty());
    EXPECT_DOUBLE_EQ(emod, 1000.5);
    EXPECT_TRUE(Results_shown());
}

TEST_F(Section_checks, ASpanOfItsOwnChangesAloneOneSectionChangesEverySpanOfTheBeam) {
    // "Nei": span 2 has a section of its own.
    form->Opttverrsnitt[1]->Set_value(true);
    form->Opt_feltnr_prop[1]->Set_value(true);
    ASSERT_EQ(cur_span, 2);
    Type_and_leave(form->Txt_h_h, "500");
    EXPECT_FLOAT_EQ(h_h[1], 600.0f);
    EXPECT_FLOAT_EQ(h_h[2], 500.0f);

    // "Ja" again, then a value typed goes into spans 1 and 2 only.
    form->Opttverrsnitt[0]->Set_value(true);
    Type_and_leave(form->Txt_h_h, "450");
    EXPECT_FLOAT_EQ(h_h[1], 450.0f);
    EXPECT_FLOAT_EQ(h_h[2], 450.0f);
    EXPECT_FLOAT_EQ(h_h[3], 600.0f);
    EXPECT_FLOAT_EQ(h_h[5], 600.0f);
}

TEST_F(Section_checks, VisitingABoxWithoutTypingKeepsTheStoredValue) {
    // An E-modulus the box cannot show exactly.
    emod = 212345.0;
    Run_calculation();
    ASSERT_EQ(form->Txt_emod->text(), "2.12E+05");
    Enter(form->Txt_emod);
    Leave();
    EXPECT_DOUBLE_EQ(emod, 212345.0);
    EXPECT_TRUE(Texts().empty());

    // A dimension likewise.
    for (int s = 1; s <= 5; ++s) h_h[s] = 600.04f;
    Fill_section_boxes(*form, 3, 1);
    ASSERT_EQ(form->Txt_h_h->text(), "600.0");
    Enter(form->Txt_h_h);
    Leave();
    EXPECT_FLOAT_EQ(h_h[1], 600.04f);
    EXPECT_EQ(form->Txt_h_h->text(), "600.0");

    // What the user types is taken, even the text that was shown.
    Type_and_leave(form->Txt_emod, "2.12E+05");
    EXPECT_DOUBLE_EQ(emod, 212000.0);
}

TEST_F(Section_checks, ARefusedTextIsForgottenWhenItsBoxIsHiddenOrRewrittenByTheProgram) {
    decimal_comma = true;
    // Nothing of "abc" is stored, yet the analysis stays blocked while the
    // box shows it.
    Type_and_leave(form->Txt_h_h, "abc");
    EXPECT_TRUE(section_input_error);
    EXPECT_FALSE(Results_shown());
    Run_calculation();
    EXPECT_FALSE(Results_shown());

    // Another section type: the refused box is no longer part of the beam.
    form->sstab_fratverrsnittstype->Set_tab(0);
    EXPECT_FALSE(section_input_error);
    EXPECT_TRUE(Results_shown());

    // The E-modulus box is rewritten by the recalculation that follows its
    // check: it then shows the stored E again, and the analysis runs on it.
    messages->messages.clear();
    Type_and_leave(form->Txt_emod, "abc");
    EXPECT_EQ(Texts(), std::vector<std::string>{"Input string mismatch "});
    EXPECT_FALSE(Results_shown());
    EXPECT_EQ(form->Txt_emod->text(), "2,10E+05");
    EXPECT_EQ(Focused(), form->Txt_emod);
    Leave();
    EXPECT_DOUBLE_EQ(emod, 210000.0);
    EXPECT_TRUE(Results_shown());
}

// E and the density above their limits are refused as a text that is no
// number is: the message, the box marked and focused, nothing stored; the
// recalculation then shows the stored value again.
TEST_F(Section_checks, EAndDensityAboveTheirLimitsAreRefused) {
    self_weight_on = true;
    form->Txt_dens->setVisible(true);
    struct Case {
        Text_box* box;
        const char* lang_code;
        bool comma;
        const char* typed;
        const char* message;
        const char* shown_after;
    };
    const Case cases[] = {
        {form->Txt_emod, "Eng", false, "1.1E+07", "The value is too large: at most 1.0E+07.", "2.10E+05"},
        {form->Txt_emod, "Nor", true,
         "1"
         "00000000000000000000000000000000000000000000000000000000000000",
         "Verdien er for stor: høyst 1,0E+07.", "2,10E+05"},
        {form->Txt_dens, "Nor", true, "100000", "Verdien er for stor: høyst 99999.", "7850"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        lang = c.lang_code;
        decimal_comma = c.comma;
        messages->messages.clear();
        Type_and_leave(c.box, c.typed);
        EXPECT_EQ(Texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(Results_shown());
        EXPECT_EQ(Focused(), c.box);
        EXPECT_EQ(c.box->text().toStdString(), c.shown_after);
        EXPECT_DOUBLE_EQ(emod, 210000.0);
        EXPECT_FLOAT_EQ(density, 7850.0f);
        Leave();
        EXPECT_TRUE(Results_shown());
    }
    // At the limits both are taken.
    decimal_comma = false;
    Type_and_leave(form->Txt_emod, "1E+07");
    EXPECT_DOUBLE_EQ(emod, 1.0e7);
    Type_and_leave(form->Txt_dens, "99999");
    EXPECT_FLOAT_EQ(density, 99999.0f);
    EXPECT_TRUE(Results_shown());
}

TEST_F(Section_checks, AFailureInsideACheckIsReportedAndTheBoxKeepsTheFocus) {
    decimal_comma = true;
    bool failed = false;
    services_.before_message = [&] {
        if (failed) return;
        failed = true;
        throw std::runtime_error("message box unavailable");
    };
    Type_and_leave(form->Txt_h_h, "abc");
    EXPECT_TRUE(failed);
    ASSERT_EQ(Texts(), std::vector<std::string>{"message box unavailable"});
    EXPECT_EQ(messages->messages[0].icon, Message_icon::critical);
    EXPECT_EQ(Focused(), form->Txt_h_h);
    EXPECT_FALSE(Results_shown());
    services_.before_message = nullptr;
}

TEST_F(Section_checks, TheRefusalFlagStopsTheRecalculationBeforeTheAnalysis) {
    section_input_error = true;
    Run_calculation();
    EXPECT_TRUE(section_error);
    EXPECT_FALSE(Results_shown());
    EXPECT_TRUE(Texts().empty()) << "the box's check has said why already";
    EXPECT_EQ(form->Txt_emod->text(), "2.10E+05");  // the panel is still refreshed

    Clear_section_refusal();
    Run_calculation();
    EXPECT_FALSE(section_error);
    EXPECT_TRUE(Results_shown());
}

// Faults that no single box check sees, found by the recalculation's section
// check: the user is told which box and what is wrong, in the language in
// force; the box just left takes the refusal colour and the focus back, and
// no result is shown until the section is corrected.
TEST_F(Section_checks, TheRecalculationTellsWhichBoxMakesTheSectionImpossible) {
    struct Case {
        const char* name;
        const char* lang_code;
        int tab;
        std::function<void()> dimensions;  // of every span, before the tab is shown
        Text_box* frmMain::*first;         // typed first, accepted
        const char* first_value;
        Text_box* frmMain::*box;  // typed next: the section becomes impossible
        const char* value;
        const char* message;
        const char* correction;
    };
    const auto tube = [] {
        for (int s = 1; s <= 5; ++s) {
            d_tube[s] = 200.0f;
            t_tube[s] = 10.0f;
        }
    };
    const auto tee = [] {
        for (int s = 1; s <= 5; ++s) {
            b1_te[s] = 200.0f;
            h_te[s] = 300.0f;
            tf_te[s] = 20.0f;
            tw_te[s] = 10.0f;
        }
    };
    const auto box_section = [] {
        for (int s = 1; s <= 5; ++s) {
            b1_box[s] = b2_box[s] = 200.0f;
            h_box[s] = 300.0f;
            tf1_box[s] = tf2_box[s] = 20.0f;
            tw_box[s] = 10.0f;
        }
    };
    using F = frmMain;
    const Case cases[] = {
        {"I-section, English", "Eng", 3, [] {}, &F::Txt_h_h, "400", &F::Txt_tf1_h, "390",
         "The flanges leave no web: tf1 + tf2 >= h ", "300"},
        {"I-section, Norwegian", "Nor", 3, [] {}, &F::Txt_h_h, "400", &F::Txt_tf1_h, "390",
         "Flensene gir ikke plass til steg: tf1 + tf2 >= h", "300"},
        {"box section", "Eng", 4, box_section, &F::Txt_tf2_box, "20", &F::Txt_h_box, "40",
         "The flanges leave no web: tf1 + tf2 >= h ", "400"},
        {"T-section", "Eng", 2, tee, &F::Txt_b1_te, "200", &F::Txt_tf_te, "300", "The flange leaves no web: tf >= h ",
         "25"},
        {"tube diameter under its wall", "Nor", 1, tube, &F::Txt_t_tube, "10", &F::Txt_d_tube, "15",
         "Tykkelse t > d /2", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lang = c.lang_code;
        c.dimensions();
        form->sstab_fratverrsnittstype->Set_tab(c.tab);
        Settle();
        Type_and_leave(form.get()->*(c.first), QString::fromUtf8(c.first_value));
        ASSERT_TRUE(Texts().empty()) << Texts().front();
        ASSERT_TRUE(Results_shown());

        Text_box* box = form.get()->*(c.box);
        Type_and_leave(box, QString::fromUtf8(c.value));
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0], c.message);
        EXPECT_EQ(Focused(), box);
        EXPECT_EQ(box->Back_colour(), QColor(0, 255, 0));
        EXPECT_TRUE(section_error);
        EXPECT_FALSE(Results_shown());

        messages->messages.clear();
        Type_and_leave(box, QString::fromUtf8(c.correction));
        EXPECT_TRUE(Texts().empty()) << Texts().front();
        EXPECT_TRUE(Results_shown());
        EXPECT_EQ(box->Back_colour(), check_white);
        messages->messages.clear();
    }
}

// A fault that no box being left takes part in (an E-modulus from a project
// file): the box is marked and the message shown, the focus stays where the
// user put it, and the mark goes once the data are sound again.
TEST_F(Section_checks, AFaultOfAnotherBoxIsMarkedWithoutTakingTheFocus) {
    emod = 500.0;
    Type_and_leave(form->Txt_tw_h, "12");
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "  E-modulus <=1000");
    EXPECT_EQ(form->Txt_emod->Back_colour(), QColor(0, 255, 0));
    EXPECT_EQ(Focused(), form->txtprosjekt);
    EXPECT_FALSE(Results_shown());

    messages->messages.clear();
    Type_and_leave(form->Txt_emod, "210000");
    EXPECT_TRUE(Texts().empty()) << Texts().front();
    EXPECT_TRUE(Results_shown());
    EXPECT_EQ(form->Txt_emod->Back_colour(), check_white);
}

// The message of a refused or impossible section stands over a main window
// that shows nothing computed from the section as it was: the results and
// their displays are cleared before the message, not after it is answered.
TEST_F(Section_checks, TheResultsAreClearedBeforeTheMessageIsShown) {
    struct Case {
        const char* name;
        Text_box* frmMain::*box;
        const char* typed;
        const char* message;
        const char* correction;
    };
    using F = frmMain;
    const Case cases[] = {
        {"E refused by its box", &F::Txt_emod, "-5", "  E-modulus <=1000", "210000"},
        {"dimension refused by its box", &F::Txt_h_h, "0", "h value is missing or 0 mm ", "600"},
        {"flanges that leave no web", &F::Txt_tf1_h, "590", "The flanges leave no web: tf1 + tf2 >= h ", "25"},
    };
    form->sstab_fratverrsnittstype->Set_tab(3);
    Settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run_calculation();
        ASSERT_TRUE(Results_shown());
        ASSERT_FALSE(Blank(form->Picresult));
        messages->messages.clear();
        bool shown_then = true, picture_blank_then = false;
        messages->on_message = [&](const Message_record&) {
            shown_then = Results_shown();
            picture_blank_then = Blank(form->Picresult) && Blank(form->Picdisp);
        };

        Type_and_leave(form.get()->*(c.box), QString::fromUtf8(c.typed));
        messages->on_message = nullptr;

        ASSERT_EQ(Texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(shown_then);
        EXPECT_TRUE(picture_blank_then);
        messages->messages.clear();
        Type_and_leave(form.get()->*(c.box), QString::fromUtf8(c.correction));
        ASSERT_TRUE(Texts().empty()) << Texts().front();
    }
}

}  // namespace

namespace {

// A refusal shown in a real message box: while it is up and until the
// desktop activates the main window again, no widget of it has the focus,
// and the check puts the focus back into the refused box meanwhile. When the
// window comes back, the box has the focus as after any focus change: its
// text is selected whole, so the correction typed replaces it.
TEST_F(Section_checks, TheRefusedBoxHasItsTextSelectedWhenTheFocusComesBack) {
    form->sstab_fratverrsnittstype->Set_tab(3);
    Settle();
    Text_box* box = form->Txt_tf1_h;
    messages.reset();  // real message boxes from here
    Real_dialogs_expected real_boxes;
    int boxes_closed = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* message = QApplication::activeModalWidget()) {
            message->close();
            ++boxes_closed;
        }
    });
    closer.start(10);

    Type_and_leave(box, "590");  // the flanges leave no web under h 600
    closer.stop();
    ASSERT_EQ(boxes_closed, 1);
    // The desktop activates the main window again.
    form->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != form.get(); ++i) QApplication::processEvents();
    Settle();

    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), box->text());
    EXPECT_FALSE(box->text().isEmpty());
    for (const char* typed : {"2", "5"}) Key(box, Qt::Key_unknown, QString::fromUtf8(typed));
    EXPECT_EQ(box->text(), "25");

    messages = std::make_unique<Message_capture>();
    Leave();
    EXPECT_TRUE(Texts().empty()) << Texts().front();
    EXPECT_FLOAT_EQ(tf1_h[1], 25.0f);
    EXPECT_TRUE(Results_shown());
}

}  // namespace
