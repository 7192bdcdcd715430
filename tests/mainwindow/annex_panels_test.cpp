// The panels of the national annex: which frames and buttons show, the
// captions of the design-situation options and their place in their frame.
#include <cmath>

#include "main_window_fixture.h"
#include "mainwindow/annex_panels.h"

namespace {

// Runs the seven annex procedures on a real main window and compares what they leave on screen
// with one expected row per annex. The parameterised test pairs each annex with each possible
// predecessor, so a panel that a procedure forgets to hide or show turns up as a leftover.
// Expect_panels does the comparing. The plain tests after it cover one named transition, a frame
// of another width and the overloads without a window argument.
struct Annex_case {
    const char* annex;
    void (*procedure)(frmMain&);
    const char* option_a;
    const char* option_b;
    // 77.76 is 0.05 x 1555.2 and 466.56 is 0.3 x 1555.2, so only "Use" has the larger factor.
    double left;  // twips: the factor times the frame width 0.225 x 6912 = 1555.2
    // Expected visibility: class_nor stands for Fra_class_nor, class_sdf for Fra_sik_class and
    // combination_info for Cmd_610a_b, while language covers the frame and both language buttons,
    // which must change together.
    bool psi0, class_nor, class_sdf, combination_info, language;
};

const Annex_case annex_cases[] = {
    {"Euc", &Show_annex_controls_ec, "6.10a", "6.10b", 77.76, true, false, false, true, false},
    {"Nor", &Show_annex_controls_nor, "6.10a", "6.10b", 77.76, true, true, false, true, true},
    {"Swe", &Show_annex_controls_swe, "6.10a", "6.10b", 77.76, true, false, true, true, false},
    {"Fin", &Show_annex_controls_fin, "6.10a", "6.10b", 77.76, true, false, true, true, false},
    {"Den", &Show_annex_controls_den, "6.10a", "6.10b", 77.76, true, false, true, true, false},
    {"Uk ", &Show_annex_controls_uk, "6.10a", "6.10b", 77.76, true, false, false, true, false},
    {"Use", &Show_annex_controls_user, "a", "b", 466.56, false, false, false, false, false},
};

class Annex_panels : public Main_window_test, public ::testing::WithParamInterface<Annex_case> {
protected:
    void Expect_panels(const Annex_case& c) {
        EXPECT_EQ(form->Text("Opt_610a", -1), c.option_a);
        EXPECT_EQ(form->Text("Opt_610b", -1), c.option_b);
        EXPECT_NEAR(form->Twips("Opt_610a").left, c.left, 1e-9);
        EXPECT_NEAR(form->Twips("Opt_610b").left, c.left, 1e-9);
        // The widget sits on whole pixels at 15 twips each, so 77.76 twips is 5.184 pixels and
        // needs a tolerance; the stored twips above are held to 1e-9.
        EXPECT_NEAR(form->Opt_610a->x(), c.left / 15, 1.0);
        // isHidden() reports the widget's own flag, whereas isVisible() would also depend on its
        // parents being shown.
        EXPECT_EQ(!form->Fra_psi0->isHidden(), c.psi0);
        EXPECT_EQ(!form->Fra_class_nor->isHidden(), c.class_nor);
        EXPECT_EQ(!form->Fra_sik_class->isHidden(), c.class_sdf);
        EXPECT_EQ(!form->Cmd_610a_b->isHidden(), c.combination_info);
        EXPECT_EQ(!form->Fra_language->isHidden(), c.language);
        EXPECT_EQ(!form->Cmd_eng->isHidden(), c.language);
        EXPECT_EQ(!form->Cmd_nor->isHidden(), c.language);
    }
};

TEST_P(Annex_panels, ShowTheAnnexsPanelsFromAnyEarlierState) {
    const Annex_case& c = GetParam();
    // From the panels of every annex, including its own.
    for (const Annex_case& before : annex_cases) {
        SCOPED_TRACE(std::string("after ") + before.annex);
        // The window is not rebuilt between rounds, so both calls work on whatever the previous
        // round left.
        before.procedure(*form);
        c.procedure(*form);
        Expect_panels(c);
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, Annex_panels, ::testing::ValuesIn(annex_cases), [](const auto& info) {
    std::string name = info.param.annex;
    // GoogleTest accepts no spaces in a parameter name, so the padded annex code "Uk " loses its
    // blank here.
    return name == "Uk " ? std::string("Uk") : name;
});

TEST_F(Main_window_test, FromNorwayToRecommendedValuesTheLanguageAndClassGoThePsi0Stays) {
    Show_annex_controls_nor(*form);
    Show_annex_controls_ec(*form);
    EXPECT_TRUE(form->Fra_language->isHidden());
    EXPECT_TRUE(form->Cmd_eng->isHidden());
    EXPECT_TRUE(form->Cmd_nor->isHidden());
    EXPECT_TRUE(form->Fra_class_nor->isHidden());
    EXPECT_FALSE(form->Fra_psi0->isHidden());
    EXPECT_FALSE(form->Cmd_610a_b->isHidden());
}

TEST_F(Main_window_test, OptionsStandAtTheFactorOfTheirFramesWidth) {
    // A frame 2000 twips wide: 100 for every annex but "Use", 600 for "Use".
    form->Place(form->Fra_loadcomb_a_b, std::nan(""), std::nan(""), 2000, std::nan(""));
    // The left edge is worked out from the frame's width at the time of the call, so the resize
    // has to come first: 0.05 x 2000 = 100, and 0.3 x 2000 = 600 for "Use".
    Show_annex_controls_swe(*form);
    EXPECT_DOUBLE_EQ(form->Twips("Opt_610a").left, 100);
    EXPECT_DOUBLE_EQ(form->Twips("Opt_610b").left, 100);
    Show_annex_controls_user(*form);
    EXPECT_DOUBLE_EQ(form->Twips("Opt_610a").left, 600);
    EXPECT_DOUBLE_EQ(form->Twips("Opt_610b").left, 600);
}

TEST_F(Main_window_test, AnnexPanelsWithoutArgumentWorkOnTheMainWindowThatExists) {
    Show_annex_controls_nor();
    EXPECT_FALSE(form->Fra_language->isHidden());
    Show_annex_controls_user();
    EXPECT_TRUE(form->Fra_psi0->isHidden());
    EXPECT_EQ(form->Text("Opt_610a", -1), "a");
}

}  // namespace
