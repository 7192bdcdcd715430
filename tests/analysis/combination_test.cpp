// Folding a load case into the combined results: which factor each result
// takes, G replacing and Q1/Q2 adding, the moment's sign turned to hogging
// positive, and the reactions summed for every group.
#include <gtest/gtest.h>

#include <string>

#include "analysis/combination.h"
#include "analysis/data_model.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// Distinct factors, so that a wrong pick shows.
void Distinct_factors() {
    lf = {1.01f, 1.35f, 1.1475f, 1.02f, 1.05f, 1.5f, 0.7f, 1.06f, 1.07f};
    user_lf.lfE_bruk_a = 2.1f;
    user_lf.lfE_bruk_b = 2.2f;
    user_lf.lfE_brudd_a = 2.3f;
    user_lf.lfE_brudd_b = 2.4f;
    user_lf.lfN_bruk_a = 3.1f;
    user_lf.lfN_bruk_b = 3.2f;
    user_lf.lfN_brudd_a = 3.3f;
    user_lf.lfN_brudd_b = 3.4f;
    user_lf.lfN_2_bruk_a = 4.1f;
    user_lf.lfN_2_bruk_b = 4.2f;
    user_lf.lfN_2_brudd_a = 4.3f;
    user_lf.lfN_2_brudd_b = 4.4f;
}

class Combination : public ::testing::Test {
protected:
    static constexpr float V = 2.0f, M = -4.0f, D = -3.0f, RV = 5.0f, RM = -6.0f;
    static constexpr float before = 100.0f;

    void SetUp() override {
        reset_data_model();
        Distinct_factors();
        defl_comb_1 = true;
        nspans = 1;
        nxtot_s[1] = max_points;  // the largest point set: every point combined
        nsup = 2;
        for (int p = 1; p <= max_points; ++p) {
            vm_total[1][2 * p - 1] = V;
            vm_total[1][2 * p] = M;
            defl_total[1][p] = D;
        }
        reaction_v.fill(RV);
        reaction_m.fill(RM);
        for (int p = 1; p <= max_points; ++p) comb_v[1][p] = comb_m[1][p] = comb_defl[1][p] = before;
        comb_reaction_v.fill(before);
        comb_reaction_m.fill(before);
    }

    static void Combine(const std::string& name) {
        Combine_span_results(name, 1);
        if (annex == "Use")
            Combine_reactions_user(name);
        else
            Combine_reactions(name);
    }
};

TEST_F(Combination, FactorOfEveryResultLoadTypeAnnexAndExpression) {
    struct Case {
        const char* annex;
        const char* equation;
        const char* name;
        float deflection, force;
    };
    const Case cases[] = {
        {"Euc", "610a", "Egen", 1.01f, 1.35f},   {"Euc", "610b", "Egen", 1.01f, 1.1475f},
        {"Nor", "610a", "Nytt", 1.02f, 1.05f},   {"Swe", "610b", "Nytt", 1.02f, 1.5f},
        {"Den", "610a", "Nytt_2", 0.7f, 1.06f},  {"Uk ", "610b", "Nytt_2", 0.7f, 1.07f},
        {"Euc", "    ", "Egen", 1.01f, 1.1475f},  // anything but "610a" is 6.10b
        {"Use", "610a", "Egen", 2.1f, 2.3f},     {"Use", "610b", "Egen", 2.2f, 2.4f},
        {"Use", "610a", "Nytt", 3.1f, 3.3f},     {"Use", "610b", "Nytt", 3.2f, 3.4f},
        {"Use", "610a", "Nytt_2", 4.1f, 4.3f},   {"Use", "610b", "Nytt_2", 4.2f, 4.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.annex << " " << c.equation << " " << c.name);
        SetUp();
        annex = c.annex;
        equation = c.equation;
        EXPECT_FLOAT_EQ(Deflection_factor(c.name), c.deflection);
        EXPECT_FLOAT_EQ(Force_factor(c.name), c.force);
        Combine(c.name);
        const bool g = std::string(c.name) == "Egen";
        const float base = g ? 0.0f : before;  // G replaces, Q1 and Q2 add
        for (int p : {1, 2, 100, int{max_points}}) {
            EXPECT_FLOAT_EQ(comb_v[1][p], base + c.force * V);
            EXPECT_FLOAT_EQ(comb_m[1][p], base - c.force * M);  // hogging positive
            EXPECT_FLOAT_EQ(comb_defl[1][p], base + c.deflection * D);
        }
        // Reactions add for every group, G too, and keep their sign.
        EXPECT_FLOAT_EQ(comb_reaction_v[1], before + c.force * RV);
        EXPECT_FLOAT_EQ(comb_reaction_m[2], before + c.force * RM);
        EXPECT_EQ(comb_reaction_v[3], before);  // beyond nsup
    }
}

TEST_F(Combination, UnknownLoadTypeChangesNothing) {
    annex = "Euc";
    for (const char* name : {"egen", "Nytt_3", ""}) {
        Combine(name);
        EXPECT_EQ(comb_v[1][1], before) << name;
        EXPECT_EQ(comb_m[1][1], before) << name;
        EXPECT_EQ(comb_defl[1][1], before) << name;
        EXPECT_EQ(comb_reaction_v[1], before) << name;
    }
}

// The annex deflection combination follows its switch; the user's factors
// always combine the deflection.
TEST_F(Combination, DeflectionSwitch) {
    defl_comb_1 = false;
    annex = "Euc";
    Combine("Egen");
    EXPECT_EQ(comb_defl[1][1], before);
    annex = "Use";
    equation = "610a";
    Combine("Egen");
    EXPECT_FLOAT_EQ(comb_defl[1][1], 2.1f * D);
}

// A real load case: G alone on one span, annex Euc, 6.10a.
TEST(Combination_of_analysis, PermanentLoadOnOneSpanEuc610a) {
    Scoped_fakes fakes;
    reset_data_model();
    Clear_all_load_rows();
    ASSERT_TRUE(Set_beam({5.0f}, "R", "R"));
    antE_j = 1;
    feltE_j[1] = 1;
    qE_j[1] = 10.0f;
    annex = "Euc";
    equation = "610a";
    psi0_index_q1 = psi0_index_q2 = 5;
    Set_load_factors();
    defl_comb_1 = true;
    Clear_combination_results();
    Analyse_g_load_case();
    Combine_span_results("Egen", 1);
    Combine_reactions("Egen");
    const int mid = Nearest_point(1, 2.5);
    // Simply supported: M = qL^2/8 sagging, positive in the load case and
    // -1.35 qL^2/8 once combined (hogging positive); V(0) = qL/2; the reaction
    // keeps its sign (upward positive).
    EXPECT_NEAR(vm_total[1][2 * mid], 31.25, 1e-3);
    EXPECT_NEAR(comb_m[1][mid], -1.35 * 31.25, 1e-3);
    EXPECT_NEAR(comb_v[1][1], 1.35 * 25.0, 1e-3);
    EXPECT_NEAR(comb_reaction_v[1], 1.35 * 25.0, 1e-3);
    // Deflection with the serviceability factor 1.0: -5 q L^4 / (384 E I) in mm.
    EXPECT_NEAR(comb_defl[1][mid], -5.0 * 10 * 625 / (384 * 21000.0) * 1000, 1e-3);
    equation = "610b";
    Combine_span_results("Egen", 1);
    EXPECT_NEAR(comb_defl[1][mid], -3.875, 1e-3);  // whatever the expression
    EXPECT_NEAR(comb_m[1][mid], -1.1475 * 31.25, 1e-3);
}

}  // namespace
