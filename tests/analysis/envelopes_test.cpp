// Envelopes over the load arrangements, checked against continuous-beam
// values worked out by hand (three-moment equation), and the update and split
// rules on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/envelopes.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "analysis/record_files.h"
#include "common/format.h"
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

    void SetUp() override {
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
    static void Q1_factor_one() {
        annex = "Use";
        user_lf = {};
        user_lf.lfN_brudd_a = user_lf.lfN_brudd_b = 1.0f;
        user_lf.lfN_bruk_a = user_lf.lfN_bruk_b = 1.0f;
    }

    static void Uniform_q1_on_every_span() {
        antN_j = nspans;
        for (int16_t s = 1; s <= nspans; ++s) {
            feltN_j[s] = s;
            qN_j[s] = q;
        }
    }

    static void Uniform_g_on_every_span() {
        antE_j = nspans;
        for (int16_t s = 1; s <= nspans; ++s) {
            feltE_j[s] = s;
            qE_j[s] = q;
        }
    }

    static void Run(int mode) {
        Clear_load_case_results();
        Clear_combination_results();
        Clear_envelopes();
        if (mode == 1)
            Calc_total_load_case();
        else
            Run_load_arrangements();
    }

    static float Lowest(const Point_array<float>& env, int s) {
        float low = 0.0f;
        for (int p = 1; p <= nxtot_s[s]; ++p) low = std::min(low, env[s][p]);
        return low;
    }
};

// Q1 alone on two spans in mode 2 (G empty): the pattern loading governs
// both the support and the span.
TEST_F(Envelopes_beam, TwoSpansQ1PatternLoadingWithoutPermanentLoad) {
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
TEST_F(Envelopes_beam, TwoSpansQ1SingleArrangement) {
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

TEST_F(Envelopes_beam, ThreeSpansQ1WithFactorOne) {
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
TEST_F(Envelopes_beam, TwoSpansPermanentAndVariableEuc610b) {
    ASSERT_TRUE(Set_beam({L, L}, "R", "R"));
    Uniform_g_on_every_span();
    Uniform_q1_on_every_span();
    ASSERT_FLOAT_EQ(lf.lf_g_610b, 1.1475f);
    Run(2);

    const double f = 1.1475 + 1.5;
    EXPECT_NEAR(env_m_max[1][2], f * qL2 / 8, 2e-3);              // 82.734
    EXPECT_NEAR(env_reaction_v_max[2], f * 10.0 / 8 * qL, 2e-3);  // 165.469
    // R_A: 3/8 qL of G with both spans, 7/16 qL of Q1 on span 1 alone.
    EXPECT_NEAR(env_reaction_v_max[1], 1.1475 * 3.0 / 8 * qL + 1.5 * 7.0 / 16 * qL, 2e-3);  // 54.328
    // Every arrangement carries G: the end reaction never turns negative.
    EXPECT_EQ(env_reaction_v_min[1], 0.0f);
}

// ---- every arrangement also without Q2 --------------------------------------
// Equal spans on rollers under uniform loads per span, worked out by
// superposition of the single-span cases of the three-moment equation, then
// combined over the arrangements as G, G + Q2, G + Q2 + Q1 and G + Q1: the
// envelopes must hold the worst of all four at every point and support.

struct Uniform_beam_case {
    const char* name;
    int spans;
    std::vector<double> g, q1, q2;  // kN/m per span, downward positive
};

// Support moments (sagging positive) of equal spans under w on each span:
// two spans, load on one span: M_B = -wL^2/16; three spans, load on span 1:
// M_B = -wL^2/15, M_C = +wL^2/60; on span 2: M_B = M_C = -wL^2/20.
std::vector<double> Support_moments(int n, const std::vector<double>& w) {
    const double l2 = double(L) * L;
    std::vector<double> m(static_cast<size_t>(n + 1), 0.0);  // node 0..n
    if (n == 2) m[1] = -(w[0] + w[1]) * l2 / 16;
    if (n == 3) {
        m[1] = (-w[0] / 15 - w[1] / 20 + w[2] / 60) * l2;
        m[2] = (w[0] / 60 - w[1] / 20 - w[2] / 15) * l2;
    }
    return m;
}

struct Beam_values {
    std::vector<std::vector<double>> moment;  // [span][point], sagging positive
    std::vector<std::vector<double>> shear;
    std::vector<double> reaction;  // [support]
};

Beam_values Closed_form(int n, const std::vector<double>& w) {
    const std::vector<double> ms = Support_moments(n, w);
    Beam_values b;
    b.moment.resize(static_cast<size_t>(n + 1));
    b.shear.resize(static_cast<size_t>(n + 1));
    b.reaction.assign(static_cast<size_t>(n + 2), 0.0);
    for (int s = 1; s <= n; ++s) {
        const double ws = w[static_cast<size_t>(s - 1)];
        const double ml = ms[static_cast<size_t>(s - 1)], mr = ms[static_cast<size_t>(s)];
        auto& mo = b.moment[static_cast<size_t>(s)];
        auto& sh = b.shear[static_cast<size_t>(s)];
        mo.assign(static_cast<size_t>(nxtot_s[s] + 1), 0.0);
        sh.assign(static_cast<size_t>(nxtot_s[s] + 1), 0.0);
        for (int p = 1; p <= nxtot_s[s]; ++p) {
            const double x = xl_s[s][p];
            mo[static_cast<size_t>(p)] = ws * x * (L - x) / 2 + ml * (1 - x / L) + mr * x / L;
            sh[static_cast<size_t>(p)] = ws * (L / 2.0 - x) + (mr - ml) / L;
        }
        b.reaction[static_cast<size_t>(s)] += ws * L / 2 + (mr - ml) / L;
        b.reaction[static_cast<size_t>(s + 1)] += ws * L / 2 - (mr - ml) / L;
    }
    return b;
}

TEST_F(Envelopes_beam, EveryArrangementAlsoEntersWithoutQ2) {
    const std::vector<Uniform_beam_case> cases = {
        {"two_spans_q2_on_span_2", 2, {2, 2}, {4, 4}, {0, 6}},
        {"two_spans_q2_on_every_span", 2, {2, 3}, {4, 4}, {5, 5}},
        {"two_spans_q2_upward", 2, {2, 2}, {4, 3}, {-3, -3}},
        {"three_spans_q2_on_span_2", 3, {1, 1, 1}, {4, 4, 4}, {0, 8, 0}},
        {"three_spans_q2_on_the_end_spans", 3, {2, 1, 2}, {3, 5, 3}, {6, 0, 6}},
        {"three_spans_q2_upward_on_span_1", 3, {2, 2, 2}, {4, 4, 4}, {-4, 0, 0}},
    };
    // The Q1 spans of each arrangement, as the table of load arrangements
    // lists them: none, all, each span alone, then the patterns of three spans.
    const std::vector<std::vector<int>> patterns_2 = {{}, {1, 2}, {1}, {2}};
    const std::vector<std::vector<int>> patterns_3 = {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}};
    const double fg = 1.2, fq1 = 1.5, fq2 = 1.05;

    for (const Uniform_beam_case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::vector<float> spans(static_cast<size_t>(c.spans), L);
        ASSERT_TRUE(Set_beam(spans, "R", "R"));
        annex = "Use";
        equation = "610b";
        user_lf = {};
        user_lf.lfE_brudd_b = float(fg);
        user_lf.lfN_brudd_b = float(fq1);
        user_lf.lfN_2_brudd_b = float(fq2);
        const auto put = [&](const std::vector<double>& w, auto& span, auto& q, int16_t& count) {
            count = 0;
            for (int s = 1; s <= c.spans; ++s)
                if (w[static_cast<size_t>(s - 1)] != 0.0) {
                    ++count;
                    span[static_cast<size_t>(count)] = static_cast<int16_t>(s);
                    q[static_cast<size_t>(count)] = float(w[static_cast<size_t>(s - 1)]);
                }
        };
        put(c.g, feltE_j, qE_j, antE_j);
        put(c.q1, feltN_j, qN_j, antN_j);
        put(c.q2, feltN_2_j, qN_2_j, antN_2_j);
        Run(2);

        // Every combination the envelopes must cover.
        const Beam_values g = Closed_form(c.spans, c.g);
        const Beam_values q2 = Closed_form(c.spans, c.q2);
        std::vector<Beam_values> cases_q1;
        for (const auto& pattern : c.spans == 2 ? patterns_2 : patterns_3) {
            std::vector<double> w(static_cast<size_t>(c.spans), 0.0);
            for (int s : pattern) w[static_cast<size_t>(s - 1)] = c.q1[static_cast<size_t>(s - 1)];
            cases_q1.push_back(Closed_form(c.spans, w));
        }
        const auto worst = [&](auto value) {
            // value(beam values, factor): one quantity of one load case.
            std::vector<double> all = {fg * value(g), fg * value(g) + fq2 * value(q2)};
            for (const Beam_values& q1 : cases_q1) {
                all.push_back(fg * value(g) + fq1 * value(q1));
                all.push_back(fg * value(g) + fq2 * value(q2) + fq1 * value(q1));
            }
            const auto [lo, hi] = std::minmax_element(all.begin(), all.end());
            return std::pair<double, double>(std::min(0.0, *lo), std::max(0.0, *hi));
        };
        const double tol = 2e-3;
        for (int s = 1; s <= c.spans; ++s)
            for (int p = 1; p <= nxtot_s[s]; ++p) {
                const auto i = static_cast<size_t>(p);
                // Hogging is positive in the envelopes: the opposite sign.
                const auto [m_lo, m_hi] = worst([&](const Beam_values& b) { return -b.moment[size_t(s)][i]; });
                ASSERT_NEAR(env_m_max[s][p], m_hi, tol) << "span " << s << " x " << xl_s[s][p];
                ASSERT_NEAR(env_m_min[s][p], m_lo, tol) << "span " << s << " x " << xl_s[s][p];
                if (p <= 2) continue;  // the ends carry the shear of their own side only
                const auto [v_lo, v_hi] = worst([&](const Beam_values& b) { return b.shear[size_t(s)][i]; });
                ASSERT_NEAR(env_v_max[s][p], v_hi, tol) << "span " << s << " x " << xl_s[s][p];
                ASSERT_NEAR(env_v_min[s][p], v_lo, tol) << "span " << s << " x " << xl_s[s][p];
            }
        for (int k = 1; k <= c.spans + 1; ++k) {
            const auto [r_lo, r_hi] = worst([&](const Beam_values& b) { return b.reaction[size_t(k)]; });
            EXPECT_NEAR(env_reaction_v_max[k], r_hi, tol) << "support " << k;
            EXPECT_NEAR(env_reaction_v_min[k], r_lo, tol) << "support " << k;
        }
    }
}

// Two 5 m spans: G 2 kN/m and Q1 4 kN/m on both, Q2 6 kN/m on span 2 only,
// every factor 1.0. Span 1 sags most with Q1 on span 1 and no Q2:
// M_B = -(6 + 2) 25 / 16 = -12.5 kNm, R_A = 6 * 5 / 2 - 12.5 / 5 = 12.5 kN,
// M(x) = 12.5 x - 3 x^2, largest at 2.083 m; on the points of 50 divisions
// at 2.1 m: 13.02 kNm. With Q2 on span 2, M_B = -21.875 kNm, R_A = 10.625 kN
// and the largest sagging only 9.41 kNm.
TEST_F(Envelopes_beam, TwoSpanSaggingWhereQ2Relieves) {
    ASSERT_TRUE(Set_beam({L, L}, "R", "R"));
    annex = "Use";
    equation = "610b";
    user_lf = {};
    user_lf.lfE_brudd_b = user_lf.lfN_brudd_b = user_lf.lfN_2_brudd_b = 1.0f;
    Uniform_g_on_every_span();
    for (int16_t s = 1; s <= 2; ++s) qE_j[s] = 2.0f;
    Uniform_q1_on_every_span();
    for (int16_t s = 1; s <= 2; ++s) qN_j[s] = 4.0f;
    antN_2_j = 1;
    feltN_2_j[1] = 2;
    qN_2_j[1] = 6.0f;
    Run(2);

    EXPECT_NEAR(Lowest(env_m_min, 1), -(12.5 * 2.1 - 3.0 * 2.1 * 2.1), 2e-3);
    EXPECT_LT(Lowest(env_m_min, 1), -13.0);
}

// A fixed-fixed span under 6.9 kN/m over 5 m, factor 1.0: the end shears
// are +-qL/2 = +-17.25 kN, computed along two paths, and show alike.
TEST_F(Envelopes_beam, SymmetricBeamShowsSymmetricShears) {
    ASSERT_TRUE(Set_beam({L}, "I", "I"));
    annex = "Use";
    equation = "610b";
    user_lf = {};
    user_lf.lfE_brudd_b = 1.0f;
    antE_j = 1;
    feltE_j[1] = 1;
    qE_j[1] = 6.9f;
    Run(1);
    const int end = Nearest_point(1, L);
    EXPECT_NEAR(env_v_max[1][1], 17.25, 1e-4);
    EXPECT_NEAR(env_v_min[1][end], -17.25, 1e-4);
    EXPECT_EQ(Format(env_v_max[1][1], "0.0"), "17.3");
    EXPECT_EQ(Format(env_v_min[1][end], "0.0"), "-17.3");
}

// ---- rollers carry no moment ------------------------------------------------

TEST_F(Envelopes_beam, RollerSupportMomentsAreExactlyZero) {
    struct Case {
        const char* name;
        std::vector<float> spans;
        const char *left, *right;
        int mode;
    };
    for (const Case& c :
         {Case{"three_rollers", {4.3f, 6.7f}, "R", "R", 2}, Case{"fixed_left", {4.3f, 6.7f, 3.1f}, "I", "R", 2},
          Case{"fixed_both_one_arrangement", {4.3f, 6.7f, 3.1f}, "I", "I", 1},
          Case{"overhang_right", {4.3f, 6.7f, 1.9f}, "R", "F", 2}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        ASSERT_TRUE(Set_beam(c.spans, c.left, c.right));
        Uniform_g_on_every_span();
        Uniform_q1_on_every_span();
        // Moment loads right at the supports and in the spans.
        antN_m = 2;
        feltN_m[1] = 1;
        mN[1] = 37.0f;
        dN[1] = 0.0f;
        feltN_m[2] = 2;
        mN[2] = -11.0f;
        dN[2] = 1.3f;
        Build_calculation_points();
        Run(c.mode);
        for (int k = 1; k <= nsup; ++k) {
            const bool fixed = (k == 1 && std::string(c.left) == "I") || (k == nsup && std::string(c.right) == "I");
            if (fixed) {
                EXPECT_NE(env_reaction_m_max[k] + env_reaction_m_min[k], 0.0f) << "support " << k;
                continue;
            }
            EXPECT_EQ(env_reaction_m_max[k], 0.0f) << "support " << k;
            EXPECT_EQ(env_reaction_m_min[k], 0.0f) << "support " << k;
            EXPECT_EQ(comb_reaction_m[k], 0.0f) << "support " << k;
        }
    }
}

// ---- the rules on their own ------------------------------------------------

class Envelope_rules : public ::testing::Test {
protected:
    void SetUp() override {
        reset_data_model();
        nspans = 1;
        nxtot_s[1] = 3;
        nsup = 2;
        Clear_combination_results();
        Clear_envelopes();
    }
};

TEST_F(Envelope_rules, KeepsLargestPositiveAndMostNegative) {
    struct Case {
        float first, second, max, min;
    };
    for (const Case c : {Case{5, 8, 8, 0}, Case{8, 5, 8, 0}, Case{-3, -7, 0, -7}, Case{-7, -3, 0, -7}, Case{0, 0, 0, 0},
                         Case{-2, 4, 4, -2}}) {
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

TEST_F(Envelope_rules, SplitPutsEachSignInItsOwnArray) {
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

// The envelope of a span looks at four points at a time: a single value
// that is no number, at any of the four places of a group or in the tail
// after the last full group, marks the results as not finite.
TEST_F(Envelope_rules, ASingleNonFinitePointAtAnyPlaceIsNoticed) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float bad_values[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf};
    const std::pair<Comb_array*, const char*> arrays[] = {{&comb_m, "m"}, {&comb_v, "v"}, {&comb_defl, "defl"}};
    nxtot_s[1] = 10;  // two groups of four (points 1-4, 5-8) and a tail of two
    for (const auto& [comb, name] : arrays)
        for (int p = 1; p <= 10; ++p)
            for (float bad : bad_values) {
                SCOPED_TRACE(testing::Message() << "array " << name << ", point " << p << ", value " << bad);
                Clear_combination_results();
                Clear_envelopes();
                for (int i = 1; i <= 10; ++i) comb_m[1][i] = comb_v[1][i] = comb_defl[1][i] = 1.0f + i;
                result_not_finite = false;
                Envelope_shear_moment(1);
                Envelope_deflection(1);
                ASSERT_FALSE(result_not_finite);
                (*comb)[1][p] = bad;
                Envelope_shear_moment(1);
                Envelope_deflection(1);
                EXPECT_TRUE(result_not_finite);
            }
}

TEST_F(Envelope_rules, OnlyExistingSupportsAndPoints) {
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
