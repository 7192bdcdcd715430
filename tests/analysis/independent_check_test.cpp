// The beam analysis against a reference solver written here from scratch.
//
// The reference uses the initial-parameter method: the shear and bending
// moment follow from statics, walking along the beam from its left end with
// the left-end reaction, the left-end moment and the inner support reactions
// as unknowns; the curvature M / EI is integrated twice (Gauss quadrature,
// exact for the piecewise polynomial moment between load breaks) for the
// slope and the deflection, with the left-end deflection and slope as two
// more unknowns. The support conditions give a small dense system, solved by
// Gauss elimination. Nothing of the stiffness method is shared with the
// analysis: no element matrices, no fixed-end forces, no shape functions.
//
// The seeded table of beams runs one load group alone (factors 1) through
// the single-arrangement path and compares every calculation point; the
// pattern-loading table runs the arrangements and compares the envelopes
// with the extremes over the loaded-span patterns solved by the reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/data_model.h"
#include "analysis/load_cases.h"
#include "analysis/points.h"
#include "analysis/record_files.h"
#include "analysis/stiffness.h"
#include "tests/support/core/beam_setup.h"
#include "tests/support/core/fakes.h"
#include "tests/support/core/reset_model.h"

namespace {

// ============================================================================
// Reference solver
// ============================================================================

struct Ref_beam {
    int n = 0;                   // spans 1..5
    std::array<double, 6> L{};   // m, 1..n
    std::array<double, 6> EI{};  // kNm2, 1..n
    char left = 'R';             // 'F', 'R', 'I'
    char right = 'R';
};

// Loads in the beam's own terms: downward forces and line loads, clockwise
// moments; positions from the span start. A moment with at_node acts on the
// node at the start (d = 0) or end (d = L) of its span.
struct Ref_loads {
    struct Point {
        int span;
        double c, P;
    };
    struct Moment {
        int span;
        double d, M;
        bool at_node;
    };
    struct Line {
        int span;
        double a, b, q1, q2;
    };
    std::vector<Point> points;
    std::vector<Moment> moments;
    std::vector<Line> lines;
};

constexpr int max_unknowns = 8;                    // V0, M0, 4 inner reactions, w0, theta0
using Lin = std::array<double, max_unknowns + 1>;  // [0] constant, [1 + k] unknown k

Lin& operator+=(Lin& a, const Lin& b) {
    for (size_t i = 0; i < a.size(); ++i) a[i] += b[i];
    return a;
}
Lin operator*(double f, const Lin& a) {
    Lin r{};
    for (size_t i = 0; i < a.size(); ++i) r[i] = f * a[i];
    return r;
}
Lin Constant(double c) {
    Lin r{};
    r[0] = c;
    return r;
}

class Reference_solver {
public:
    struct Support {
        double V, M;
    };  // upward, counter-clockwise

    Reference_solver(const Ref_beam& beam, const Ref_loads& loads) : beam_(beam) {
        const int n = beam_.n;
        X_[0] = 0.0;
        for (int s = 1; s <= n; ++s) X_[s] = X_[s - 1] + beam_.L[s];
        nu_ = n + 3;
        i_v0_ = 0;
        i_m0_ = 1;
        i_w0_ = n + 1;
        i_t0_ = n + 2;

        // Concentrated items, each included at (span s, x) when its key span is
        // below s, or equal with x at or past its key position. A node item
        // has the node's number as key span and an infinite key position.
        const double node = std::numeric_limits<double>::infinity();
        forces_.push_back({0, node, 0.0, Unknown(i_v0_)});
        couples_.push_back({0, node, Unknown(i_m0_)});
        for (int j = 1; j < n; ++j) forces_.push_back({j, node, X_[j], Unknown(1 + j)});
        for (const auto& p : loads.points) forces_.push_back({p.span, p.c, X_[p.span - 1] + p.c, Constant(-p.P)});
        for (const auto& m : loads.moments) {
            if (!m.at_node)
                couples_.push_back({m.span, m.d, Constant(m.M)});
            else
                couples_.push_back({m.d == 0.0 ? m.span - 1 : m.span, node, Constant(m.M)});
        }
        for (const auto& l : loads.lines)
            if (l.b > l.a) lines_.push_back(l);

        Build_intervals(loads);
        Solve();
    }

    double Shear(int s, double x) const { return Value(Forces_at(s, x, tol_eval).first); }
    double Moment(int s, double x) const { return Value(Forces_at(s, x, tol_eval).second); }
    double Deflection(int s, double x) const { return Value(Deflection_lin(X_[s - 1] + x)); }

    std::vector<Support> Reactions() const {
        std::vector<Support> r;
        const int n = beam_.n;
        if (beam_.left != 'F') r.push_back({z_[i_v0_], -z_[i_m0_]});
        for (int j = 1; j < n; ++j) r.push_back({z_[1 + j], 0.0});
        if (beam_.right != 'F') {
            const auto [V, M] = Forces_at(n, beam_.L[n], tol_eval);
            r.push_back({-Value(V), Value(M) + Value(End_couples())});
        }
        return r;
    }

private:
    struct Force {
        int key_span;
        double key_x, X;
        Lin F;
    };
    struct Couple {
        int key_span;
        double key_x;
        Lin M;
    };

    // A calculation point within 0.00001 m before a point load or moment
    // shows the value just right of it, as the analysis places its points.
    static constexpr double tol_eval = 0.00001;

    Lin Unknown(int k) const {
        Lin r{};
        r[1 + k] = 1.0;
        return r;
    }
    double Value(const Lin& a) const {
        double v = a[0];
        for (int k = 0; k < nu_; ++k) v += a[1 + k] * z_[k];
        return v;
    }
    static bool Included(int key_span, double key_x, int s, double x, double tol) {
        return key_span < s || (key_span == s && x - key_x >= -tol);
    }

    // Shear (resultant of the forces left of the point, upward) and sagging
    // moment at x of span s.
    std::pair<Lin, Lin> Forces_at(int s, double x, double tol) const {
        const double X = X_[s - 1] + x;
        Lin V{}, M{};
        for (const auto& f : forces_)
            if (Included(f.key_span, f.key_x, s, x, tol)) {
                V += f.F;
                M += (X - f.X) * f.F;
            }
        for (const auto& c : couples_)
            if (Included(c.key_span, c.key_x, s, x, tol)) M += c.M;
        for (const auto& l : lines_) {
            double u = 0.0;  // loaded length from a
            if (l.span < s)
                u = l.b - l.a;
            else if (l.span == s && x > l.a)
                u = std::min(x, l.b) - l.a;
            if (u <= 0.0) continue;
            const double k = (l.q2 - l.q1) / (l.b - l.a);
            const double A = X_[l.span - 1] + l.a;
            const double resultant = l.q1 * u + k * u * u / 2;
            const double first_moment = l.q1 * u * u / 2 + k * u * u * u / 3;  // about A
            V[0] -= resultant;
            M[0] -= (X - A) * resultant - first_moment;
        }
        return {V, M};
    }

    Lin End_couples() const {
        Lin r{};
        for (const auto& c : couples_)
            if (c.key_span == beam_.n && std::isinf(c.key_x)) r += c.M;
        return r;
    }

    int Span_of(double X) const {
        for (int s = 1; s <= beam_.n; ++s)
            if (X < X_[s]) return s;
        return beam_.n;
    }

    // Integrals of the curvature and of t times the curvature over [p, q],
    // which lies in one span and holds no load break inside.
    std::pair<Lin, Lin> Curvature_integrals(double p, double q) const {
        static constexpr double gx[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                         0.9061798459386640};
        static constexpr double gw[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889, 0.4786286704993665,
                                         0.2369268850561891};
        Lin k1{}, k2{};
        if (!(q > p)) return {k1, k2};
        const int s = Span_of(0.5 * (p + q));
        const double h = 0.5 * (q - p), mid = 0.5 * (p + q);
        for (int g = 0; g < 5; ++g) {
            const double t = mid + h * gx[g];
            const Lin kappa = (1.0 / beam_.EI[s]) * Forces_at(s, t - X_[s - 1], 0.0).second;
            k1 += (gw[g] * h) * kappa;
            k2 += (gw[g] * h * t) * kappa;
        }
        return {k1, k2};
    }

    void Build_intervals(const Ref_loads& loads) {
        std::vector<double> br(X_.begin(), X_.begin() + beam_.n + 1);
        for (const auto& p : loads.points) br.push_back(X_[p.span - 1] + p.c);
        for (const auto& m : loads.moments)
            if (!m.at_node) br.push_back(X_[m.span - 1] + m.d);
        for (const auto& l : lines_) {
            br.push_back(X_[l.span - 1] + l.a);
            br.push_back(X_[l.span - 1] + l.b);
        }
        std::sort(br.begin(), br.end());
        breaks_.clear();
        for (double b : br)
            if (breaks_.empty() || b - breaks_.back() > 1e-12) breaks_.push_back(b);
        k1_.clear();
        k2_.clear();
        for (size_t i = 0; i + 1 < breaks_.size(); ++i) {
            const auto [a, b] = Curvature_integrals(breaks_[i], breaks_[i + 1]);
            k1_.push_back(a);
            k2_.push_back(b);
        }
    }

    // Slope (integral of the curvature) and deflection at X, upward.
    std::pair<Lin, Lin> Slope_deflection(double X) const {
        Lin k1{}, k2{};
        for (size_t i = 0; i + 1 < breaks_.size(); ++i) {
            if (breaks_[i + 1] <= X) {
                k1 += k1_[i];
                k2 += k2_[i];
            } else if (breaks_[i] < X) {
                const auto [a, b] = Curvature_integrals(breaks_[i], X);
                k1 += a;
                k2 += b;
            }
        }
        Lin theta = Unknown(i_t0_);
        theta += k1;
        Lin w = Unknown(i_w0_);
        w += X * Unknown(i_t0_);
        w += X * k1;
        w += -1.0 * k2;
        return {theta, w};
    }
    Lin Deflection_lin(double X) const { return Slope_deflection(X).second; }

    void Solve() {
        std::vector<Lin> eq;
        const int n = beam_.n;
        switch (beam_.left) {
        case 'F':
            eq.push_back(Unknown(i_v0_));
            eq.push_back(Unknown(i_m0_));
            break;
        case 'R':
            eq.push_back(Unknown(i_w0_));
            eq.push_back(Unknown(i_m0_));
            break;
        default:
            eq.push_back(Unknown(i_w0_));
            eq.push_back(Unknown(i_t0_));
            break;
        }
        for (int j = 1; j < n; ++j) eq.push_back(Deflection_lin(X_[j]));
        const auto [V_end, M_end] = Forces_at(n, beam_.L[n], tol_eval);
        Lin M_after = M_end;
        M_after += End_couples();
        switch (beam_.right) {
        case 'F':
            eq.push_back(V_end);
            eq.push_back(M_after);
            break;
        case 'R':
            eq.push_back(Deflection_lin(X_[n]));
            eq.push_back(M_after);
            break;
        default:
            eq.push_back(Slope_deflection(X_[n]).second);
            eq.push_back(Slope_deflection(X_[n]).first);
            break;
        }
        // Dense Gauss elimination with partial pivoting on A z = -c.
        const int m = nu_;
        std::vector<std::vector<double>> A(m, std::vector<double>(m + 1));
        for (int r = 0; r < m; ++r) {
            for (int c = 0; c < m; ++c) A[r][c] = eq[r][1 + c];
            A[r][m] = -eq[r][0];
        }
        for (int c = 0; c < m; ++c) {
            int piv = c;
            for (int r = c + 1; r < m; ++r)
                if (std::fabs(A[r][c]) > std::fabs(A[piv][c])) piv = r;
            std::swap(A[c], A[piv]);
            for (int r = c + 1; r < m; ++r) {
                const double f = A[r][c] / A[c][c];
                for (int k = c; k <= m; ++k) A[r][k] -= f * A[c][k];
            }
        }
        z_.assign(m, 0.0);
        for (int r = m - 1; r >= 0; --r) {
            double v = A[r][m];
            for (int k = r + 1; k < m; ++k) v -= A[r][k] * z_[k];
            z_[r] = v / A[r][r];
        }
    }

    Ref_beam beam_;
    std::array<double, 6> X_{};
    int nu_ = 0, i_v0_ = 0, i_m0_ = 0, i_w0_ = 0, i_t0_ = 0;
    std::vector<Force> forces_;
    std::vector<Couple> couples_;
    std::vector<Ref_loads::Line> lines_;
    std::vector<double> breaks_;
    std::vector<Lin> k1_, k2_;
    std::vector<double> z_;
};

// ---- the reference against closed-form beam formulas ---------------------------

struct Closed_form_case {
    const char* name;
    Ref_beam beam;
    Ref_loads loads;
    // (span, x, expected) triples
    std::vector<std::array<double, 3>> V, M, w;
    std::vector<Reference_solver::Support> reactions;
};

TEST(Reference_solver_check, MatchesClosedFormBeams) {
    const double EI = 21000.0, q = 10.0, L = 6.0, P = 12.0, a = 2.5, C = 8.0;
    const double s3 = std::sqrt(3.0);
    const std::vector<Closed_form_case> cases = {
        {"simply supported, uniform",
         {1, {0, L}, {0, EI}, 'R', 'R'},
         {{}, {}, {{1, 0, L, q, q}}},
         {{1, 0, q * L / 2}, {1, L, -q * L / 2}, {1, 1.5, q * (L / 2 - 1.5)}},
         {{1, L / 2, q * L * L / 8}, {1, 1.5, q * 1.5 * (L - 1.5) / 2}},
         {{1, L / 2, -5 * q * L * L * L * L / (384 * EI)}},
         {{q * L / 2, 0}, {q * L / 2, 0}}},
        {"cantilever, point load",
         {1, {0, 4.0}, {0, EI}, 'I', 'F'},
         {{{1, a, P}}, {}, {}},
         {{1, 0, P}, {1, a, 0}, {1, a - 0.001, P}},
         {{1, 0, -P * a}, {1, 1.0, -P * (a - 1.0)}, {1, 3.5, 0}},
         {{1, 4.0, -P * a * a * (3 * 4.0 - a) / (6 * EI)}, {1, a, -P * a * a * a / (3 * EI)}},
         {{P, P * a}}},
        {"propped cantilever, uniform",
         {1, {0, L}, {0, EI}, 'I', 'R'},
         {{}, {}, {{1, 0, L, q, q}}},
         {{1, 0, 5 * q * L / 8}, {1, L, -3 * q * L / 8}},
         {{1, 0, -q * L * L / 8}, {1, 5 * L / 8, 9 * q * L * L / 128}},
         {{1, L / 2, -q * L * L * L * L / (192 * EI)}},
         {{5 * q * L / 8, q * L * L / 8}, {3 * q * L / 8, 0}}},
        {"two equal spans, uniform",
         {2, {0, L, L}, {0, EI, EI}, 'R', 'R'},
         {{}, {}, {{1, 0, L, q, q}, {2, 0, L, q, q}}},
         {{1, 0, 3 * q * L / 8}, {1, L, -5 * q * L / 8}, {2, 0, 5 * q * L / 8}},
         {{1, L, -q * L * L / 8}, {2, 5 * L / 8, 9 * q * L * L / 128}},
         {{1, L / 2, -q * L * L * L * L / (192 * EI)}, {2, L / 2, -q * L * L * L * L / (192 * EI)}},
         {{3 * q * L / 8, 0}, {10 * q * L / 8, 0}, {3 * q * L / 8, 0}}},
        {"end moment on a simple span",
         {1, {0, L}, {0, EI}, 'R', 'R'},
         {{}, {{1, 0.0, C, true}}, {}},
         {{1, 0, -C / L}, {1, L / 2, -C / L}},
         {{1, 0, C}, {1, L / 2, C / 2}, {1, L, 0}},
         {{1, L / 2, -C * L * L / (16 * EI)}},
         {{-C / L, 0}, {C / L, 0}}},
        {"moment in the span of a simple span",
         {1, {0, L}, {0, EI}, 'R', 'R'},
         {{}, {{1, 2.0, C, false}}, {}},
         {{1, 1.0, -C / L}},
         {{1, 2.0 - 1e-3, -C * (2.0 - 1e-3) / L}, {1, 2.0, C * (1 - 2.0 / L)}},
         {},
         {{-C / L, 0}, {C / L, 0}}},
        {"triangular load, simply supported",
         {1, {0, L}, {0, EI}, 'R', 'R'},
         {{}, {}, {{1, 0, L, 0, q}}},
         {{1, 0, q * L / 6}, {1, L, -q * L / 3}},
         {{1, L / s3, q * L * L / (9 * s3)}},
         {{1, L / 2, -5 * q * L * L * L * L / (768 * EI)}},
         {{q * L / 6, 0}, {q * L / 3, 0}}},
        {"triangular load, both ends fixed",
         {1, {0, L}, {0, EI}, 'I', 'I'},
         {{}, {}, {{1, 0, L, 0, q}}},
         {{1, 0, 3 * q * L / 20}, {1, L, -7 * q * L / 20}},
         {{1, 0, -q * L * L / 30}, {1, L, -q * L * L / 20}},
         {},
         {{3 * q * L / 20, q * L * L / 30}, {7 * q * L / 20, -q * L * L / 20}}},
        {"overhang with tip load, unequal stiffness",
         {2, {0, L, 2.0}, {0, EI, 3 * EI}, 'R', 'F'},
         {{{2, 2.0, P}}, {}, {}},
         {{1, 1.0, -P * 2.0 / L}, {2, 1.0, P}},
         {{1, L, -P * 2.0}, {1, L / 2, -P * 1.0}},
         // tip: rotation of the span end times the arm plus the cantilever part
         {{2, 2.0, -(P * 2.0 * L / (3 * EI) * 2.0 + P * 8.0 / (3 * 3 * EI))}, {1, L / 2, P * 2.0 * L * L / (16 * EI)}},
         {{-P * 2.0 / L, 0}, {P * (L + 2.0) / L, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Reference_solver ref(c.beam, c.loads);
        for (const auto& [s, x, v] : c.V) EXPECT_NEAR(ref.Shear(int(s), x), v, 1e-9 * (1 + std::fabs(v))) << x;
        for (const auto& [s, x, v] : c.M) EXPECT_NEAR(ref.Moment(int(s), x), v, 1e-8 * (1 + std::fabs(v))) << x;
        for (const auto& [s, x, v] : c.w) EXPECT_NEAR(ref.Deflection(int(s), x), v, 1e-9 * std::fabs(v)) << x;
        const auto r = ref.Reactions();
        ASSERT_EQ(r.size(), c.reactions.size());
        for (size_t k = 0; k < r.size(); ++k) {
            EXPECT_NEAR(r[k].V, c.reactions[k].V, 1e-9 * (1 + std::fabs(c.reactions[k].V))) << k;
            EXPECT_NEAR(r[k].M, c.reactions[k].M, 1e-8 * (1 + std::fabs(c.reactions[k].M))) << k;
        }
    }
}

// ============================================================================
// Beams in the analysis
// ============================================================================

struct Core_group {
    Uniform_spans& fj;
    Uniform_values& qj;
    int16_t& nj;
    Trapezoid_spans& ft;
    Trapezoid_values& q1;
    Trapezoid_values& q2;
    Trapezoid_values& a;
    Trapezoid_values& b;
    int16_t& nt;
    Point_spans& fp;
    Point_values& P;
    Point_values& c;
    int16_t& np;
    Moment_spans& fm;
    Moment_values& M;
    Moment_values& d;
    int16_t& nm;
};

Core_group Core_tables(int group) {
    if (group == 0)
        return {feltE_j, qE_j, antE_j, feltE_t, q1E_t,   q2E_t, aE_t, bE_t,  antE_t,
                feltE_p, pE,   cE,     antE_p,  feltE_m, mE,    dE,   antE_m};
    if (group == 1)
        return {feltN_j, qN_j, antN_j, feltN_t, q1N_t,   q2N_t, aN_t, bN_t,  antN_t,
                feltN_p, pN,   cN,     antN_p,  feltN_m, mN,    dN,   antN_m};
    return {feltN_2_j, qN_2_j, antN_2_j, feltN_2_t, q1N_2_t,   q2N_2_t, aN_2_t, bN_2_t,  antN_2_t,
            feltN_2_p, pN_2,   cN_2,     antN_2_p,  feltN_2_m, mN_2,    dN_2,   antN_2_m};
}

// Load rows as the load windows leave them (32-bit values).
struct Group_rows {
    struct Uniform {
        int16_t span;
        float q;
    };
    struct Trapezoid {
        int16_t span;
        float a, b, q1, q2;
    };
    struct Point {
        int16_t span;
        float c, P;
    };
    struct Moment {
        int16_t span;
        float d, M;
    };
    std::vector<Uniform> uniform;
    std::vector<Trapezoid> trapezoids;
    std::vector<Point> points;
    std::vector<Moment> moments;
};

struct Beam_case {
    std::vector<float> L;  // span lengths
    std::string left, right;
    double E = 210000.0;   // N/mm2
    std::vector<float> I;  // mm4 per span
    int group = 0;         // 0 G, 1 Q1, 2 Q2
    Group_rows rows;
};

void Put_rows(int group, const Group_rows& r) {
    const Core_group t = Core_tables(group);
    t.nj = static_cast<int16_t>(r.uniform.size());
    for (size_t i = 0; i < r.uniform.size(); ++i) {
        t.fj[i + 1] = r.uniform[i].span;
        t.qj[i + 1] = r.uniform[i].q;
    }
    t.nt = static_cast<int16_t>(r.trapezoids.size());
    for (size_t i = 0; i < r.trapezoids.size(); ++i) {
        t.ft[i + 1] = r.trapezoids[i].span;
        t.a[i + 1] = r.trapezoids[i].a;
        t.b[i + 1] = r.trapezoids[i].b;
        t.q1[i + 1] = r.trapezoids[i].q1;
        t.q2[i + 1] = r.trapezoids[i].q2;
    }
    t.np = static_cast<int16_t>(r.points.size());
    for (size_t i = 0; i < r.points.size(); ++i) {
        t.fp[i + 1] = r.points[i].span;
        t.c[i + 1] = r.points[i].c;
        t.P[i + 1] = r.points[i].P;
    }
    t.nm = static_cast<int16_t>(r.moments.size());
    for (size_t i = 0; i < r.moments.size(); ++i) {
        t.fm[i + 1] = r.moments[i].span;
        t.d[i + 1] = r.moments[i].d;
        t.M[i + 1] = r.moments[i].M;
    }
}

// The beam with its stiffness per span, the rows of one group, the points,
// and the user's factors set: deflection and ultimate factors per group.
bool Set_core_beam(const Beam_case& c, const std::array<float, 3>& force_factor = {1, 1, 1}) {
    if (!Set_beam(c.L, c.left, c.right, c.E)) return false;
    for (size_t s = 1; s <= c.L.size(); ++s) {
        iyy_span[s] = c.I[s - 1];
        iyy_span_m4[s] = static_cast<double>(iyy_span[s]) / 1.0e12;
    }
    Clear_all_load_rows();
    Put_rows(c.group, c.rows);
    Build_calculation_points();
    annex = "Use";
    equation = "610a";
    user_lf = {};
    user_lf.lfE_bruk_a = user_lf.lfN_bruk_a = user_lf.lfN_2_bruk_a = 1.0f;
    user_lf.lfE_brudd_a = force_factor[0];
    user_lf.lfN_brudd_a = force_factor[1];
    user_lf.lfN_2_brudd_a = force_factor[2];
    defl_comb_1 = true;
    Clear_load_case_results();
    Clear_combination_results();
    Clear_envelopes();
    return Build_stiffness();
}

// The same beam and rows for the reference, with the program's placing of
// loads at the span ends: a point load is kept 1 mm inside its span, and a
// moment within 1 mm of a span end acts on the node.
Ref_beam Reference_beam(const Beam_case& c) {
    Ref_beam b;
    b.n = static_cast<int>(c.L.size());
    for (int s = 1; s <= b.n; ++s) {
        b.L[s] = c.L[s - 1];
        b.EI[s] = c.E * 1000.0 * (static_cast<double>(c.I[s - 1]) / 1.0e12);
    }
    b.left = c.left[0];
    b.right = c.right[0];
    return b;
}

Ref_loads Reference_loads(const Beam_case& c, const Group_rows& r, const std::vector<int>& only_spans = {}) {
    const auto on = [&](int s) {
        return only_spans.empty() || std::find(only_spans.begin(), only_spans.end(), s) != only_spans.end();
    };
    Ref_loads l;
    for (const auto& u : r.uniform)
        if (on(u.span)) l.lines.push_back({u.span, 0.0, c.L[u.span - 1], u.q, u.q});
    for (const auto& t : r.trapezoids)
        if (on(t.span)) l.lines.push_back({t.span, t.a, t.b, t.q1, t.q2});
    for (const auto& p : r.points) {
        if (!on(p.span)) continue;
        const double L = c.L[p.span - 1];
        double x = p.c;
        if (x < 0.001)
            x = 0.001;
        else if (std::fabs(L - x) < 0.001)
            x = L - 0.001;
        l.points.push_back({p.span, x, p.P});
    }
    for (const auto& m : r.moments) {
        if (!on(m.span)) continue;
        const float L = c.L[m.span - 1];
        if (m.d < 0.001f)
            l.moments.push_back({m.span, 0.0, m.M, true});
        else if (m.d > static_cast<float>(double(L) - 0.001))
            l.moments.push_back({m.span, double(L), m.M, true});
        else
            l.moments.push_back({m.span, m.d, m.M, false});
    }
    return l;
}

// Largest difference seen, as a share of the scale it was judged against.
struct Worst {
    double v = 0, m = 0, w = 0, rv = 0, rm = 0;
};

double Max_abs(const std::vector<double>& v) {
    double r = 0;
    for (double x : v) r = std::max(r, std::fabs(x));
    return r;
}

// ---- seeded pseudo-random beams ---------------------------------------------------

// splitmix64: the same table on every platform.
struct Rng {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double Uniform(double a, double b) { return a + (b - a) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<uint64_t>(b - a + 1)); }
};

float Round_to(double v, double step) { return static_cast<float>(std::round(v / step) * step); }

int Restraints(char code) { return code == 'I' ? 2 : code == 'R' ? 1 : 0; }

Beam_case Random_case(Rng& rng, int n, char left, char right, int group) {
    Beam_case c;
    c.left = std::string(1, left);
    c.right = std::string(1, right);
    const double E[4] = {210000.0, 70000.0, 11000.0, 33000.0};
    c.E = E[rng.Int(0, 3)];
    for (int s = 0; s < n; ++s) {
        c.L.push_back(Round_to(rng.Uniform(1.0, 12.0), 0.01));
        c.I.push_back(static_cast<float>(std::round(rng.Uniform(2.0e6, 8.0e8) / 1.0e4) * 1.0e4));
    }
    c.group = group;
    Group_rows& r = c.rows;
    const auto span = [&] { return static_cast<int16_t>(rng.Int(1, n)); };
    const auto len = [&](int16_t s) { return c.L[s - 1]; };
    for (int16_t s = 1; s <= n; ++s)
        if (rng.Int(0, 1)) r.uniform.push_back({s, Round_to(rng.Uniform(-5.0, 15.0), 0.01)});
    for (int i = rng.Int(1, 4); i > 0; --i) {
        const int16_t s = span();
        const float L = len(s);
        float a = 0, b = L;
        switch (rng.Int(0, 3)) {
        case 0: break;                                                   // the whole span
        case 1: b = Round_to(rng.Uniform(0.05, L), 0.001); break;        // from the start
        case 2: a = Round_to(rng.Uniform(0.0, L - 0.05), 0.001); break;  // to the end
        default:
            a = Round_to(rng.Uniform(0.0, L - 0.05), 0.001);
            b = Round_to(rng.Uniform(a + 0.02, L), 0.001);
            break;
        }
        b = std::min(b, L);
        r.trapezoids.push_back(
            {s, a, b, Round_to(rng.Uniform(-10.0, 20.0), 0.01), Round_to(rng.Uniform(-10.0, 20.0), 0.01)});
    }
    for (int i = rng.Int(1, 6); i > 0; --i) {
        const int16_t s = span();
        const float L = len(s);
        float x = 0;
        switch (rng.Int(0, 7)) {
        case 0: x = 0; break;                                                           // on the support
        case 1: x = Round_to(rng.Uniform(0.001, 0.1), 0.001); break;                    // near the start
        case 2: x = std::max(0.0f, Round_to(L - rng.Uniform(0.0, 0.1), 0.001)); break;  // near the end
        case 3: x = L; break;
        default: x = Round_to(rng.Uniform(0.0, L), 0.001); break;
        }
        r.points.push_back({s, std::min(x, L), Round_to(rng.Uniform(-20.0, 40.0), 0.01)});
    }
    for (int i = rng.Int(1, 4); i > 0; --i) {
        const int16_t s = span();
        const float L = len(s);
        float x = 0;
        switch (rng.Int(0, 5)) {
        case 0: x = 0; break;  // on the start node
        case 1: x = L; break;  // on the end node
        case 2: x = Round_to(rng.Uniform(0.001, 0.1), 0.001); break;
        default: x = Round_to(rng.Uniform(0.001, L - 0.001), 0.001); break;
        }
        r.moments.push_back({s, std::min(x, L), Round_to(rng.Uniform(-30.0, 30.0), 0.01)});
    }
    return c;
}

// The case as text, for the failure messages.
std::string Describe(const Beam_case& c) {
    std::string t;
    char buf[160];
    for (size_t s = 0; s < c.L.size(); ++s) {
        std::snprintf(buf, sizeof buf, " L%zu=%g I=%g", s + 1, c.L[s], c.I[s]);
        t += buf;
    }
    std::snprintf(buf, sizeof buf, " E=%g\n", c.E);
    t += buf;
    for (const auto& u : c.rows.uniform) {
        std::snprintf(buf, sizeof buf, "  uniform span %d q=%g\n", u.span, u.q);
        t += buf;
    }
    for (const auto& r : c.rows.trapezoids) {
        std::snprintf(buf, sizeof buf, "  trapezoid span %d a=%g b=%g q1=%g q2=%g\n", r.span, r.a, r.b, r.q1, r.q2);
        t += buf;
    }
    for (const auto& p : c.rows.points) {
        std::snprintf(buf, sizeof buf, "  point span %d c=%g P=%g\n", p.span, p.c, p.P);
        t += buf;
    }
    for (const auto& m : c.rows.moments) {
        std::snprintf(buf, sizeof buf, "  moment span %d d=%g M=%g\n", m.span, m.d, m.M);
        t += buf;
    }
    return t;
}

// The analysis takes the deflection of a span fixed at both ends under a
// trapezoidal load as the sum of twenty point loads at the strip midpoints.
// That sum misses the exact integral by up to about 0.1 % of what the load
// deflects such a span (more for a short load beside a fixed end), and where
// other loads cancel most of the deflection this can exceed 0.1 % of the
// beam's largest deflection. The allowance per span: 0.3 % of the largest
// fixed-span deflection of each trapezoid on it, taken with |q1| and |q2|.
std::array<double, 6> Strip_allowance(const Beam_case& c) {
    std::array<double, 6> allowance{};
    const Ref_beam beam = Reference_beam(c);
    for (const auto& t : c.rows.trapezoids) {
        const int s = t.span;
        Ref_beam fixed;
        fixed.n = 1;
        fixed.L[1] = beam.L[s];
        fixed.EI[1] = beam.EI[s];
        fixed.left = fixed.right = 'I';
        Ref_loads load;
        load.lines.push_back({1, t.a, t.b, std::fabs(t.q1), std::fabs(t.q2)});
        const Reference_solver ref(fixed, load);
        double w = 0;
        for (int p = 1; p <= nxtot_s[s]; ++p) w = std::max(w, std::fabs(1000.0 * ref.Deflection(1, xl_s[s][p])));
        allowance[s] += 3e-3 * w;
    }
    return allowance;
}

class Independent_check : public ::testing::Test {
protected:
    Scoped_fakes fakes;
    std::string saved_folder;

    void SetUp() override {
        saved_folder = record_folder;
        reset_data_model();
        record_folder.clear();
    }
    void TearDown() override { record_folder = saved_folder; }
};

// One load group alone through the single arrangement with every factor 1:
// the combined results are that load case (moments hogging positive).
TEST_F(Independent_check, SingleLoadCaseOfSeededBeams) {
    std::vector<std::array<char, 3>> layouts;  // spans, left, right
    for (char n = 1; n <= 5; ++n)
        for (char l : {'F', 'R', 'I'})
            for (char r : {'F', 'R', 'I'})
                if (Restraints(l) + Restraints(r) + (n - 1) >= 2) layouts.push_back({n, l, r});
    ASSERT_EQ(layouts.size(), 41u);

    Rng rng{20240611};
    Worst worst;
    double worst_share = 0;  // of the deflection tolerance
    int cases = 0, points = 0;
    for (int round = 0; round < 8; ++round)
        for (size_t j = 0; j < layouts.size(); ++j) {
            const auto [n, left, right] = layouts[j];
            const Beam_case c = Random_case(rng, n, left, right, static_cast<int>((j + round) % 3));
            SCOPED_TRACE(testing::Message() << "case " << cases << ": " << int(n) << " spans " << left << right
                                            << ", group " << c.group << Describe(c));
            ++cases;
            reset_data_model();
            ASSERT_TRUE(Set_core_beam(c));
            Calc_total_load_case();

            const Reference_solver ref(Reference_beam(c), Reference_loads(c, c.rows));
            std::vector<double> V, M, w;
            for (int s = 1; s <= n; ++s)
                for (int p = 1; p <= nxtot_s[s]; ++p) {
                    V.push_back(ref.Shear(s, xl_s[s][p]));
                    M.push_back(ref.Moment(s, xl_s[s][p]));
                    w.push_back(1000.0 * ref.Deflection(s, xl_s[s][p]));
                }
            const double sv = Max_abs(V), sm = Max_abs(M), sw = Max_abs(w);
            const std::array<double, 6> strips = Strip_allowance(c);
            size_t i = 0;
            for (int s = 1; s <= n; ++s)
                for (int p = 1; p <= nxtot_s[s]; ++p, ++i, ++points) {
                    const double x = xl_s[s][p];
                    EXPECT_NEAR(comb_v[s][p], V[i], 1e-4 * sv) << "V span " << s << " x " << x;
                    EXPECT_NEAR(comb_m[s][p], -M[i], 1e-4 * sm) << "M span " << s << " x " << x;
                    EXPECT_NEAR(comb_defl[s][p], w[i], 1e-3 * sw + strips[s]) << "deflection span " << s << " x " << x;
                    worst.v = std::max(worst.v, std::fabs(comb_v[s][p] - V[i]) / sv);
                    worst.m = std::max(worst.m, std::fabs(comb_m[s][p] + M[i]) / sm);
                    worst.w = std::max(worst.w, std::fabs(comb_defl[s][p] - w[i]) / sw);
                    worst_share = std::max(worst_share, std::fabs(comb_defl[s][p] - w[i]) / (1e-3 * sw + strips[s]));
                }
            const auto reactions = ref.Reactions();
            ASSERT_EQ(nsup, static_cast<int16_t>(reactions.size()));
            std::vector<double> rv;
            for (const auto& r : reactions) rv.push_back(r.V);
            const double srv = Max_abs(rv);
            for (int k = 1; k <= nsup; ++k) {
                const auto& r = reactions[k - 1];
                EXPECT_NEAR(comb_reaction_v[k], r.V, 1e-4 * srv) << "support " << k;
                EXPECT_NEAR(comb_reaction_m[k], r.M, 1e-4 * sm) << "moment reaction, support " << k;
                worst.rv = std::max(worst.rv, std::fabs(comb_reaction_v[k] - r.V) / srv);
                worst.rm = std::max(worst.rm, std::fabs(comb_reaction_m[k] - r.M) / sm);
            }
        }
    std::printf(
        "[ checker  ] %d beams, %d points; largest difference / largest value: V %.1e, M %.1e, "
        "deflection %.1e (%.0f %% of its tolerance), reaction %.1e, moment reaction %.1e (of the largest M)\n",
        cases, points, worst.v, worst.m, worst.w, 100 * worst_share, worst.rv, worst.rm);
}

// ---- pattern loading ---------------------------------------------------------------

// Spans with Q1 in each arrangement (arrangement 1 has none).
const std::vector<std::vector<int>>& Q1_patterns(int n) {
    static const std::vector<std::vector<int>> two = {{}, {1, 2}, {1}, {2}};
    static const std::vector<std::vector<int>> three = {{}, {1, 2, 3}, {1}, {2}, {3}, {1, 3}, {1, 2}, {2, 3}};
    return n == 2 ? two : three;
}

// G and Q1 uniform on equal spans through every arrangement; the envelope
// holds the extremes of G alone and of G with Q1 on each pattern (factored),
// and 0 where none of them reaches past it.
TEST_F(Independent_check, PatternLoadingEnvelopes) {
    struct Pattern_case {
        int n;
        float L;
        const char *left, *right;
        float qg, qq;
    };
    const Pattern_case table[] = {
        {2, 5.0f, "R", "R", 2.0f, 10.0f}, {2, 6.5f, "I", "R", 4.0f, 7.5f}, {2, 4.0f, "I", "I", 1.5f, 12.0f},
        {3, 4.5f, "R", "R", 3.0f, 8.0f},  {3, 7.0f, "I", "I", 2.5f, 6.0f}, {3, 3.5f, "F", "F", 1.0f, 9.0f},
    };
    const float fg = 1.35f, fq = 1.5f;
    Worst worst;
    int points = 0;
    for (const auto& t : table) {
        SCOPED_TRACE(testing::Message() << t.n << " spans " << t.left << t.right);
        Beam_case c;
        c.L.assign(t.n, t.L);
        c.I.assign(t.n, 1.5e8f);
        c.left = t.left;
        c.right = t.right;
        Group_rows g, q1;
        for (int16_t s = 1; s <= t.n; ++s) {
            g.uniform.push_back({s, t.qg});
            q1.uniform.push_back({s, t.qq});
        }
        reset_data_model();
        c.group = 0;
        c.rows = g;
        ASSERT_TRUE(Set_core_beam(c, {fg, fq, 1.0f}));
        Put_rows(1, q1);
        load_mode = 2;
        Run_load_arrangements();
        ASSERT_EQ(n_arrangements, static_cast<int16_t>(Q1_patterns(t.n).size()));

        // Every combined state the arrangements pass through: G alone (also G
        // with the empty Q2), and G with Q1 on each pattern.
        const Ref_beam beam = Reference_beam(c);
        const Reference_solver ref_g(beam, Reference_loads(c, g));
        std::vector<Reference_solver> ref_q;
        for (const auto& spans : Q1_patterns(t.n))
            if (!spans.empty()) ref_q.emplace_back(beam, Reference_loads(c, q1, spans));

        struct Env {
            double max = 0, min = 0;
            void Add(double v) {
                max = std::max(max, v);
                min = std::min(min, v);
            }
        };
        std::vector<Env> ev, em, ew;
        for (int s = 1; s <= t.n; ++s)
            for (int p = 1; p <= nxtot_s[s]; ++p) {
                const double x = xl_s[s][p];
                Env v, m, w;
                const double gv = fg * ref_g.Shear(s, x), gm = -fg * ref_g.Moment(s, x),
                             gw = 1000 * ref_g.Deflection(s, x);
                v.Add(gv);
                m.Add(gm);
                w.Add(gw);
                for (const auto& r : ref_q) {
                    v.Add(gv + fq * r.Shear(s, x));
                    m.Add(gm - fq * r.Moment(s, x));
                    w.Add(gw + 1000 * r.Deflection(s, x));
                }
                ev.push_back(v);
                em.push_back(m);
                ew.push_back(w);
            }
        std::vector<Env> erv(nsup), erm(nsup);
        const auto rg = ref_g.Reactions();
        ASSERT_EQ(rg.size(), static_cast<size_t>(nsup));
        for (int k = 0; k < nsup; ++k) {
            erv[k].Add(fg * rg[k].V);
            erm[k].Add(fg * rg[k].M);
            for (const auto& r : ref_q) {
                erv[k].Add(fg * rg[k].V + fq * r.Reactions()[k].V);
                erm[k].Add(fg * rg[k].M + fq * r.Reactions()[k].M);
            }
        }
        const auto scale = [](const std::vector<Env>& e) {
            double r = 0;
            for (const auto& x : e) r = std::max({r, x.max, -x.min});
            return r;
        };
        const double sv = scale(ev), sm = scale(em), sw = scale(ew), srv = scale(erv);
        size_t i = 0;
        for (int s = 1; s <= t.n; ++s)
            for (int p = 1; p <= nxtot_s[s]; ++p, ++i, ++points) {
                const double x = xl_s[s][p];
                EXPECT_NEAR(env_v_max[s][p], ev[i].max, 1e-4 * sv) << "span " << s << " x " << x;
                EXPECT_NEAR(env_v_min[s][p], ev[i].min, 1e-4 * sv) << "span " << s << " x " << x;
                EXPECT_NEAR(env_m_max[s][p], em[i].max, 1e-4 * sm) << "span " << s << " x " << x;
                EXPECT_NEAR(env_m_min[s][p], em[i].min, 1e-4 * sm) << "span " << s << " x " << x;
                EXPECT_NEAR(env_defl_max[s][p], ew[i].max, 1e-3 * sw) << "span " << s << " x " << x;
                EXPECT_NEAR(env_defl_min[s][p], ew[i].min, 1e-3 * sw) << "span " << s << " x " << x;
                worst.v = std::max({worst.v, std::fabs(env_v_max[s][p] - ev[i].max) / sv,
                                    std::fabs(env_v_min[s][p] - ev[i].min) / sv});
                worst.m = std::max({worst.m, std::fabs(env_m_max[s][p] - em[i].max) / sm,
                                    std::fabs(env_m_min[s][p] - em[i].min) / sm});
                worst.w = std::max({worst.w, std::fabs(env_defl_max[s][p] - ew[i].max) / sw,
                                    std::fabs(env_defl_min[s][p] - ew[i].min) / sw});
            }
        for (int k = 1; k <= nsup; ++k) {
            EXPECT_NEAR(env_reaction_v_max[k], erv[k - 1].max, 1e-4 * srv) << "support " << k;
            EXPECT_NEAR(env_reaction_v_min[k], erv[k - 1].min, 1e-4 * srv) << "support " << k;
            EXPECT_NEAR(env_reaction_m_max[k], erm[k - 1].max, 1e-4 * sm) << "support " << k;
            EXPECT_NEAR(env_reaction_m_min[k], erm[k - 1].min, 1e-4 * sm) << "support " << k;
            worst.rv = std::max({worst.rv, std::fabs(env_reaction_v_max[k] - erv[k - 1].max) / srv,
                                 std::fabs(env_reaction_v_min[k] - erv[k - 1].min) / srv});
            worst.rm = std::max({worst.rm, std::fabs(env_reaction_m_max[k] - erm[k - 1].max) / sm,
                                 std::fabs(env_reaction_m_min[k] - erm[k - 1].min) / sm});
        }
    }
    std::printf(
        "[ checker  ] %zu pattern beams, %d points; largest envelope difference / largest value: "
        "V %.1e, M %.1e, deflection %.1e, reaction %.1e, moment reaction %.1e\n",
        std::size(table), points, worst.v, worst.m, worst.w, worst.rv, worst.rm);
}

}  // namespace
