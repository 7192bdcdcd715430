// The option groups of the main window after start-up: material, self
// weight, design situation, combination type and language, each driven
// through its control, with the stresses of the start-up beam on the
// 400 x 600 rectangle worked out by hand: Wyy = 2.4E+07 mm3, inner support
// moment q L^2 / 8 of two 5 m spans.

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "analysis/data_model.h"
#include "mainwindow/options.h"
#include "platform/command_controls.h"
#include "tests/mainwindow/section_fixture.h"

namespace {

constexpr double rectangle_wyy = 2.4e7;  // mm3
constexpr double rectangle_area = 0.24;  // m2

// Bending stress at the inner support, N/mm2, for a uniform q on both spans.
double Support_stress(double q) { return q * 5.0 * 5.0 / 8.0 * 1e6 / rectangle_wyy; }

class Options : public Section_panel_test {
protected:
    void SetUp() override {
        Section_panel_test::SetUp();
        form->sstab_fratverrsnittstype->Set_tab(0);  // the rectangle
        ASSERT_TRUE(Results_shown());
    }
};

TEST_F(Options, AMaterialReplacesTheTypedEModulusAndTheDensity) {
    form->Check_profilvekt->Set_value(true);
    Type_and_leave(form->Txt_emod, "12000");
    ASSERT_DOUBLE_EQ(emod, 12000.0);
    form->Opt_wood->Set_value(true);
    EXPECT_EQ(material_name, "Wood   ");
    EXPECT_DOUBLE_EQ(emod, 11000.0);
    EXPECT_FLOAT_EQ(density, 400.0f);
    EXPECT_EQ(form->Txt_emod->text(), "1.10E+04");
    EXPECT_EQ(form->Txt_dens->text(), "400");

    struct Material {
        Option_button* option;
        const char* name;
        double e;
        float rho;
    };
    for (const Material& m :
         {Material{form->Opt_alu, "Alu    ", 70000.0, 2750.0f}, Material{form->Opt_betong, "Betong ", 23000.0, 2500.0f},
          Material{form->Opt_steel, "Steel  ", 210000.0, 7850.0f}}) {
        m.option->Set_value(true);
        EXPECT_EQ(material_name, m.name);
        EXPECT_DOUBLE_EQ(emod, m.e);
        EXPECT_FLOAT_EQ(density, m.rho);
        EXPECT_TRUE(Results_shown());
    }
}

TEST_F(Options, AMaterialEndsAStandingRefusalOfItsBoxes) {
    decimal_comma = true;
    Type_and_leave(form->Txt_emod, "abc");
    ASSERT_FALSE(Results_shown());
    form->Opt_alu->Set_value(true);
    EXPECT_FALSE(section_input_error);
    EXPECT_DOUBLE_EQ(emod, 70000.0);
    EXPECT_TRUE(Results_shown());
}

TEST_F(Options, TheSelfWeightAddsToThePermanentLoadAndShowsTheDensity) {
    form->Check_profilvekt->Set_value(true);
    EXPECT_TRUE(self_weight_on);
    EXPECT_FALSE(form->Txt_dens->isHidden());
    EXPECT_FALSE(form->Lbl_dens->isHidden());
    EXPECT_EQ(form->Txt_dens->text(), "7850");
    // 7850 kg/m3 * 0.24 m2 / 100 * 0.9806 = 18.47 kN/m added to G = 2.0.
    const double self_weight = 7850.0 * rectangle_area / 100.0 * 0.9806;
    EXPECT_NEAR(sigma_max[1], Support_stress(1.35 * (2.0 + self_weight) + 1.05 * 4.0), 1e-3);

    form->Check_profilvekt->Set_value(false);
    EXPECT_FALSE(self_weight_on);
    EXPECT_TRUE(form->Txt_dens->isHidden());
    EXPECT_TRUE(form->Lbl_dens->isHidden());
    EXPECT_NEAR(sigma_max[1], Support_stress(1.35 * 2.0 + 1.05 * 4.0), 1e-4);
}

TEST_F(Options, ARefusedDensityNoLongerBlocksOnceTheSelfWeightIsOff) {
    form->Check_profilvekt->Set_value(true);
    Type_and_leave(form->Txt_dens, "50");
    ASSERT_FALSE(Results_shown());
    form->Check_profilvekt->Set_value(false);
    EXPECT_FALSE(section_input_error);
    EXPECT_TRUE(Results_shown());
}

TEST_F(Options, TheDesignSituationAndTheCombinationTypeAreTakenOver) {
    form->Opt_610b->Set_value(true);
    EXPECT_EQ(equation, "610b");
    // 6.10b: 0.85 * 1.35 G + 1.5 Q1.
    EXPECT_NEAR(sigma_max[1], Support_stress(1.1475 * 2.0 + 1.5 * 4.0), 1e-4);
    form->Opt_610a->Set_value(true);
    EXPECT_EQ(equation, "610a");
    EXPECT_NEAR(sigma_max[1], Support_stress(1.35 * 2.0 + 1.05 * 4.0), 1e-4);

    form->Cmd_loadcomb2->setEnabled(false);
    form->Opt_loadcomb2->Set_value(true);
    EXPECT_EQ(load_mode, 2);
    EXPECT_TRUE(form->Cmd_loadcomb2->isEnabled());
    // Both spans loaded governs the hogging moment at the inner support.
    EXPECT_NEAR(sigma_max[1], Support_stress(1.35 * 2.0 + 1.05 * 4.0), 1e-4);
    form->Opt_loadcomb1->Set_value(true);
    EXPECT_EQ(load_mode, 1);
}

TEST_F(Options, TheLanguageButtonsRecaptionThePanels) {
    form->Cmd_nor->click();
    EXPECT_EQ(lang, "Nor");
    EXPECT_EQ(form->Opttverrsnitt[0]->text(), "Ja");
    EXPECT_EQ(form->Check_profilvekt->text(), "Egenvekt inkludert");
    EXPECT_TRUE(Results_shown());
    form->Cmd_eng->click();
    EXPECT_EQ(lang, "Eng");
    EXPECT_EQ(form->Opttverrsnitt[0]->text(), "Yes");
}

TEST_F(Options, NothingChangesWhileLoading) {
    data_loading = true;
    form->Opt_wood->Set_value(true);
    form->Opt_610b->Set_value(true);
    form->Check_profilvekt->Set_value(true);
    data_loading = false;
    EXPECT_DOUBLE_EQ(emod, 210000.0);
    EXPECT_EQ(equation, "610a");
    EXPECT_FALSE(self_weight_on);
}

}  // namespace
