// The load-combination information windows: the expressions and texts of
// each annex in both languages, and the width rule of the EC and the
// user-factor windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "platform/style.h"
#include "settings/combination_info_windows.h"
#include "tests/support/ui/picture_checks.h"

namespace {

// Builds load-combination information windows directly from their kind records and a main window
// width in twips, then checks them at three levels: label texts, geometry in twips and pixels of a
// grabbed picture. The text and picture tests set the global lang first, construct the window,
// call Form_Activate and only then read it, so both steps run in the language under test. Expected
// values are literals or are worked out from the kind record and the width passed in. Because lang
// is shared by the whole process, the fixture sets it to English before and after each test.
class Combination_info_test : public ::testing::Test {
protected:
    void SetUp() override {
        Apply_program_style(*qApp);
        lang = "Eng";
    }
    // Needed because the text tests finish with lang at "Nor", and so does the picture test;
    // without this a later test in the same process could start in Norwegian.
    void TearDown() override { lang = "Eng"; }

    // Looks a window's record up by annex code. The codes used here are three characters long, so
    // the United Kingdom's is written "Uk " with a trailing blank. The result refers to the record
    // found by the lookup and is not a copy.
    static const Combination_info_kind& Kind(const char* code) {
        const Combination_info_kind* kind = Combination_info_kind_of(code);
        EXPECT_NE(kind, nullptr) << code;
        return *kind;
    }
    // Reaches labels by object name instead of through a member of the window. A missing label
    // records a failure and yields an empty string, so the remaining checks of the test still run.
    static std::string Text_of(const QWidget& w, const char* name) {
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text().toStdString() : std::string();
    }
};

// One row per annex. The texts are compared character by character, so leading, doubled and
// trailing blanks and the mixed spelling are part of the expectation. A row that stops after
// label10 gets nullptr for the three Norwegian texts through their default initialisers.
struct Annex_case {
    const char* annex;
    const char* window;
    const char* e610a;
    const char* e610b;
    const char* e614b;
    const char* caption;
    const char* label9;
    const char* label10;
    // Norwegian texts; nullptr: the window shows its English ones.
    const char* caption_no = nullptr;
    const char* label9_no = nullptr;
    const char* label10_no = nullptr;
};

// Shared by five of the six rows; the "Uk " row spells the sentence out because its label ends in
// a blank.
const char* const following = "The following combinations of basic loads and loadfactors";

TEST_F(Combination_info_test, EachAnnexWindowShowsItsExpressionsAndTextsInBothLanguages) {
    const std::vector<Annex_case> cases = {
        {"Euc", "frm_V_loadcomb_ec", "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2", "0.85*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2",
         "G + Q1 + psi0_2*Q2", "Loadcombination 6.10a og 6.10.b - EC", following,
         "are used to establish design situasjon 6.10a og 6.10.b"},
        {"Nor", "frm_V_loadcomb_no", " Kfi*1.35*G + Kfi*1.5*psi0_1*Q1 + Kfi*1.5*psi0_2*Q2",
         " Kfi*0.89*1.35*G +  Kfi*1.5*Q1 +1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2",
         "Design situation 6.10a og 6.10.b - Norway", following,
         "are used to establish design situation 6.10a and 6.10b", "Design situasjon 6.10a og 6.10.b - Norge",
         "Følgende kombinasjoner av basis laster og lastfaktorer",
         "er brukt for å etablere design situasjon 6.10a og 6.10b"},
        {"Swe", "frm_V_loadcomb_sw", "Sk*1.35*G", "Sk*0.89*1.35*G +Sk*1.5*Q1 +Sk*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2",
         "Loadcombination 6.10a og 6.10b - Sweden", following, "are used to establish design situasjon 6.10a og 6.10b"},
        {"Den", "frm_V_loadcomb_den", "Kfi*1.2*G ", "Kfi*1.0*G +Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2", "G + Q1 + psi0_2*Q2",
         "Loadcombination 6.10a og 6.10b - Denmark", following,
         "are used to establish design situasjon 6.10a og 6.10b"},
        {"Uk ", "frm_V_loadcomb_uk", "1.35*G + 1.5*psi0_1*Q1 +1.5*psi0_2*Q2", "0.925*1.35*G + 1.5*Q1 +1.5*psi0_2*Q2",
         "G + Q1 + psi0_2*Q2", "Loadcombination 6.10a og 6.10b - United Kingdom",
         "The following combinations of basic loads and loadfactors ",
         "are used to establish design situasjon 6.10a og 6.10b"},
        {"Fin", "frm_V_loadcomb_fin", "Kfi*1.35*G ", "Kfi*1.15*G + Kfi*1.5*Q1 + Kfi*1.5*psi0_2*Q2",
         "G + V1 + psi0_2*Q2", "Loadcombination 6.10a og 6.10b - Finland", following,
         "are used to establish design situasjon 6.10a and 6.10b"},
    };
    for (const Annex_case& c : cases) {
        // Annex and language vary independently, which gives twelve windows: the Swedish annex is
        // also opened in Norwegian, for instance.
        for (const char* language : {"Eng", "Nor"}) {
            SCOPED_TRACE(std::string(c.annex) + " " + language);
            lang = language;
            // caption_no stands for all three Norwegian texts, so a row must give all of them or
            // none. With lang "Nor" the "Nor" row expects its Norwegian caption, while the "Swe"
            // row has nullptr here and still expects the English one.
            const bool norwegian = c.caption_no && Is_norwegian();
            Combination_info_window w(Kind(c.annex), 15360);
            w.Form_Activate();
            EXPECT_EQ(w.objectName(), c.window);
            EXPECT_EQ(w.windowTitle().toStdString(), norwegian ? c.caption_no : c.caption);
            EXPECT_EQ(w.Label9->text().toStdString(), norwegian ? c.label9_no : c.label9);
            EXPECT_EQ(w.Label10->text().toStdString(), norwegian ? c.label10_no : c.label10);
            // From here on, only the three expressions depend on the annex; row labels, frame
            // titles and the button are expected to be the same in all twelve windows.
            EXPECT_EQ(w.Lbl_610a->text().toStdString(), "6.10a :");
            EXPECT_EQ(w.Lbl_610b->text().toStdString(), "6.10b :");
            EXPECT_EQ(w.Lbl_614b->text().toStdString(), "6.14b :");
            EXPECT_EQ(w.Lbl_610a_expr->text().toStdString(), c.e610a);
            EXPECT_EQ(w.Lbl_610b_expr->text().toStdString(), c.e610b);
            EXPECT_EQ(w.Lbl_614b_expr->text().toStdString(), c.e614b);
            EXPECT_EQ(w.Fra_uls->title().toStdString(), "ULS");
            EXPECT_EQ(w.Fra_sls->title().toStdString(), "SLS (Characteristic combination)");
            EXPECT_EQ(w.Command1->text().toStdString(), "OK");
            // Label10 directly under Label9.
            EXPECT_DOUBLE_EQ(w.Twips(w.Label10).top, w.Twips(w.Label9).top + w.Twips(w.Label9).height);
            EXPECT_DOUBLE_EQ(w.Twips(w.Label9).top, 0.05 * w.Twips(w.Frame3).height);
        }
    }
}

TEST_F(Combination_info_test, TheUserWindowExplainsTheUserFactorsInBothLanguages) {
    // Unlike the annex rows, both languages are written out in full here, so no fallback to
    // English is involved.
    struct Texts {
        const char* language;
        const char* caption;
        const char* label9;
        const char* label10;
        const char* label11;
        const char* label17;
        const char* loads;
        const char* combination;
    };
    const Texts cases[] = {
        {"Eng", "Design situation a og b", "For loadcombination a and b , the user must define the loadfactors",
         "in the load form for permanent load G and the two variable", "loads Q1 and Q2",
         "LF_uls og LF_sls represent user defined loadfactors for repektive ULS og SLS. ", "      Loads",
         "Load-    combination "},
        {"Nor", "Design situasjon a og b - User defined",
         "For lastkombinasjon a og b må brukeren definere lastfaktorer i",
         "lastformene for permanent last G og de to variable ", "laster Q1 og Q2",
         "LF_uls og LF_sls representerer valgte lastfakatorer for repektive ULS og SLS. ", "      Laster",
         "Last-    kombinasjon"},
    };
    for (const Texts& t : cases) {
        SCOPED_TRACE(t.language);
        lang = t.language;
        Combination_info_window w(Kind("Use"), 15360);
        w.Form_Activate();
        EXPECT_EQ(w.objectName(), "frm_V_loadcomb_user");
        EXPECT_EQ(w.windowTitle().toStdString(), t.caption);
        EXPECT_EQ(w.Label9->text().toStdString(), t.label9);
        EXPECT_EQ(w.Label10->text().toStdString(), t.label10);
        EXPECT_EQ(w.Label11->text().toStdString(), t.label11);
        EXPECT_EQ(w.Label17->text().toStdString(), t.label17);
        EXPECT_EQ(w.Lbl_loads_heading->text().toStdString(), t.loads);
        EXPECT_EQ(w.Lbl_combination_heading->text().toStdString(), t.combination);
        // The texts from here on have no column in the table: they must be identical in both
        // languages. The blank at the end of "SLS " counts.
        EXPECT_EQ(w.Fra_sls->title().toStdString(), "SLS ");
        EXPECT_EQ(Text_of(w, "Lbl_sls_expr"), "LF_sls*G + LF_sls*Q1 +LF_sls*Q2");
        EXPECT_EQ(Text_of(w, "Lbl_uls_a"), "       a :");
        EXPECT_EQ(Text_of(w, "Lbl_uls_b_1"), "LF_uls_b ");
        EXPECT_EQ(Text_of(w, "Lbl_uls_b_2"), "LF_uls_b");
        EXPECT_EQ(Text_of(w, "Lbl_load_1"), "      G");
        EXPECT_EQ(Text_of(w, "Lbl_load_3"), "    Q2");
        // Each explanation line 15 twips under the one above.
        EXPECT_DOUBLE_EQ(w.Twips(w.Label10).top, w.Twips(w.Label9).top + 255 + 15);
        EXPECT_DOUBLE_EQ(w.Twips(w.Label11).top, w.Twips(w.Label10).top + 255 + 15);
    }
}

TEST_F(Combination_info_test, OnlyTheEcAndUserWindowsFollowTheMainWindowWidth) {
    // Three widths tell a window that follows the main window from one that only happens to fit a
    // single width: the EC window must be 4440 twips wide at 12000 and 7400 at 20000, while the
    // fixed ones must not change.
    for (double main_width : {15360.0, 12000.0, 20000.0}) {
        SCOPED_TRACE(main_width);
        for (const Combination_info_kind& kind : Combination_info_kinds()) {
            SCOPED_TRACE(kind.window_name);
            Combination_info_window w(kind, main_width);
            const Twips_rect win = w.Twips(&w);
            const Twips_rect frame3 = w.Twips(w.Frame3);
            // Held as a std::string so that the comparisons below test the characters.
            const std::string code = kind.annex;
            EXPECT_DOUBLE_EQ(win.height, kind.client_height) << "no window changes its height";
            if (code == "Euc" || code == "Use") {
                // At a main width of 12000 the EC window is 4440 twips wide, its Frame3 4218 wide
                // and 84.36 from the left; the user window is 4680 wide.
                const double width = (code == "Euc" ? 0.37 : 0.39) * main_width;
                EXPECT_DOUBLE_EQ(win.width, width);
                EXPECT_DOUBLE_EQ(frame3.width, 0.95 * width);
                EXPECT_DOUBLE_EQ(frame3.left, 0.019 * width);
            } else {
                EXPECT_DOUBLE_EQ(win.width, kind.client_width);
                EXPECT_DOUBLE_EQ(frame3.width, kind.frame3.width);
                // Norway and Finland move Frame3 to 0.019 of their width.
                EXPECT_DOUBLE_EQ(frame3.left,
                                 code == "Nor" || code == "Fin" ? 0.019 * kind.client_width : kind.frame3.left);
            }
            // Measured against the actual Frame3, so the rule holds for fixed and following
            // windows alike: 210.9 twips in the EC window at a main width of 12000.
            EXPECT_DOUBLE_EQ(w.Twips(w.Label9).left, 0.05 * frame3.width);
            EXPECT_DOUBLE_EQ(w.Twips(w.Label10).left, w.Twips(w.Label9).left);
        }
    }
    // The EC window's 6.14b row moves to 0.05 of Frame3's height.
    Combination_info_window ec(Kind("Euc"), 15360);
    // 5415 is the height of the EC window's Frame3 in twips, which puts the row at 270.75. The
    // Swedish window below is the contrast, with its rows at the plain positions 360 and 90.
    EXPECT_DOUBLE_EQ(ec.Twips(ec.Lbl_614b).top, 0.05 * 5415);
    EXPECT_DOUBLE_EQ(ec.Twips(ec.Lbl_614b_expr).top, 0.05 * 5415);
    Combination_info_window sw(Kind("Swe"), 15360);
    EXPECT_DOUBLE_EQ(sw.Twips(sw.Lbl_614b).top, 360);
    EXPECT_DOUBLE_EQ(sw.Twips(sw.Lbl_610a).left, 90);
}

TEST_F(Combination_info_test, OkUnloadsTheWindow) {
    Combination_info_window w(Kind("Den"), 15360);
    w.show();
    // Without this the check after the click would prove nothing, since a window that was never
    // shown is not visible either. click() runs the connected slots before it returns, so no event
    // loop is needed.
    ASSERT_TRUE(w.isVisible());
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

// The Norwegian window at its design client area of 6504 x 5484 twips
// (434 x 366 pixels) and the user window 0.39 of a main window 15360 twips
// wide, 5016 high (399 x 334): blue only in the explanation lines (two,
// above Frame1 at 1080 twips; in the user window three above the ULS frame
// at 1440 and the box Label17 at 3720, 1560 within Frame3), the expressions
// or factor rows in their frames and the OK button's caption at its place.
TEST_F(Combination_info_test, GrabsOfTheNorwegianAndTheUserWindow) {
    using namespace test_pictures;
    // All rectangles are in pixels of the grabbed picture, at 15 twips to the pixel: Frame1 at
    // 1080 twips ends the Norwegian blue area at 72, and the ULS frame at 1440 ends the user
    // window's at 96.
    struct Grab_case {
        const char* code;
        const char* file;
        QSize size;
        QRect blue_lines;  // the explanation lines, and all the blue above the frames
        int blue_line_count;
        QRect rows;  // two rows of dark text: the 6.10a and 6.10b expressions, or rows a and b
        QRect ok;
    };
    // Frame3 at 0.019 of the window width: 123.6 twips in the Norwegian
    // window, 113.8 in the user window.
    const Grab_case cases[] = {
        {"Nor", "combination_window_no.png", {434, 366}, {0, 0, 434, 72}, 2, {88, 100, 336, 64}, {168, 296, 57, 33}},
        {"Use", "combination_window_user.png", {399, 334}, {0, 0, 399, 96}, 3, {88, 166, 150, 54}, {280, 224, 57, 33}},
    };
    lang = "Nor";
    for (const Grab_case& c : cases) {
        SCOPED_TRACE(c.code);
        Combination_info_window w(Kind(c.code), 15360);
        w.Form_Activate();
        w.show();
        // Lets the pending show and layout events run before the window is grabbed.
        QApplication::processEvents();
        const QImage picture = w.grab().toImage();
        // The picture is written only when the variable names a folder; the checks below use the
        // image in memory and do not depend on it.
        const QByteArray out = qgetenv("VEXO_TEST_OUTPUT");
        if (!out.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(out));
            EXPECT_TRUE(picture.save(QString::fromLocal8Bit(out) + "/" + c.file));
        }
        w.close();

        // Stops the test on a different size, because the fixed rectangles below would then cover
        // the wrong parts of the window.
        ASSERT_EQ(picture.size(), c.size);
        EXPECT_EQ(Text_lines(picture, c.blue_lines, Bluish), c.blue_line_count);
        EXPECT_EQ(Text_lines(picture, c.rows, Dark), 2);
        EXPECT_EQ(Count(picture, c.rows, Bluish), 0);
        EXPECT_EQ(Text_lines(picture, c.ok, Dark), 1);
        // bottom() is the last row inside the rectangle, so one more is the first row under the
        // explanation lines: 71 + 1 = 72 in the Norwegian window.
        const int below = c.blue_lines.bottom() + 1;
        if (std::string(c.code) == "Nor") {
            EXPECT_EQ(Count(picture, QRect(0, below, 434, 366 - below), Bluish), 0);
        } else {
            // Label17, 1695 x 1215 twips at (113.8 + 3720, 1560): several
            // lines of blue, and no blue left of it below the top lines.
            EXPECT_GE(Text_lines(picture, QRect(256, 104, 113, 81), Bluish), 3);
            // The strip ends at 250, a few pixels short of the left edge of Label17 at about
            // 255.6, so the box's own blue text is not counted.
            EXPECT_EQ(Count(picture, QRect(0, below, 250, 334 - below), Bluish), 0);
        }
    }
}

}  // namespace
