// Stresses from the envelopes: sigma = |M| 1e6 / Wyy and tau = |V| 1e3 / Azz,
// the largest per span with its force and position, and the stress table as
// the main window shows it.

#include <gtest/gtest.h>

#include <string>

#include "analysis/data_model.h"
#include "analysis/stresses.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// One span of 5 m with five points. Each test fills only the envelopes it needs; the rest are left
// as the reset sets them.
class Stresses : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        nspans = 1;
        nxtot_s[1] = 5;
        // Point order of a span: start, end, then the interior points.
        const float x[] = {0.0f, 0.0f, 5.0f, 1.0f, 2.5f, 4.0f};
        // Slot 2 is the span end at 5.0 m, so the slots are not in order of position. Slot 0 is
        // unused, here and in the envelopes.
        for (int i = 1; i <= 5; ++i) xl_s[1][i] = x[i];
        // With the factor 1e6 from kNm to Nmm, 60 kNm gives 60e6 / 2.4e6 = 25 N/mm2. For shear, 6
        // kN gives 6e3 / 6000 = 1 N/mm2.
        wyy_span[1] = 2.4e6f;
        azz_span[1] = 6000.0f;
    }
    // Label rows count from 0 and spans from 1, so the default index 0 is span 1.
    std::string label(const char* name, int index = 0) const { return fakes.form.text(name, index); }
    Scoped_fakes fakes;
};

TEST_F(Stresses, LargestBendingStressWithItsMomentAndPosition) {
    // The leading 0 is the unused slot, so 150 lands in slot 4, the point at 2.5 m.
    env_m_max[1] = {0, 0, 0, 60, 150, 90};  // 150 kNm at 2.5 m
    Show_span_stresses();

    EXPECT_FLOAT_EQ(sigma_max[1], 62.5f);  // 150e6 / 2.4e6
    EXPECT_FLOAT_EQ(mom_max[1], 150.0f);
    EXPECT_FLOAT_EQ(sigmax_max[1], 2.5f);
    EXPECT_FLOAT_EQ(sigma_max_pt[1][3], 25.0f);  // 60 kNm at 1.0 m
    // Forces and stresses show one decimal, positions two, each followed by a blank that belongs
    // to the text.
    EXPECT_EQ(label("Lblmom_max"), "150.0 ");
    EXPECT_EQ(label("Lblsigma_max"), "62.5 ");
    EXPECT_EQ(label("Lblsigmax_max"), "2.50 ");
    EXPECT_EQ(label("Lblbj"), "1");
}

TEST_F(Stresses, NoHoggingShowsZeros) {
    env_m_max[1] = {0, 0, 0, 60, 150, 90};  // env_m_min stays 0 everywhere
    Show_span_stresses();
    EXPECT_EQ(sigma_min[1], 0.0f);
    EXPECT_EQ(label("Lblmom_min"), "0.0 ");
    EXPECT_EQ(label("Lblsigma_min"), "0.0 ");
    EXPECT_EQ(label("Lblsigmax_min"), "0.00 ");
}

TEST_F(Stresses, MinimumEnvelopeKeepsItsSignedMoment) {
    env_m_min[1] = {0, 0, -48, -12, -24, 0};  // largest magnitude at the span end
    Show_span_stresses();
    EXPECT_FLOAT_EQ(sigma_min[1], 20.0f);  // 48e6 / 2.4e6
    // The stress comes from the magnitude, but the moment beside it keeps its sign.
    EXPECT_FLOAT_EQ(mom_min[1], -48.0f);
    EXPECT_EQ(label("Lblmom_min"), "-48.0 ");
    EXPECT_EQ(label("Lblsigmax_min"), "5.00 ");
}

TEST_F(Stresses, EarlierPointWinsATie) {
    // Slots 3 and 5 give the same stress, so only a strictly larger value may replace the one
    // found first.
    env_m_max[1] = {0, 0, 0, 120, 0, 120};  // equal at 1.0 m and 4.0 m
    Show_span_stresses();
    EXPECT_FLOAT_EQ(sigmax_max[1], 1.0f);
}

TEST_F(Stresses, GoverningShearIsTheLargerEnvelope) {
    env_v_max[1] = {0, 12, 0, 6, 0, 0};
    // 30e3 / 6000 = 5 exceeds the 2 of the maximum envelope, so shear, tau and taux all come from
    // this one. The value 5 in taux is the position in metres and only happens to equal the
    // stress.
    env_v_min[1] = {0, 0, -30, 0, -3, 0};  // 30 kN at the span end
    Show_span_stresses();
    EXPECT_FLOAT_EQ(tau_vmax[1], 2.0f);  // 12e3 / 6000
    EXPECT_FLOAT_EQ(tau_vmin[1], 5.0f);
    EXPECT_FLOAT_EQ(shear[1], -30.0f);
    EXPECT_FLOAT_EQ(tau[1], 5.0f);
    EXPECT_FLOAT_EQ(taux[1], 5.0f);
    EXPECT_EQ(label("Lblshear"), "-30.0 ");
    EXPECT_EQ(label("Lbltau"), "5.0 ");
    EXPECT_EQ(label("Lbltaux"), "5.00 ");
}

TEST_F(Stresses, EqualShearStressesShowTheMaximumEnvelope) {
    // Both envelopes give 18e3 / 6000 = 3. The position shows which one was chosen: 0 m for the
    // maximum, 5 m for the minimum.
    env_v_max[1] = {0, 18, 0, 0, 0, 0};
    env_v_min[1] = {0, 0, -18, 0, 0, 0};
    Show_span_stresses();
    EXPECT_FLOAT_EQ(shear[1], 18.0f);
    EXPECT_FLOAT_EQ(taux[1], 0.0f);
    EXPECT_EQ(label("Lblshear"), "18.0 ");
    EXPECT_EQ(label("Lbltaux"), "0.00 ");
}

TEST_F(Stresses, MissingSectionValuesEmptyTheirLabels) {
    struct Case {
        float wyy, azz;
        // The expected outcome: whether the span number, the bending labels and the shear labels
        // are filled.
        bool number, bending, shear_shown;
    } cases[] = {
        {5e-7f, 5000.0f, true, false, true},  // general section with a tiny Wyy
        {2.4e6f, 5e-6f, true, true, false},   // shear area between 1e-6 and 1e-5
        {5e-7f, 5e-7f, false, false, false},  // nothing of the section
    };
    for (const Case& c : cases) {
        // Removes the labels of the previous case, so a filled label must come from this call.
        fakes.form.texts.clear();
        wyy_span[1] = c.wyy;
        azz_span[1] = c.azz;
        env_m_max[1] = {0, 0, 0, 60, 150, 90};
        env_v_max[1] = {0, 12, 0, 6, 0, 0};
        Show_span_stresses();
        // The span number appears as soon as either section value is usable.
        EXPECT_EQ(label("Lblbj") == "1", c.number) << c.wyy << " " << c.azz;
        EXPECT_EQ(label("Lblsigma_max").empty(), !c.bending) << c.wyy;
        // With a usable Wyy this label reads "0.0 " even though the minimum envelope is zero, so
        // an empty label means a missing section value, not a zero result.
        EXPECT_EQ(label("Lblmom_min").empty(), !c.bending) << c.wyy;
        EXPECT_EQ(label("Lbltau").empty(), !c.shear_shown) << c.azz;
        EXPECT_EQ(label("Lblshear").empty(), !c.shear_shown) << c.azz;
        if (!c.bending) {
            EXPECT_EQ(sigma_max[1], 0.0f);
        }
        // The first case leaves tau at 12e3 / 5000 = 2.4, so the second shows that the stored
        // result is reset along with its label.
        if (!c.shear_shown) {
            EXPECT_EQ(tau[1], 0.0f);
        }
    }
}

TEST_F(Stresses, RowsBeyondTheSpanCountStayEmpty) {
    // Row 3 belongs to span 4 and row 4 to span 5, both beyond the single span. The old texts and
    // the old stress must go.
    fakes.form.Set_text("Lblsigma_max", 3, "9.9 ");
    fakes.form.Set_text("Lblbj", 4, "5");
    sigma_max[4] = 99.0f;
    Show_span_stresses();
    EXPECT_EQ(label("Lblsigma_max", 3), "");
    EXPECT_EQ(label("Lblbj", 4), "");
    EXPECT_EQ(sigma_max[4], 0.0f);
}

TEST_F(Stresses, ClearingEmptiesEveryLabelOfEverySpan) {
    const char* names[] = {"Lblbj",        "Lblmom_min",    "Lblsigma_min", "Lblsigmax_min", "Lblmom_max",
                           "Lblsigma_max", "Lblsigmax_max", "Lblshear",     "Lbltau",        "Lbltaux"};
    for (const char* n : names)
        for (int i = 0; i <= 4; ++i) fakes.form.Set_text(n, i, "x");
    Clear_stress_labels();
    for (const char* n : names)
        for (int i = 0; i <= 4; ++i) EXPECT_EQ(label(n, i), "") << n << i;
}

}  // namespace
