// Shear, moment, fixed-end forces and reactions of the span loads, against
// closed-form beam formulas, an integration of the classical fixed-end
// formulas, and equilibrium.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/span_loads.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/reset_model.h"

namespace {

constexpr double q = 10.0;  // kN/m
constexpr double L = 5.0;   // m

// Relative tolerance near 1e-5 (results are floats), with an absolute floor
// for values near zero.
void Expect_close(double actual, double expected, double rel = 1e-5) {
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}

// ---- one load at one point --------------------------------------------------------

Span_force_table scratch;

struct Vm {
    double V, M;
};

Vm Point_at(float Lf, float x, float P, float c) {
    scratch = {};
    Point_load_span_effects(1, Lf, x, 1, P, c, scratch);
    return {scratch[1][1], scratch[1][2]};
}
Vm Trapezoid_at(float Lf, float x, float a, float b, float q1, float q2) {
    scratch = {};
    Trapezoid_load_span_effects(1, Lf, x, 1, a, b, q1, q2, scratch);
    return {scratch[1][1], scratch[1][2]};
}
Vm Moment_at(float Lf, float x, float M, float d) {
    scratch = {};
    Moment_load_span_effects(1, Lf, x, 1, M, d, scratch);
    return {scratch[1][1], scratch[1][2]};
}

struct Single_case {
    const char* name;
    std::function<Vm()> run;
    double V, M;
};

TEST(SpanLoadFormulas, SingleLoadsMatchFixedFixedBeamFormulas) {
    const double m1 = 10.0 * 0.001 * 4.999 * 4.999 / 25.0;  // P c d^2 / L^2 with c moved to 0.001
    const std::vector<Single_case> cases = {
        // Point load 10 kN at 2 m: fixed-end reaction P d^2 (3c + d) / L^3,
        // end moments P c d^2 / L^2 and P c^2 d / L^2.
        {"point, x = 0", [] { return Point_at(5, 0, 10, 2); }, 10.0 * 9 * 9 / 125, -10.0 * 2 * 9 / 25},
        {"point, x = 1", [] { return Point_at(5, 1, 10, 2); }, 6.48, -0.72},
        {"point, at the load", [] { return Point_at(5, 2, 10, 2); }, -3.52, 5.76},
        {"point, x = L", [] { return Point_at(5, 5, 10, 2); }, -10.0 * 4 * 11 / 125, -10.0 * 4 * 3 / 25},
        // A load at c = 0 acts at 0.001 m.
        {"point at c = 0", [] { return Point_at(5, 0, 10, 0); }, 10.0 * 4.999 * 4.999 * (0.003 + 4.999) / 125, -m1},
        // Uniform load: qL/2, -qL^2/12, qL^2/24.
        {"uniform, x = 0", [] { return Trapezoid_at(5, 0, 0, 5, 10, 10); }, q * L / 2, -q * L * L / 12},
        {"uniform, midspan", [] { return Trapezoid_at(5, 2.5f, 0, 5, 10, 10); }, 0.0, q * L * L / 24},
        {"uniform, x = L", [] { return Trapezoid_at(5, 5, 0, 5, 10, 10); }, -q * L / 2, -q * L * L / 12},
        // Trapezoid 2 to 6 kN/m from 1.5 to 4 m.
        {"trapezoid, x = 1", [] { return Trapezoid_at(5, 1, 1.5f, 4, 2, 6); }, 3.7275, -0.94542},
        {"trapezoid, x = 4.5", [] { return Trapezoid_at(5, 4.5f, 1.5f, 4, 2, 6); }, -6.2725, -3.31583},
        // Intensities that cancel (5 to -5 over the span): a triangle of 10
        // minus a uniform 5 gives hogging end moments 10 L^2/20 - 5 L^2/12 =
        // 5 L^2/60 at the start and 10 L^2/30 - 5 L^2/12 = -5 L^2/60 at the end.
        {"cancelling trapezoid, x = 0", [] { return Trapezoid_at(5, 0, 0, 5, 5, -5); }, 5.0, -5 * L * L / 60},
        {"cancelling trapezoid, x = L", [] { return Trapezoid_at(5, 5, 0, 5, 5, -5); }, 5.0, 5 * L * L / 60},
        // Moment 10 kNm at 2 m: V = -6 M d e / L^3 everywhere.
        {"moment, x = 1", [] { return Moment_at(5, 1, 10, 2); }, -2.88, -1.68},
        {"moment, at the load", [] { return Moment_at(5, 2, 10, 2); }, -2.88, 5.44},
        {"moment, x = 3", [] { return Moment_at(5, 3, 10, 2); }, -2.88, 2.56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vm r = c.run();
        Expect_close(r.V, c.V);
        Expect_close(r.M, c.M, 2e-5);  // the quoted values carry five digits
    }
}

// Fixed-fixed shear and moment of a line load q(t) on a..b at x, by
// integrating the classical point-load fixed-end formulas (Simpson).
Vm Integrated_fixed_fixed(double Ls, double a, double b, double q1, double q2, double x) {
    auto qf = [&](double t) { return q1 + (q2 - q1) * (t - a) / (b - a); };
    auto simpson = [](const std::function<double(double)>& f, double lo, double hi) {
        if (hi <= lo) return 0.0;
        const int n = 2000;
        const double h = (hi - lo) / n;
        double s = f(lo) + f(hi);
        for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(lo + i * h);
        return s * h / 3;
    };
    const double RA =
        simpson([&](double t) { return qf(t) * (Ls - t) * (Ls - t) * (Ls + 2 * t) / (Ls * Ls * Ls); }, a, b);
    const double MA = simpson([&](double t) { return qf(t) * t * (Ls - t) * (Ls - t) / (Ls * Ls); }, a, b);
    const double hi = std::min(x, b);
    const double V = RA - simpson(qf, a, hi);
    const double M = -MA + RA * x - simpson([&](double t) { return qf(t) * (x - t); }, a, hi);
    return {V, M};
}

TEST(SpanLoadFormulas, TrapezoidsMatchIntegratedFixedEndFormulas) {
    struct Trap {
        float Ls, a, b, q1, q2;
    };
    const std::vector<Trap> traps = {
        {5, 1.5f, 4, 2, 6}, {5, 0, 5, 6, 2},    {5, 0, 5, 5, -5},
        {7, 2, 3, -4, 9},   {3, 0, 1.2f, 8, 0}, {5, 0.5f, 4.5f, 3, 3},
    };
    for (const auto& t : traps) {
        for (float x : {0.0f, 0.7f, 1.9f, 2.5f, 3.3f, t.Ls}) {
            SCOPED_TRACE("L " + std::to_string(t.Ls) + " a " + std::to_string(t.a) + " b " + std::to_string(t.b) +
                         " x " + std::to_string(x));
            const Vm r = Trapezoid_at(t.Ls, x, t.a, t.b, t.q1, t.q2);
            const Vm e = Integrated_fixed_fixed(t.Ls, t.a, t.b, t.q1, t.q2, x);
            Expect_close(r.V, e.V);
            Expect_close(r.M, e.M);
        }
    }
}

TEST(SpanLoadFormulas, NullAndDegenerateLoadsGiveExactZeroAndNeverNaN) {
    for (float x : {0.0f, 1.0f, 2.5f, 5.0f}) {
        SCOPED_TRACE(x);
        const Vm null_load = Trapezoid_at(5, x, 0, 5, 0, 0);
        EXPECT_EQ(null_load.V, 0.0);
        EXPECT_EQ(null_load.M, 0.0);
        const Vm no_length = Trapezoid_at(5, x, 2, 2, 5, 5);  // a = b
        EXPECT_EQ(no_length.V, 0.0);
        EXPECT_EQ(no_length.M, 0.0);
        const Vm reversed = Trapezoid_at(5, x, 4, 1, 5, 5);  // b < a
        EXPECT_TRUE(std::isfinite(reversed.V) && std::isfinite(reversed.M));
        // A point load on a very short span stays finite.
        const Vm short_span = Point_at(0.001f, x * 0.0002f, 10, 0);
        EXPECT_TRUE(std::isfinite(short_span.V) && std::isfinite(short_span.M));
    }
}

// ---- beams under a uniform permanent load on every span ---------------------------

struct Moment_at_x {
    int span;
    double x, M;
};
struct Beam_case {
    const char* name;
    std::vector<float> lengths;
    std::string left, right;
    std::vector<Moment_at_x> moments;
    std::vector<double> reactions_v;  // support 1..nsup
    std::vector<double> reactions_m;  // support 1..nsup
};

class SpanLoadBeam : public ::testing::Test {
protected:
    void SetUp() override { reset_data_model(); }
    // q on every span, as one uniform G row per span.
    static void Uniform_g_on_every_span(float qv) {
        antE_j = nspans;
        for (int16_t s = 1; s <= nspans; ++s) {
            feltE_j[s] = s;
            qE_j[s] = qv;
        }
    }
};

TEST_F(SpanLoadBeam, UniformLoadMatchesClosedFormBeams) {
    const double qL = q * L, qL2 = q * L * L;
    const std::vector<Beam_case> cases = {
        {"simple span R-R", {5}, "R", "R", {{1, 0, 0}, {1, 2.5, qL2 / 8}, {1, 5, 0}}, {qL / 2, qL / 2}, {0, 0}},
        {"two spans R-R-R",
         {5, 5},
         "R",
         "R",
         {{1, 5, -qL2 / 8}, {2, 0, -qL2 / 8}, {1, 0, 0}},
         {3 * qL / 8, 10 * qL / 8, 3 * qL / 8},
         {0, 0, 0}},
        {"three spans R-R-R-R",
         {5, 5, 5},
         "R",
         "R",
         {{1, 5, -0.1 * qL2}, {3, 0, -0.1 * qL2}, {2, 2.5, 0.025 * qL2}},
         {0.4 * qL, 1.1 * qL, 1.1 * qL, 0.4 * qL},
         {0, 0, 0, 0}},
        {"propped cantilever I-R",
         {5},
         "I",
         "R",
         {{1, 0, -qL2 / 8}, {1, 5, 0}},
         {5 * qL / 8, 3 * qL / 8},
         {qL2 / 8, 0}},
        {"fixed-fixed I-I",
         {5},
         "I",
         "I",
         {{1, 0, -qL2 / 12}, {1, 2.5, qL2 / 24}, {1, 5, -qL2 / 12}},
         {qL / 2, qL / 2},
         {qL2 / 12, -qL2 / 12}},
        {"cantilever I-F", {5}, "I", "F", {{1, 0, -qL2 / 2}, {1, 2.5, -q * 2.5 * 2.5 / 2}, {1, 5, 0}}, {qL}, {qL2 / 2}},
        // Overhang of 2 m: M_B = -q 2^2/2; R_A from moments about B.
        {"overhang R-R-F 5 m + 2 m",
         {5, 2},
         "R",
         "F",
         {{1, 5, -q * 4 / 2}, {2, 0, -q * 4 / 2}, {2, 2, 0}},
         {(q * 5 * 2.5 - q * 2 * 1) / 5, 70 - 21.0},
         {0, 0}},
        // The same beam mirrored: support 1 is the first supported node.
        {"overhang F-R-R 2 m + 5 m", {2, 5}, "F", "R", {{1, 2, -q * 4 / 2}, {1, 0, 0}}, {49, 21}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_data_model();
        ASSERT_TRUE(Set_beam(c.lengths, c.left, c.right));
        Uniform_g_on_every_span(static_cast<float>(q));
        Analyse_g_load_case();
        for (const auto& m : c.moments) {
            SCOPED_TRACE("span " + std::to_string(m.span) + " x " + std::to_string(m.x));
            const int p = Nearest_point(m.span, m.x);
            Expect_close(vm_total[m.span][2 * p], m.M);
        }
        ASSERT_EQ(nsup, static_cast<int16_t>(c.reactions_v.size()));
        for (int k = 1; k <= nsup; ++k) {
            SCOPED_TRACE("support " + std::to_string(k));
            Expect_close(reaction_v[k], c.reactions_v[k - 1]);
            Expect_close(reaction_m[k], c.reactions_m[k - 1]);
        }
    }
}

// Position of node n from the left end of the beam.
double Node_x(int n) {
    double x = 0;
    for (int s = 1; s < n; ++s) x += ffl_s[s];
    return x;
}

TEST_F(SpanLoadBeam, MixedLoadsOnThreeSpansAreInEquilibrium) {
    for (const char* ends : {"II", "RR", "IF", "FI"}) {
        SCOPED_TRACE(ends);
        Clear_all_load_rows();
        ASSERT_TRUE(Set_beam({4, 5, 3}, std::string(1, ends[0]), std::string(1, ends[1])));
        // Resultant force and its moment about the left end (counter-clockwise
        // positive) of every load, worked out from the rows.
        double force = 0, moment = 0;
        auto add_force = [&](int s, double F, double x) {
            force += F;
            moment -= F * (Node_x(s) + x);
        };
        antE_p = 3;
        feltE_p = {0, 1, 2, 3};
        pE = {0, 12, -4, 7.5f};
        cE = {0, 1.5f, 4.2f, 2};
        for (int i = 1; i <= 3; ++i) add_force(feltE_p[i], pE[i], cE[i]);
        // Moments in the spans, on the inner node 2 (start of span 2) and on
        // node 3 (end of span 2); clockwise loads turn the beam clockwise.
        antE_m = 4;
        feltE_m = {0, 1, 2, 2, 3};
        mE = {0, 10, -6, 8, 5};
        dE = {0, 2.5f, 0, 5, 1};
        for (int i = 1; i <= 4; ++i) moment -= mE[i];
        antE_j = 2;
        feltE_j = {0, 1, 3};
        qE_j = {0, 3, 6};
        add_force(1, 3.0 * 4, 2);
        add_force(3, 6.0 * 3, 1.5);
        antE_t = 2;
        feltE_t = {0, 2, 3};
        aE_t = {0, 0.5f, 0};
        bE_t = {0, 4, 3};
        q1E_t = {0, 2, 5};
        q2E_t = {0, 8, -1};
        for (int i = 1; i <= 2; ++i) {
            const double a = aE_t[i], b = bE_t[i], q1 = q1E_t[i], q2 = q2E_t[i];
            const double F = (q1 + q2) / 2 * (b - a);
            const double xc = a + (b - a) * (q1 + 2 * q2) / (3 * (q1 + q2));
            add_force(feltE_t[i], F, xc);
        }
        self_weight_on = true;
        selfweight = {0, 1.5f, 1.5f, 1.5f};
        add_force(1, 1.5 * 4, 2);
        add_force(2, 1.5 * 5, 2.5);
        add_force(3, 1.5 * 3, 1.5);

        Analyse_g_load_case();
        double sum_v = 0, sum_m = 0;
        for (int k = 1; k <= nsup; ++k) {
            sum_v += reaction_v[k];
            sum_m += reaction_m[k] + reaction_v[k] * Node_x(sup_node[k]);
        }
        Expect_close(sum_v, force);
        EXPECT_NEAR(sum_m + moment, 0.0, 1e-3);
        // The moments on the inner rollers (nodes 2 and 3) are carried by the spans.
        for (int k = 1; k <= nsup; ++k) {
            if (sup_node[k] == 2 || sup_node[k] == 3) {
                EXPECT_NEAR(reaction_m[k], 0.0, 1e-4);
            }
        }
    }
}

TEST_F(SpanLoadBeam, MomentOnInnerRollerGivesNoMomentReaction) {
    ASSERT_TRUE(Set_beam({5, 5}, "R", "R"));
    antE_m = 1;
    feltE_m[1] = 2;
    mE[1] = 10;
    dE[1] = 0;  // on node 2
    Clear_case_tables();
    Permanent_load_span_effects();
    // The moment goes on the node, not into the span tables.
    EXPECT_EQ(load_vector[4], -10.0);
    for (int e = 1; e <= 4; ++e) EXPECT_EQ(vm_load[2][e], 0.0f);
    Analyse_g_load_case();
    EXPECT_NEAR(reaction_m[2], 0.0, 1e-5);
    // Two equal spans pinned at their far ends take M/2 each: the end
    // reactions are -+M/(2L) from each span, antisymmetric, and node 2 gets
    // +M/(2L) - M/(2L) = 0.
    Expect_close(reaction_v[1], -10.0 / (2 * 5));
    Expect_close(reaction_v[2], 0.0);
    Expect_close(reaction_v[3], 10.0 / (2 * 5));
    // Just right of the node the moment is M larger than just left of it.
    Expect_close(vm_total[2][2] - vm_total[1][4], 10.0);

    // A second moment at the end of span 1 lands on the same node.
    antE_m = 2;
    feltE_m[2] = 1;
    mE[2] = 10;
    dE[2] = 5;
    Clear_case_tables();
    Permanent_load_span_effects();
    EXPECT_EQ(load_vector[4], -20.0);
    Analyse_g_load_case();
    EXPECT_NEAR(reaction_m[2], 0.0, 1e-5);
}

TEST_F(SpanLoadBeam, RowsOffTheBeamAreSkipped) {
    // Reference: q = 10 on span 1 of two spans.
    ASSERT_TRUE(Set_beam({5, 5}, "R", "R"));
    antE_j = 1;
    feltE_j[1] = 1;
    qE_j[1] = 10;
    Analyse_g_load_case();
    const auto reference_v = reaction_v;
    const auto reference_vm = vm_total;
    // The same with a row of every kind on span 7 and on span 0.
    antE_j = 3;
    feltE_j = {0, 1, 7, 0};
    qE_j = {0, 10, 5, 5};
    antE_t = 2;
    feltE_t = {0, 7, 0};
    aE_t = {0, 0, 0};
    bE_t = {0, 1, 1};
    q1E_t = {0, 5, 5};
    q2E_t = {0, 5, 5};
    antE_p = 2;
    feltE_p = {0, 7, -3};
    pE = {0, 10, 10};
    cE = {0, 1, 1};
    antE_m = 2;
    feltE_m = {0, 7, 6};
    mE = {0, 10, 10};
    dE = {0, 0, 1};
    Analyse_g_load_case();
    EXPECT_TRUE(reaction_v == reference_v);
    EXPECT_TRUE(vm_total == reference_vm);
    // Rows on span 3 of a beam cut from three spans to two, whose old length
    // and points are still stored, are skipped as well.
    ffl_s[3] = 5;
    nxtot_s[3] = nxtot_s[2];
    xl_s[3] = xl_s[2];
    feltE_j[2] = 3;
    feltE_t[1] = 3;
    feltE_p[1] = 3;
    feltE_m = {0, 3, 3};
    dE = {0, 0, 1};
    Analyse_g_load_case();
    EXPECT_TRUE(reaction_v == reference_v);
    EXPECT_TRUE(vm_total == reference_vm);
    EXPECT_TRUE(vm_load[3] == vm_load[4]);  // both untouched
    // A variable-load procedure called for a span off the beam does nothing.
    Clear_case_tables();
    antN_j = 1;
    feltN_j[1] = 7;
    qN_j[1] = 10;
    Q1_span_effects(7);
    EXPECT_EQ(vm_load, Span_force_table{});
}

TEST_F(SpanLoadBeam, VariableLoadTakesOnlyTheRowsOfItsSpan) {
    ASSERT_TRUE(Set_beam({5, 4}, "R", "R"));
    antN_j = 2;
    feltN_j = {0, 1, 2};
    qN_j = {0, 3, 10};
    antN_p = 1;
    feltN_p[1] = 1;
    pN[1] = 50;
    cN[1] = 2;
    Clear_case_tables();
    Q1_span_effects(2);
    for (int e = 1; e <= 422; ++e) EXPECT_EQ(vm_load[1][e], 0.0f);
    Expect_close(vm_load[2][1], 10.0 * 4 / 2);
    Expect_close(vm_load[2][2], -10.0 * 16 / 12);
}

struct Self_weight_case {
    const char* name;
    std::vector<int16_t> spans;  // uniform rows, each 4 kN/m
    std::vector<double> span_q;  // expected total uniform load of spans 1..3
};

TEST_F(SpanLoadBeam, SelfWeightOnceOnEverySpanWhateverTheUniformRows) {
    const double g = 1.25;
    const std::vector<Self_weight_case> cases = {
        {"no uniform rows", {}, {g, g, g}},
        {"fewer rows than spans", {2}, {g, g + 4, g}},
        {"a row on every span", {1, 2, 3}, {g + 4, g + 4, g + 4}},
        // As many rows as spans, but two on span 1 and one off the beam:
        // still the self weight once on every span.
        {"rows doubled and off the beam", {1, 1, 9}, {g + 8, g, g}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Clear_all_load_rows();
        ASSERT_TRUE(Set_beam({5, 4, 3}, "R", "R"));
        self_weight_on = true;
        selfweight = {0, 1.25f, 1.25f, 1.25f};
        antE_j = static_cast<int16_t>(c.spans.size());
        for (size_t i = 0; i < c.spans.size(); ++i) {
            feltE_j[i + 1] = c.spans[i];
            qE_j[i + 1] = 4;
        }
        no_load_g = true;
        Clear_case_tables();
        Permanent_load_span_effects();
        EXPECT_FALSE(no_load_g);
        for (int s = 1; s <= 3; ++s) {
            SCOPED_TRACE(s);
            Expect_close(vm_load[s][1], c.span_q[s - 1] * ffl_s[s] / 2);
            Expect_close(vm_load[s][2], -c.span_q[s - 1] * ffl_s[s] * ffl_s[s] / 12);
        }
    }
    // Self weight off and no rows: no load, and the flag stays.
    Clear_all_load_rows();
    no_load_g = true;
    Clear_case_tables();
    Permanent_load_span_effects();
    EXPECT_TRUE(no_load_g);
    EXPECT_EQ(vm_load, Span_force_table{});
}

// Every result of the load case is finite.
bool All_finite() {
    for (int s = 1; s <= 5; ++s)
        for (int e = 1; e <= 422; ++e)
            if (!std::isfinite(vm_total[s][e]) || !std::isfinite(vm_end[s][e]) || !std::isfinite(defl_total[s][e]))
                return false;
    for (int k = 1; k <= 6; ++k)
        if (!std::isfinite(reaction_v[k]) || !std::isfinite(reaction_m[k])) return false;
    return true;
}

TEST_F(SpanLoadBeam, NullLoadsGiveZeroResultsAndNoNaN) {
    ASSERT_TRUE(Set_beam({5, 5}, "I", "R"));
    // A zero self weight (density 0), a null trapezoid and one of no length.
    self_weight_on = true;
    selfweight = {};
    antE_t = 2;
    feltE_t = {0, 1, 2};
    aE_t = {0, 0, 2};
    bE_t = {0, 5, 2};
    q1E_t = {0, 0, 4};
    q2E_t = {0, 0, 4};
    Analyse_g_load_case();
    EXPECT_TRUE(All_finite());
    for (int s = 1; s <= 2; ++s)
        for (int e = 1; e <= 2 * nxtot_s[s]; ++e) EXPECT_EQ(vm_total[s][e], 0.0f) << s << " " << e;
    for (int k = 1; k <= nsup; ++k) {
        EXPECT_EQ(reaction_v[k], 0.0f);
        EXPECT_EQ(reaction_m[k], 0.0f);
    }
    // The cancelling trapezoid on a beam: finite, and its end moment at the
    // fixed end is the fixed-fixed value corrected by the rest of the beam.
    Clear_all_load_rows();
    ASSERT_TRUE(Set_beam({5}, "I", "I"));
    antE_t = 1;
    feltE_t[1] = 1;
    aE_t[1] = 0;
    bE_t[1] = 5;
    q1E_t[1] = 5;
    q2E_t[1] = -5;
    Analyse_g_load_case();
    EXPECT_TRUE(All_finite());
    Expect_close(reaction_m[1], 5 * L * L / 60);
    // The right end sags: its moment reaction turns counter-clockwise.
    Expect_close(reaction_m[2], 5 * L * L / 60);
    Expect_close(reaction_v[1] + reaction_v[2], 0.0);
}

}  // namespace
