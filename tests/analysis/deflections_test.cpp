// Deflection terms and span deflections, against textbook deflection
// formulas and the virtual-work integral of the simply supported moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/deflections.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/reset_model.h"

namespace {

constexpr double EI = 21000.0;  // kNm2: E 210000 N/mm2, I 1e8 mm4

void Expect_close(double actual, double expected, double rel = 1e-5) {
    EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected)));
}

double Simpson(const std::function<double(double)>& f, double lo, double hi, int n = 2000) {
    if (hi <= lo) return 0.0;
    const double h = (hi - lo) / n;
    double s = f(lo) + f(hi);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(lo + i * h);
    return s * h / 3;
}

// Integral over [lo, hi] split at the given points, so that kinks and jumps
// of the integrand fall on interval ends; each piece is sampled just inside
// its ends, so a jump is taken from the side of the piece.
double Piecewise(const std::function<double(double)>& f, double lo, double hi, std::vector<double> cuts) {
    cuts.push_back(lo);
    cuts.push_back(hi);
    std::sort(cuts.begin(), cuts.end());
    double s = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        if (cuts[i] >= lo && cuts[i + 1] <= hi) s += Simpson(f, cuts[i] + 1e-12, cuts[i + 1] - 1e-12);
    return s;
}

// ---- deflection terms ---------------------------------------------------------------

Span_deflection_table scratch;

double Point_term(float L, float x, float P, float c) {
    scratch = {};
    Point_load_deflection(1, L, x, 1, P, c, scratch);
    return scratch[1][1];
}
double Moment_term(float L, float x, float M, float d) {
    scratch = {};
    Moment_load_deflection(1, L, x, 1, M, d, scratch);
    return scratch[1][1];
}
double Uniform_term(float L, float x, float q) {
    scratch = {};
    Uniform_load_deflection(1, L, x, 1, q, scratch);
    return scratch[1][1];
}
double Trapezoid_term(float L, float x, float a, float b, float q1, float q2) {
    scratch = {};
    Trapezoid_load_deflection(1, L, x, 1, a, b, q1, q2, scratch);
    return scratch[1][1];
}

// E*I times the downward deflection of a fixed-fixed span under P at c
// (Roark): left of the load P b^2 x^2 (3aL - (3a + b) x) / (6 L^3).
double Fixed_fixed_point(double L, double x, double P, double c) {
    if (x > c) return Fixed_fixed_point(L, L - x, P, L - c);  // mirror
    const double a = c, b = L - c;
    return P * b * b * x * x * (3 * a * L - (3 * a + b) * x) / (6 * L * L * L);
}

struct Term_case {
    const char* name;
    std::function<double()> term;
    double expected;
    double rel;
};

TEST(DeflectionTerms, MatchFixedFixedFormulas) {
    // Exact integral of the fixed-fixed point-load term over a trapezoid.
    auto trapezoid_exact = [](double L, double x, double a, double b, double q1, double q2) {
        return Piecewise(
            [&](double t) { return (q1 + (q2 - q1) * (t - a) / (b - a)) * Fixed_fixed_point(L, x, 1.0, t); }, a, b,
            {x});
    };
    const std::vector<Term_case> cases = {
        {"point, x = 1", [] { return Point_term(5, 1, 10, 2); }, 2.52, 1e-5},
        // Under the load: P a^3 b^3 / (3 L^3).
        {"point, under the load", [] { return Point_term(5, 2, 10, 2); }, 10.0 * 8 * 27 / (3 * 125), 1e-5},
        {"point, right of the load", [] { return Point_term(5, 4, 10, 2); }, Fixed_fixed_point(5, 4, 10, 2), 1e-5},
        {"point at 0.0005 m", [] { return Point_term(5, 2, 10, 0.0005f); }, 0.0, 0},
        {"point 0.0005 m from the end", [] { return Point_term(5, 2, 10, 4.9995f); }, 0.0, 0},
        {"moment, x = 1", [] { return Moment_term(5, 1, 10, 2); }, -0.12, 1e-5},
        {"moment, x = 2", [] { return Moment_term(5, 2, 10, 2); }, 1.44, 1e-5},
        {"moment, x = 3", [] { return Moment_term(5, 3, 10, 2); }, 2.56, 1e-5},
        {"moment, x = 4", [] { return Moment_term(5, 4, 10, 2); }, 1.12, 1e-5},
        // A moment on the support: the clamp leaves a term close to 0.
        {"moment at d = 0", [] { return Moment_term(5, 2.5f, 10, 0); }, 0.0, 1e-3},
        // q x^2 (L - x)^2 / 24.
        {"uniform, midspan", [] { return Uniform_term(5, 2.5f, 3); }, 4.8828125, 1e-12},
        {"uniform trapezoid, midspan", [] { return Trapezoid_term(5, 2.5f, 0, 5, 3, 3); }, 4.8828125, 1e-3},
        {"trapezoid 2 to 6, x = 2.5", [] { return Trapezoid_term(5, 2.5f, 1.5f, 4, 2, 6); },
         trapezoid_exact(5, 2.5, 1.5, 4, 2, 6), 1e-3},
        {"trapezoid 2 to 6, x = 1", [] { return Trapezoid_term(5, 1, 1.5f, 4, 2, 6); },
         trapezoid_exact(5, 1, 1.5, 4, 2, 6), 1e-3},
        {"falling trapezoid, x = 3.7", [] { return Trapezoid_term(6, 3.7f, 0.5f, 5, 9, 1); },
         trapezoid_exact(6, 3.7, 0.5, 5, 9, 1), 1e-3},
        {"null trapezoid", [] { return Trapezoid_term(5, 2.5f, 0, 5, 0, 0); }, 0.0, 0},
        {"trapezoid of no length", [] { return Trapezoid_term(5, 2.5f, 2, 2, 5, 5); }, 0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double t = c.term();
        EXPECT_TRUE(std::isfinite(t));
        if (c.rel == 0) {
            EXPECT_EQ(t, 0.0);
        } else {
            EXPECT_NEAR(t, c.expected, c.rel * std::max(1.0, std::fabs(c.expected)));
        }
    }
}

// ---- span deflections of whole beams --------------------------------------------------

// Downward deflection (m) at x of a simply supported span of length L under
// the sagging moment M(t), by virtual work: integral of M(t) m_x(t) / EI.
double Simply_supported_deflection(double L, double x, const std::function<double(double)>& M,
                                   std::vector<double> cuts) {
    auto unit = [&](double t) { return t <= x ? t * (L - x) / L : x * (L - t) / L; };
    cuts.push_back(x);
    return Piecewise([&](double t) { return M(t) * unit(t); }, 0, L, cuts) / EI;
}

struct Defl_check {
    int span;
    double x;
    double mm;
    double rel;
};
struct Defl_case {
    const char* name;
    std::vector<float> lengths;
    std::string left, right;
    std::function<void()> loads;  // the G rows
    std::vector<Defl_check> checks;
};

void Uniform_g(float q) {
    antE_j = nspans;
    for (int16_t s = 1; s <= nspans; ++s) {
        feltE_j[s] = s;
        qE_j[s] = q;
    }
}

class SpanDeflections : public ::testing::Test {
protected:
    void SetUp() override { reset_data_model(); }
};

TEST_F(SpanDeflections, BeamsMatchClosedFormDeflections) {
    const double q = 10, L = 5, qL4 = q * L * L * L * L;
    // Simply supported 5 m span: sagging moments of single loads.
    auto point_moment = [](double P, double c) {
        return [=](double t) { return t <= c ? P * (5 - c) * t / 5 : P * c * (5 - t) / 5; };
    };
    auto moment_moment = [](double M0, double d) {
        return [=](double t) { return -M0 / 5 * t + (t >= d ? M0 : 0.0); };
    };
    auto trapezoid_moment = [](double a, double b, double q1, double q2) {
        // Reactions and moment of the line load q1 at a to q2 at b.
        return [=](double t) {
            auto qf = [&](double u) { return q1 + (q2 - q1) * (u - a) / (b - a); };
            const double F = (q1 + q2) / 2 * (b - a);
            const double xc = a + (b - a) * (q1 + 2 * q2) / (3 * (q1 + q2));
            const double RA = F * (5 - xc) / 5;
            const double hi = std::min(t, b);
            // The integrand is quadratic: Simpson is exact with one pair of strips.
            return RA * t - (t > a ? Simpson([&](double u) { return qf(u) * (t - u); }, a, hi, 2) : 0.0);
        };
    };
    const std::vector<Defl_case> cases = {
        {"simple span R-R, uniform",
         {5},
         "R",
         "R",
         [] { Uniform_g(10); },
         {{1, 2.5, -5 * qL4 / (384 * EI) * 1000, 1e-5}, {1, 0, 0, 0}, {1, 5, 0, 0}}},
        {"fixed-fixed I-I, uniform", {5}, "I", "I", [] { Uniform_g(10); }, {{1, 2.5, -qL4 / (384 * EI) * 1000, 1e-5}}},
        // Cantilever: q x^2 (6L^2 - 4Lx + x^2) / 24EI, the tip qL^4/8EI.
        {"cantilever I-F, uniform",
         {5},
         "I",
         "F",
         [] { Uniform_g(10); },
         {{1, 5, -qL4 / (8 * EI) * 1000, 1e-5},
          {1, 2.5, -q * 6.25 * (150 - 50 + 6.25) / (24 * EI) * 1000, 1e-5},
          {1, 0, 0, 0}}},
        {"cantilever F-I, uniform",
         {5},
         "F",
         "I",
         [] { Uniform_g(10); },
         {{1, 0, -qL4 / (8 * EI) * 1000, 1e-5}, {1, 5, 0, 0}}},
        // Each span of two equal spans acts as a propped cantilever:
        // q x (L^3 - 3 L x^2 + 2 x^3) / 48EI, midspan qL^4/192EI.
        {"two spans R-R-R, uniform",
         {5, 5},
         "R",
         "R",
         [] { Uniform_g(10); },
         {{1, 2.5, -qL4 / (192 * EI) * 1000, 1e-5},
          {2, 1.0, -q * 4 * (125 - 15 * 16 + 2 * 64) / (48 * EI) * 1000, 1e-5},
          {1, 5, 0, 0}}},
        {"point load on R-R",
         {5},
         "R",
         "R",
         [] {
             antE_p = 1;
             feltE_p[1] = 1;
             pE[1] = 10;
             cE[1] = 2;
         },
         {{1, 1, -1000 * Simply_supported_deflection(5, 1, point_moment(10, 2), {2}), 1e-5},
          {1, 3.5, -1000 * Simply_supported_deflection(5, 3.5, point_moment(10, 2), {2}), 1e-5}}},
        {"moment load on R-R",
         {5},
         "R",
         "R",
         [] {
             antE_m = 1;
             feltE_m[1] = 1;
             mE[1] = 10;
             dE[1] = 2;
         },
         {{1, 1, -1000 * Simply_supported_deflection(5, 1, moment_moment(10, 2), {2}), 1e-5},
          {1, 3, -1000 * Simply_supported_deflection(5, 3, moment_moment(10, 2), {2}), 1e-5}}},
        // Triangle 0 to q: half the midspan deflection of the uniform q.
        {"triangle 0 to 10 on R-R (20 strips)",
         {5},
         "R",
         "R",
         [] {
             antE_t = 1;
             feltE_t[1] = 1;
             aE_t[1] = 0;
             bE_t[1] = 5;
             q1E_t[1] = 0;
             q2E_t[1] = 10;
         },
         {{1, 2.5, -5 * qL4 / (768 * EI) * 1000, 1e-3}}},
        {"trapezoid 2 to 6 on R-R (20 strips)",
         {5},
         "R",
         "R",
         [] {
             antE_t = 1;
             feltE_t[1] = 1;
             aE_t[1] = 1.5f;
             bE_t[1] = 4;
             q1E_t[1] = 2;
             q2E_t[1] = 6;
         },
         {{1, 2.5, -1000 * Simply_supported_deflection(5, 2.5, trapezoid_moment(1.5, 4, 2, 6), {1.5, 4}), 1e-3},
          {1, 4.4, -1000 * Simply_supported_deflection(5, 4.4, trapezoid_moment(1.5, 4, 2, 6), {1.5, 4}), 1e-3}}},
        // Antisymmetric load: no deflection at midspan, and nothing undefined.
        {"cancelling trapezoid 5 to -5 on R-R",
         {5},
         "R",
         "R",
         [] {
             antE_t = 1;
             feltE_t[1] = 1;
             aE_t[1] = 0;
             bE_t[1] = 5;
             q1E_t[1] = 5;
             q2E_t[1] = -5;
         },
         {{1, 2.5, 0, 1e-5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_data_model();
        ASSERT_TRUE(Set_beam(c.lengths, c.left, c.right));
        c.loads();
        Analyse_g_load_case();
        for (const auto& k : c.checks) {
            SCOPED_TRACE("span " + std::to_string(k.span) + " x " + std::to_string(k.x));
            const int p = Nearest_point(k.span, k.x);
            ASSERT_NEAR(xl_s[k.span][p], k.x, 1e-5);
            const double d = defl_total[k.span][p];
            EXPECT_TRUE(std::isfinite(d));
            if (k.rel == 0) {
                EXPECT_EQ(d, 0.0);
            } else {
                EXPECT_NEAR(d, k.mm, k.rel * std::max(1.0, std::fabs(k.mm)));
            }
        }
    }
}

TEST_F(SpanDeflections, SelfWeightOnceOnEverySpanWithFewerRowsThanSpans) {
    ASSERT_TRUE(Set_beam({5, 4, 3}, "R", "R"));
    self_weight_on = true;
    selfweight = {0, 1.25f, 1.25f, 1.25f};
    antE_j = 1;
    feltE_j[1] = 2;
    qE_j[1] = 4;
    no_load_g = true;
    Clear_case_tables();
    Permanent_load_deflections();
    EXPECT_FALSE(no_load_g);
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const double qs = 1.25 + (s == 2 ? 4 : 0);
        const int p = Nearest_point(s, ffl_s[s] / 2);
        const double x = xl_s[s][p], Ls = ffl_s[s];
        Expect_close(defl_load[s][p], qs * x * x * (Ls - x) * (Ls - x) / 24);
    }
}

TEST_F(SpanDeflections, RowsOffTheBeamAndOtherSpansAddNothing) {
    ASSERT_TRUE(Set_beam({5, 5}, "R", "R"));
    antE_p = 1;
    feltE_p[1] = 7;
    pE[1] = 10;
    cE[1] = 1;
    antE_t = 1;
    feltE_t[1] = 0;
    aE_t[1] = 0;
    bE_t[1] = 1;
    q1E_t[1] = 5;
    q2E_t[1] = 5;
    antN_j = 2;
    feltN_j = {0, 1, 7};
    qN_j = {0, 3, 3};
    Clear_case_tables();
    Permanent_load_deflections();
    Q1_span_deflections(2);
    Q1_span_deflections(7);
    EXPECT_TRUE(defl_load == Span_deflection_table{});
    Q1_span_deflections(1);
    const int p = Nearest_point(1, 2.5);
    Expect_close(defl_load[1][p], 3 * std::pow(xl_s[1][p], 2) * std::pow(5 - xl_s[1][p], 2) / 24);
}

}  // namespace
