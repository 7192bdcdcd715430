// Envelopes over the load arrangements, checked against continuous-beam
// values worked out by hand (three-moment equation), and the update and split
// rules on their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/data_model.h"
#include "analysis/envelopes.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "analysis/record_files.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

constexpr float q = 10.0f;   // kN/m
constexpr float L = 5.0f;    // m
constexpr double qL = 50.0;  // kN
constexpr double qL2 = 250.0;

class Envelopes_beam : public ::testing::Test {
protected:
    Scoped_fakes fakes;

    void SetUp() override
    {
        reset_data_model();
        Clear_all_load_rows();
        record_folder.clear();
        defl_comb_1 = true;
        annex = "Euc";
        equation = "610b";
        psi0_index_q1 = 5;
        psi0_index_q2 = 5;
        class_nor = 2;
        class_swe = 3;
        class_fin = 2;
        class_den = 2;
        Set_load_factors();
    }

    // The user factors with every ultimate factor of Q1 1.0.
    static void Q1_factor_one()
    {
        annex = "Use";
        user_lf = {};
        user_lf.lfN_brudd_a = user_lf.lfN_brudd_b = 1.0f;
        user_lf.lfN_bruk_a = user_lf.lfN_bruk_b = 1.0f;
    }

    static void Uniform_q1_on_every_span()
    {
        antN_j = nspans;
        for (int16_t s = 1; s <= nspans; ++s) {
            feltN_j[s] = s;
            qN_j[s] = q;
        }
    }

    static void Uniform_g_on_every_span()
    {
        antE_j = nspans;
        for (int16_t s = 1; s <= nspans; ++s) {
            feltE_j[s] = s;
            qE_j[s] = q;
        }
    }

    static void Run(int mode)
    {
        Clear_load_case_results();
        Clear_combination_results();
        Clear_envelopes();
        if (mode == 1) Calc_total_load_case();
        else Run_load_arrangements();
    }

    static float Lowest(const Point_array<float>& env, int s)
    {
        float low = 0.0f;
        for (int p = 1; p <= nxtot_s[s]; ++p) low = std::min(low, env[s][p]);
        return low;
    }
};

// Q1 alone on two spans in mode 2 (G empty): the pattern loading governs
// both the support and the span.
TEST_F(Envelopes_beam, TwoSpansQ1PatternLoadingWithoutPermanentLoad)
{
    ASSERT_TRUE(Set_beam({L, L}, "R", "R"));
    Uniform_q1_on_every_span();
    ASSERT_FLOAT_EQ(lf.lf_q1_610b, 1.5f);
    Run(2);

    EXPECT_EQ(n_arrangements, 4);
    // Both spans loaded: support hogging 1.5 qL^2/8, positive after the combination.
    EXPECT_NEAR(env_m_max[1][2], 1.5 * qL2 / 8, 1e-3);
    EXPECT_NEAR(env_m_max[2][1], 1.5 * qL2 / 8, 1e-3);
    // One span loaded: R_A = 7/16 qL, sagging 1.5 (7/16)^2 qL^2 / 2 = 35.889 at
    // x = 7/16 L; on the grid the largest is at 2.2 m: 1.5 (21.875 * 2.2 - 5 * 2.2^2).
    const int p22 = Nearest_point(1, 2.2);
    EXPECT_NEAR(env_m_min[1][p22], -35.8875, 2e-3);
    EXPECT_NEAR(Lowest(env_m_min, 1), -35.8875, 2e-3);
    EXPECT_GE(Lowest(env_m_min, 1), -1.5 * (7.0 / 16) * (7.0 / 16) * qL2 / 2 - 1e-3);
    // Reactions upward positive, not negated: R_A max with span 1 alone.
    EXPECT_NEAR(env_reaction_v_max[1], 1.5 * 7.0 / 16 * qL, 1e-3);
    // R_A min with span 2 alone: -qL/16.
    EXPECT_NEAR(env_reaction_v_min[1], -1.5 * qL / 16, 1e-3);
    EXPECT_NEAR(env_reaction_v_max[2], 1.5 * 10.0 / 8 * qL, 1e-3);
}

// Mode 1: Q1 on both spans only, the sign split of one result.
TEST_F(Envelopes_beam, TwoSpansQ1SingleArrangement)
{
    ASSERT_TRUE(Set_beam({L, L}, "R", "R"));
    Uniform_q1_on_every_span();
    Run(1);

    EXPECT_EQ(n_arrangements, 1);
    EXPECT_NEAR(env_m_max[1][2], 1.5 * qL2 / 8, 1e-3);
    // R_A = 3/8 qL; at 1.9 m: 1.5 (18.75 * 1.9 - 5 * 1.9^2) = 26.3625.
    const int p19 = Nearest_point(1, 1.9);
    EXPECT_NEAR(env_m_min[1][p19], -26.3625, 2e-3);
    EXPECT_NEAR(Lowest(env_m_min, 1), -26.3625, 2e-3);
    // A split keeps the other side of each point at 0.
    EXPECT_EQ(env_m_max[1][p19], 0.0f);
    EXPECT_NEAR(env_reaction_v_max[1], 1.5 * 3.0 / 8 * qL, 1e-3);
    EXPECT_EQ(env_reaction_v_min[1], 0.0f);
}

TEST_F(Envelopes_beam, ThreeSpansQ1WithFactorOne)
{
    ASSERT_TRUE(Set_beam({L, L, L}, "R", "R"));
    Uniform_q1_on_every_span();
    Q1_factor_one();
    Run(2);

    EXPECT_EQ(n_arrangements, 8);
    // Spans 1 and 2 loaded: M_B = 7/60 qL^2.
    EXPECT_NEAR(env_m_max[1][2], 7.0 / 60 * qL2, 2e-3);
    EXPECT_NEAR(env_m_max[2][1], 7.0 / 60 * qL2, 2e-3);
    // Span 2 alone: M_B = M_C = qL^2/20, mid-span sagging qL^2/8 - qL^2/20 = 0.075 qL^2.
    const int mid = Nearest_point(2, 2.5);
    EXPECT_NEAR(env_m_min[2][mid], -0.075 * qL2, 2e-3);
    // Inner support with spans 1 and 2: (1/2 + 7/60) + (1/2 + 5/60) = 1.2 qL.
    EXPECT_NEAR(env_reaction_v_max[2], 1.2 * qL, 1e-3);
    EXPECT_NEAR(env_reaction_v_max[3], 1.2 * qL, 1e-3);
    // End support with span 2 alone: -M_B / L = -0.05 qL.
    EXPECT_NEAR(env_reaction_v_min[1], -0.05 * qL, 1e-3);
    EXPECT_NEAR(env_reaction_v_min[4], -0.05 * qL, 1e-3);
}

// G and Q1 10 kN/m on two spans, annex Euc, 6.10b: 1.1475 G + 1.5 Q1.
TEST_F(Envelopes_beam, TwoSpansPermanentAndVariableEuc610b)
{
    ASSERT_TRUE(Set_beam({L, L}, "R", "R"));
    Uniform_g_on_every_span();
    Uniform_q1_on_every_span();
    ASSERT_FLOAT_EQ(lf.lf_g_610b, 1.1475f);
    Run(2);

    const double f = 1.1475 + 1.5;
    EXPECT_NEAR(env_m_max[1][2], f * qL2 / 8, 2e-3);  // 82.734
    EXPECT_NEAR(env_reaction_v_max[2], f * 10.0 / 8 * qL, 2e-3);  // 165.469
    // R_A: 3/8 qL of G with both spans, 7/16 qL of Q1 on span 1 alone.
    EXPECT_NEAR(env_reaction_v_max[1], 1.1475 * 3.0 / 8 * qL + 1.5 * 7.0 / 16 * qL, 2e-3);  // 54.328
    // Every arrangement carries G: the end reaction never turns negative.
    EXPECT_EQ(env_reaction_v_min[1], 0.0f);
}

// ---- the rules on their own ------------------------------------------------

class Envelope_rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_data_model();
        nspans = 1;
        nxtot_s[1] = 3;
        nsup = 2;
        Clear_combination_results();
        Clear_envelopes();
    }
};

TEST_F(Envelope_rules, KeepsLargestPositiveAndMostNegative)
{
    struct Case {
        float first, second, max, min;
    };
    for (const Case c : {Case{5, 8, 8, 0}, Case{8, 5, 8, 0}, Case{-3, -7, 0, -7}, Case{-7, -3, 0, -7},
                         Case{0, 0, 0, 0}, Case{-2, 4, 4, -2}}) {
        Clear_envelopes();
        for (float v : {c.first, c.second}) {
            comb_m[1][1] = v;
            comb_v[1][1] = v;
            comb_defl[1][1] = v;
            comb_reaction_v[1] = v;
            comb_reaction_m[1] = v;
            Envelope_shear_moment(1);
            Envelope_deflection(1);
            Envelope_reactions();
        }
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        for (const auto* pair : {&env_m_max, &env_v_max, &env_defl_max}) EXPECT_EQ((*pair)[1][1], c.max);
        for (const auto* pair : {&env_m_min, &env_v_min, &env_defl_min}) EXPECT_EQ((*pair)[1][1], c.min);
        EXPECT_EQ(env_reaction_v_max[1], c.max);
        EXPECT_EQ(env_reaction_v_min[1], c.min);
        EXPECT_EQ(env_reaction_m_max[1], c.max);
        EXPECT_EQ(env_reaction_m_min[1], c.min);
    }
}

TEST_F(Envelope_rules, SplitPutsEachSignInItsOwnArray)
{
    comb_defl[1][1] = 1.5f;
    comb_defl[1][3] = -0.4f;
    comb_m[1][1] = -2.0f;
    comb_m[1][3] = 6.0f;
    comb_reaction_v[2] = -1.0f;
    Split_deflection_envelope(1);
    Split_force_envelope(1);
    Split_reaction_envelope();
    EXPECT_EQ(env_defl_max[1][1], 1.5f);
    EXPECT_EQ(env_defl_min[1][1], 0.0f);
    EXPECT_EQ(env_defl_max[1][3], 0.0f);
    EXPECT_EQ(env_defl_min[1][3], -0.4f);
    EXPECT_EQ(env_m_min[1][1], -2.0f);
    EXPECT_EQ(env_m_max[1][3], 6.0f);
    EXPECT_EQ(env_reaction_v_min[2], -1.0f);
    EXPECT_EQ(env_reaction_v_max[2], 0.0f);
}

TEST_F(Envelope_rules, OnlyExistingSupportsAndPoints)
{
    // A free end leaves two supports of a two-span beam; whatever lies beyond
    // them, or beyond the span's points, stays out.
    comb_reaction_v[3] = 9.0f;
    comb_m[1][4] = 9.0f;
    Envelope_reactions();
    Envelope_shear_moment(1);
    Split_reaction_envelope();
    EXPECT_EQ(env_reaction_v_max[3], 0.0f);
    EXPECT_EQ(env_m_max[1][4], 0.0f);
}

}  // namespace
