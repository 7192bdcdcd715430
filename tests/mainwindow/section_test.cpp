// The section panel after start-up: the section-type tab, the span selector
// and "same section", the box events (colour, Enter order), and the section
// values and stresses following an accepted change, against hand-worked
// values of the start-up beam (two 5 m spans, G 2.0 and Q1 4.0 kN/m, 6.10a:
// q = 1.35 * 2.0 + 1.05 * 4.0 = 6.9 kN/m, inner support moment
// q L^2 / 8 = 21.5625 kNm).

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "files/project_files.h"
#include "mainwindow/section_checks.h"
#include "mainwindow/section_handlers.h"
#include "mainwindow/span_handlers.h"
#include "platform/picture_box.h"
#include "tests/mainwindow/section_fixture.h"

namespace {

const QColor panel_green(0, 255, 0);
const QColor panel_white(255, 255, 255);
constexpr double support_moment_knm = 6.9 * 5.0 * 5.0 / 8.0;  // 21.5625

using Section_panel = Section_panel_test;

TEST_F(Section_panel, RectangleStressesFollowAnAcceptedChange) {
    form->sstab_fratverrsnittstype->Set_tab(0);
    ASSERT_EQ(section_type, "Firk    ");
    ASSERT_TRUE(Results_shown());
    // b 400, h 600: Wyy = b h^2 / 6 = 2.4E+07 mm3.
    EXPECT_NEAR(wyy_span[1], 2.4e7, 2.4e7 * 1e-6);
    EXPECT_NEAR(wyy_span[2], 2.4e7, 2.4e7 * 1e-6);
    EXPECT_NEAR(sigma_max[1], support_moment_knm * 1e6 / 2.4e7, 1e-4);  // 0.898 N/mm2
    EXPECT_NEAR(sigmax_max[1], 5.0, 1e-6);
    EXPECT_EQ(form->Lblsigma_max[0]->text(), "0.9 ");

    // h 300: Wyy = 400 * 300^2 / 6 = 6.0E+06 mm3, 3.59 N/mm2 at the support.
    Type_and_leave(form->Txt_h_firk, "300");
    EXPECT_TRUE(Texts().empty());
    EXPECT_NEAR(wyy_span[1], 6.0e6, 6.0e6 * 1e-6);
    EXPECT_NEAR(sigma_max[1], support_moment_knm * 1e6 / 6.0e6, 1e-4);
    EXPECT_NEAR(sigma_max[2], support_moment_knm * 1e6 / 6.0e6, 1e-4);
    EXPECT_EQ(form->Lblsigma_max[0]->text(), "3.6 ");
}

// The window's boxes of a type are the core's dimensions of that type, in
// their order: a dimension more or less in the core would otherwise put a
// box of one type into the next.
TEST(Section_boxes, EachTypeOwnsTheBoxesOfItsDimensionsInTheirOrder) {
    const auto& boxes = Dimension_boxes();
    size_t next = 0;
    for (size_t t = 0; t < Section_types().size(); ++t) {
        const Section_type_row& type = Section_types()[t];
        SCOPED_TRACE(type.core.code);
        ASSERT_EQ(static_cast<size_t>(type.first_box), next);
        ASSERT_EQ(type.box_count, type.core.dimension_count);
        for (size_t k = 0; k < static_cast<size_t>(type.box_count); ++k) {
            const Dimension_box_row& row = boxes.at(next + k);
            EXPECT_EQ(static_cast<size_t>(row.tab), t) << k;
            EXPECT_EQ(&Dimension_values(row), type.core.dimensions[k]) << k;
        }
        next += static_cast<size_t>(type.box_count);
    }
    EXPECT_EQ(next, boxes.size());
}

TEST_F(Section_panel, ATabShowsItsTypesPanelAndSketchAndSpanOne) {
    struct Tab_case {
        int tab;
        const char* code;
        Text_box* frmMain::*first_box;
        const char* first_text;
        float wyy;  // Wyy of span 1 after the recalculation
    };
    using F = frmMain;
    // Wyy by hand: rectangle b h^2/6; tube pi/(2d) (ro^4 - ri^4); general as typed.
    const double tube_wyy = 3.1415927 / (2.0 * 400.0) * (200.0 * 200.0 * 200.0 * 200.0 - 190.0 * 190.0 * 190.0 * 190.0);
    const std::vector<Tab_case> cases = {
        {0, "Firk    ", &F::Txt_b1_firk, "400.0", 2.4e7f},
        {1, "Tube    ", &F::Txt_d_tube, "400.0", static_cast<float>(tube_wyy)},
        {2, "Te      ", &F::Txt_b1_te, "400.0", 0.0f},
        {5, "Generell", &F::Txt_iyy_generell, "4.400E+08", 2.2e6f},
        {4, "Box     ", &F::Txt_b1_box, "300.0", 0.0f},
        {3, "H       ", &F::Txt_b1_h, "300.0", 2.586e6f},
    };
    for (const Tab_case& c : cases) {
        SCOPED_TRACE(c.code);
        // Leave span 2 chosen, so that the tab visibly goes back to span 1.
        form->Opttverrsnitt[1]->Set_value(true);
        form->Opt_feltnr_prop[1]->Set_value(true);
        form->Opttverrsnitt[0]->Set_value(true);
        ASSERT_EQ(cur_span, 2);
        form->sstab_fratverrsnittstype->Set_tab(c.tab);
        EXPECT_EQ(section_type, c.code);
        for (int t = 0; t < 6; ++t) {
            const Section_type_row& row = Section_types()[static_cast<size_t>(t)];
            EXPECT_EQ((form.get()->*(row.sketch))->isVisible(), t == c.tab) << t;
            EXPECT_EQ((form.get()->*(row.panel))->isVisible(), t == c.tab) << t;
        }
        EXPECT_EQ((form.get()->*(c.first_box))->text().toStdString(), c.first_text);
        EXPECT_EQ(cur_span, 1);
        EXPECT_TRUE(form->Opt_feltnr_prop[0]->isChecked());
        // Each type keeps its own choice: every type starts with one section.
        EXPECT_TRUE(form->Opttverrsnitt[0]->isChecked());
        EXPECT_FALSE(form->Opt_feltnr_prop[0]->isEnabled());
        EXPECT_TRUE(Results_shown());
        if (c.wyy > 0.0f) {
            EXPECT_NEAR(wyy_span[1], c.wyy, c.wyy * 1e-3);
        }
    }
}

TEST_F(Section_panel, EachTypeKeepsItsOwnSameSectionChoice) {
    form->Opttverrsnitt[1]->Set_value(true);  // H: a section per span
    EXPECT_FALSE(same_all_h);
    form->sstab_fratverrsnittstype->Set_tab(0);
    EXPECT_TRUE(form->Opttverrsnitt[0]->isChecked());
    EXPECT_FALSE(form->Opt_feltnr_prop[1]->isEnabled());
    form->sstab_fratverrsnittstype->Set_tab(3);
    EXPECT_TRUE(form->Opttverrsnitt[1]->isChecked());
    EXPECT_TRUE(form->Opt_feltnr_prop[0]->isEnabled());
    EXPECT_TRUE(form->Opt_feltnr_prop[1]->isEnabled());
}

TEST_F(Section_panel, SameSectionCopiesTheChosenSpanToEverySpan) {
    form->Opttverrsnitt[1]->Set_value(true);
    EXPECT_TRUE(form->Opt_feltnr_prop[0]->isEnabled());
    EXPECT_TRUE(form->Opt_feltnr_prop[1]->isEnabled());
    form->Opt_feltnr_prop[1]->Set_value(true);
    EXPECT_EQ(cur_span, 2);
    Type_and_leave(form->Txt_b1_h, "500");
    ASSERT_FLOAT_EQ(b1_h[2], 500.0f);
    ASSERT_FLOAT_EQ(b1_h[1], 300.0f);
    form->Opt_feltnr_prop[0]->Set_value(true);
    EXPECT_EQ(form->Txt_b1_h->text(), "300.0");
    form->Opt_feltnr_prop[1]->Set_value(true);
    EXPECT_EQ(form->Txt_b1_h->text(), "500.0");

    // "Ja" with span 2 chosen: span 1 takes span 2's section.
    form->Opttverrsnitt[0]->Set_value(true);
    EXPECT_TRUE(same_all_h);
    EXPECT_FLOAT_EQ(b1_h[1], 500.0f);
    EXPECT_FLOAT_EQ(b2_h[1], 200.0f);
    EXPECT_FLOAT_EQ(b1_h[3], 300.0f);  // not a span of this beam
    EXPECT_FALSE(form->Opt_feltnr_prop[0]->isEnabled());
    EXPECT_FALSE(form->Opt_feltnr_prop[1]->isEnabled());
    EXPECT_NEAR(wyy_span[1], wyy_span[2], 1.0);
    EXPECT_TRUE(Results_shown());

    // "Nei" again: the selector is free and the copied values stay.
    form->Opttverrsnitt[1]->Set_value(true);
    EXPECT_TRUE(form->Opt_feltnr_prop[0]->isEnabled());
    EXPECT_FLOAT_EQ(b1_h[1], 500.0f);
}

TEST_F(Section_panel, OneSpanDisablesTheSelectorAndForcesOneSection) {
    form->Opttverrsnitt[1]->Set_value(true);  // H: a section per span
    form->sstab_fratverrsnittstype->Set_tab(0);
    form->Opttverrsnitt[1]->Set_value(true);  // rectangle too
    form->sstab_fratverrsnittstype->Set_tab(3);
    Optfelt_Click(*form, 0);
    ASSERT_EQ(nspans, 1);
    EXPECT_TRUE(same_all_h);
    EXPECT_TRUE(form->Opttverrsnitt[0]->isChecked());
    EXPECT_FALSE(form->Opttverrsnitt[1]->isEnabled());
    EXPECT_FALSE(form->Opt_feltnr_prop[0]->isEnabled());
    for (int k = 1; k < 5; ++k) EXPECT_TRUE(form->Opt_feltnr_prop[static_cast<size_t>(k)]->isHidden()) << k;

    // A type whose own choice was "Nei" gets one section too.
    form->sstab_fratverrsnittstype->Set_tab(0);
    EXPECT_TRUE(same_all_firk);
    EXPECT_TRUE(form->Opttverrsnitt[0]->isChecked());
    EXPECT_FALSE(form->Opt_feltnr_prop[0]->isEnabled());
}

// "Nei" after a project is opened: open exactly when the opened beam has
// more than one span, whatever the project chose and whatever the beam had
// before, so that the user can go back to a section per span.
TEST_F(Section_panel, AfterAnOpenNoIsEnabledExactlyWhenTheBeamHasMoreThanOneSpan) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto file = [&](const char* name) { return QDir(folder.path()).filePath(name).toStdString(); };
    Optfelt_Click(*form, 2);
    ASSERT_EQ(nspans, 3);
    messages->messages.clear();  // the third span wants its length
    Type_and_leave(form->Txtfelt[2], "5");
    ASSERT_TRUE(Texts().empty()) << Texts().front();
    form->Opttverrsnitt[1]->click();  // the I-section: a section per span
    ASSERT_FALSE(same_all_h);
    ASSERT_TRUE(Save_project_file(file("per_span.vxc"), true));
    form->Opttverrsnitt[0]->click();
    ASSERT_TRUE(same_all_h);
    ASSERT_TRUE(Save_project_file(file("same.vxc"), true));
    Optfelt_Click(*form, 0);
    ASSERT_TRUE(Save_project_file(file("one_span.vxc"), true));

    struct Case {
        const char* file;
        bool same;
    };
    for (const Case c : {Case{"per_span.vxc", false}, Case{"same.vxc", true}}) {
        SCOPED_TRACE(c.file);
        Optfelt_Click(*form, 0);
        ASSERT_FALSE(form->Opttverrsnitt[1]->isEnabled()) << "one span, one section";
        messages->messages.clear();
        ASSERT_TRUE(Read_project_file(file(c.file)));
        Settle();
        EXPECT_TRUE(Texts().empty()) << Texts().front();
        ASSERT_EQ(nspans, 3);
        EXPECT_EQ(same_all_h, c.same);
        EXPECT_EQ(form->Opttverrsnitt[0]->isChecked(), c.same);
        EXPECT_EQ(form->Opttverrsnitt[1]->isChecked(), !c.same);
        EXPECT_TRUE(form->Opttverrsnitt[0]->isEnabled());
        EXPECT_TRUE(form->Opttverrsnitt[1]->isEnabled());
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(form->Opt_feltnr_prop[k]->isEnabled(), !c.same) << k;
        // Either choice, and back, by the user's clicks.
        form->Opttverrsnitt[0]->click();
        EXPECT_TRUE(same_all_h);
        form->Opttverrsnitt[1]->click();
        EXPECT_FALSE(same_all_h);
        EXPECT_TRUE(form->Opt_feltnr_prop[1]->isEnabled());
    }
    // A one-span project opened over three spans closes "Nei".
    ASSERT_TRUE(Read_project_file(file("one_span.vxc")));
    Settle();
    ASSERT_EQ(nspans, 1);
    EXPECT_TRUE(form->Opttverrsnitt[0]->isChecked());
    EXPECT_FALSE(form->Opttverrsnitt[1]->isEnabled());
}

TEST_F(Section_panel, ATabWhoseTypeHasAZeroDimensionIsNotAnalysed) {
    b1_firk[2] = 0.0f;
    form->sstab_fratverrsnittstype->Set_tab(0);
    EXPECT_TRUE(section_error);
    EXPECT_FALSE(Results_shown());
    // The user is told which box and why; the box shows the section of span 1.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], same_all_firk ? "b value is missing or 0 mm " : "Span 2: b value is missing or 0 mm ");
    EXPECT_EQ(form->Txt_b1_firk->Back_colour(), QColor(0, 255, 0));
}

TEST_F(Section_panel, EnterMovesToTheNextBoxOfThePanel) {
    using F = frmMain;
    // Table: every box with the control its Enter goes to.
    struct Expected {
        int tab;
        Text_box* box;
        QWidget* next;
    };
    F& f = *form;
    const std::vector<Expected> expected = {
        {0, f.Txt_b1_firk, f.Txt_h_firk},
        {0, f.Txt_h_firk, f.txtprosjekt},
        {1, f.Txt_d_tube, f.Txt_t_tube},
        {1, f.Txt_t_tube, f.txtprosjekt},
        {2, f.Txt_b1_te, f.Txt_h_te},
        {2, f.Txt_h_te, f.Txt_tf_te},
        {2, f.Txt_tf_te, f.Txt_tw_te},
        {2, f.Txt_tw_te, f.txtprosjekt},
        {3, f.Txt_b2_h, f.Txt_h_h},
        {3, f.Txt_h_h, f.Txt_tf1_h},
        {3, f.Txt_tf1_h, f.Txt_tf2_h},
        {3, f.Txt_tf2_h, f.Txt_tw_h},
        {3, f.Txt_tw_h, f.txtprosjekt},
        {4, f.Txt_b1_box, f.Txt_b2_box},
        {4, f.Txt_b2_box, f.Txt_h_box},
        {4, f.Txt_h_box, f.Txt_tf1_box},
        {4, f.Txt_tf1_box, f.Txt_tf2_box},
        {4, f.Txt_tf2_box, f.Txt_tw_box},
        {4, f.Txt_tw_box, f.txtprosjekt},
        {5, f.Txt_iyy_generell, f.Txt_wyy_generell},
        {5, f.Txt_wyy_generell, f.Txt_azz_generell},
        {5, f.Txt_azz_generell, f.Txt_a_generell},
        {5, f.Txt_a_generell, f.txtprosjekt},
        {3, f.Txt_emod, f.Picmat},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.box->objectName().toStdString());
        form->sstab_fratverrsnittstype->Set_tab(e.tab);
        Enter(e.box);
        Key(e.box, Qt::Key_Return, "\r");
        Settle();
        EXPECT_EQ(Focused(), e.next);
        EXPECT_EQ(e.box->Back_colour(), panel_white);
        EXPECT_TRUE(Texts().empty());
    }
}

TEST_F(Section_panel, EnterInTheLastBoxChecksAndAnalysesOnce) {
    Type(form->Txt_tw_h, "14");
    services_.results_drawn = 0;
    Key(form->Txt_tw_h, Qt::Key_Return, "\r");
    Settle();
    EXPECT_EQ(Focused(), form->txtprosjekt);
    EXPECT_FLOAT_EQ(tw_h[1], 14.0f);
    EXPECT_EQ(form->Txt_tw_h->text(), "14.0");
    EXPECT_EQ(form->Txt_tw_h->Back_colour(), panel_white);
    EXPECT_EQ(services_.results_drawn, 1);
}

TEST_F(Section_panel, TheTopFlangeWidthMovesOnWithSpaceNotEnter) {
    Enter(form->Txt_b1_h);
    Key(form->Txt_b1_h, Qt::Key_Return, "\r");
    Settle();
    EXPECT_EQ(Focused(), form->Txt_b1_h);
    Key(form->Txt_b1_h, Qt::Key_Space, " ");
    Settle();
    EXPECT_EQ(Focused(), form->Txt_b2_h);
    EXPECT_EQ(form->Txt_b1_h->text(), "300.0");  // no blank typed into it
}

TEST_F(Section_panel, ABoxTurnsGreenWithItsTextSelectedButNotWhileLoading) {
    Enter(form->Txt_h_h);
    EXPECT_EQ(form->Txt_h_h->Back_colour(), panel_green);
    EXPECT_EQ(form->Txt_h_h->selectedText(), "600.0");
    Leave();
    EXPECT_EQ(form->Txt_h_h->Back_colour(), panel_white);

    // While the program fills the window, focus moves change nothing.
    data_loading = true;
    Enter(form->Txt_tw_h);
    EXPECT_EQ(form->Txt_tw_h->Back_colour(), panel_white);
    form->Txt_tw_h->selectAll();
    Key(form->Txt_tw_h, Qt::Key_unknown, "9");
    Leave();
    EXPECT_FLOAT_EQ(tw_h[1], 12.0f);
    EXPECT_TRUE(Texts().empty());
    data_loading = false;
}

TEST_F(Section_panel, TheSelectorsDoNothingWhileLoading) {
    data_loading = true;
    form->sstab_fratverrsnittstype->Set_tab(0);
    form->Opttverrsnitt[1]->Set_value(true);
    form->Opt_feltnr_prop[1]->Set_value(true);
    data_loading = false;
    EXPECT_EQ(section_type, "H       ");
    EXPECT_TRUE(same_all_h);
    EXPECT_EQ(cur_span, 1);
    EXPECT_TRUE(form->Pic_h_tot->isVisible());
    EXPECT_FALSE(form->Pic_firk_tot->isVisible());
}

}  // namespace
