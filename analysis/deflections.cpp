#include "analysis/deflections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "analysis/load_rows.h"
#include "analysis/span_loads.h"

namespace {

using namespace load_rows;

// E*I times the downward deflection at x of the fixed-fixed span under a
// point load P at c.
double Point_term(double L, double x, double P, double c) {
    const double d = L - c;
    if (x <= c) return P * d * d * x * x * (3 * c * L - (3 * c + d) * x) / (6 * L * L * L);
    const double r = L - x;
    return P * c * c * r * r * (3 * d * L - (3 * d + c) * r) / (6 * L * L * L);
}

// The twenty strips of a trapezoidal row, each a point load P at its
// midpoint c, with the factors of Point_term that do not depend on the point
// worked out once per row. The products keep Point_term's order of
// evaluation, so a term is the same to the last bit.
constexpr int strips = 20;
struct Trapezoid_strips {
    double L, L6;  // L, 6*L*L*L
    alignas(16) std::array<double, strips> c;
    alignas(16) std::array<double, strips> Pdd, c3L, c3d;  // x <= c: P*d*d, 3*c*L, 3*c + d
    alignas(16) std::array<double, strips> Pcc, d3L, d3c;  // x > c:  P*c*c, 3*d*L, 3*d + c
};

Trapezoid_strips Strips_of(float L, float a, float b, float q1, float q2) {
    Trapezoid_strips t{};
    t.L = L;
    t.L6 = 6 * t.L * t.L * t.L;
    // Twenty strips, each a point load at its midpoint (strip values in float).
    const float delta = static_cast<float>((double(b) - a) / 20.0);
    const float dq = static_cast<float>((double(q2) - q1) / 20.0);
    for (int i = 1; i <= strips; ++i) {
        const float qi = static_cast<float>(q1 + (i - 0.5) * dq);
        const float Pi = static_cast<float>(double(delta) * qi);
        const float xi = static_cast<float>(a + delta / 2.0 + (i - 1) * double(delta));
        const auto k = static_cast<size_t>(i - 1);
        const double P = Pi, c = xi, d = t.L - c;
        t.c[k] = c;
        t.Pdd[k] = P * d * d;
        t.c3L[k] = 3 * c * t.L;
        t.c3d[k] = 3 * c + d;
        t.Pcc[k] = P * c * c;
        t.d3L[k] = 3 * d * t.L;
        t.d3c[k] = 3 * d + c;
    }
    return t;
}

// The strip terms at x, worked out N at a time (each with its own division),
// then summed in strip order, strip 1 first, as Point_term gives them. Every
// lane does exactly the scalar expression's operations in the same order, so
// the sum is the same to the last bit whatever N.
using Lanes_2 = double __attribute__((vector_size(16)));
using Lanes_4 = double __attribute__((vector_size(32)));

template <class Lanes>
double Strip_sum_by(const Trapezoid_strips& t, double x) {
    constexpr int N = sizeof(Lanes) / sizeof(double);
    const double r = t.L - x;
    Lanes xv, rv, L6;
    for (int i = 0; i < N; ++i) {
        xv[i] = x;
        rv[i] = r;
        L6[i] = t.L6;
    }
    double sum = 0.0;
    for (size_t k = 0; k < strips; k += N) {
        Lanes c, Pdd, c3L, c3d, Pcc, d3L, d3c;
        std::memcpy(&c, &t.c[k], sizeof c);
        std::memcpy(&Pdd, &t.Pdd[k], sizeof Pdd);
        std::memcpy(&c3L, &t.c3L[k], sizeof c3L);
        std::memcpy(&c3d, &t.c3d[k], sizeof c3d);
        std::memcpy(&Pcc, &t.Pcc[k], sizeof Pcc);
        std::memcpy(&d3L, &t.d3L[k], sizeof d3L);
        std::memcpy(&d3c, &t.d3c[k], sizeof d3c);
        const Lanes left = Pdd * xv * xv * (c3L - c3d * xv);
        const Lanes right = Pcc * rv * rv * (d3L - d3c * rv);
        const Lanes term = (xv <= c ? left : right) / L6;
        for (int i = 0; i < N; ++i) sum += term[i];
    }
    return sum;
}
static_assert(strips % 4 == 0, "the strips fill the lanes");

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Four lanes where the processor has them (the build itself assumes only
// two); no fused operations, so the rounding stays that of the expression.
__attribute__((target("avx"))) double Strip_sum_4(const Trapezoid_strips& t, double x) {
    return Strip_sum_by<Lanes_4>(t, x);
}
const bool four_lanes = __builtin_cpu_supports("avx");
#endif

double Strip_sum(const Trapezoid_strips& t, double x) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
    if (four_lanes) return Strip_sum_4(t, x);
#endif
    return Strip_sum_by<Lanes_2>(t, x);
}

void Trapezoid_on_span(int16_t s, float a, float b, float q1, float q2) {
    const float L = ffl_s[s];
    if (!(L > 0.0f)) return;
    const Trapezoid_strips t = Strips_of(L, a, b, q1, q2);
    const int16_t n = Point_count(s);
    for (int16_t p = 1; p <= n; ++p) defl_load[s][p] += Strip_sum(t, xl_s[s][p]);
}

void Uniform_on_span(int16_t s, float q) {
    For_each_point(s, [&](float L, float x, int16_t p) { Uniform_load_deflection(s, L, x, p, q, defl_load); });
}

// What each kind of row adds to defl_load. Every moment row, also one on a
// node: the clamp leaves a term near 0 and the moment reaches the deflection
// through the end rotations.
struct Deflection_effects {
    static void point(int16_t s, float P, float c) {
        For_each_point(s, [&](float L, float x, int16_t p) { Point_load_deflection(s, L, x, p, P, c, defl_load); });
    }
    static void moment(int16_t s, float M, float d) {
        For_each_point(s, [&](float L, float x, int16_t p) { Moment_load_deflection(s, L, x, p, M, d, defl_load); });
    }
    static void uniform_on_span(int16_t s, float q) { Uniform_on_span(s, q); }
    static void trapezoid(int16_t s, float a, float b, float q1, float q2) { Trapezoid_on_span(s, a, b, q1, q2); }
};

}  // namespace

// ---- Deflection terms ------------------------------------------------------------------

void Point_load_deflection(int16_t span, float L, float x, int16_t p, float P, float c, Span_deflection_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    // A load at (or beyond) a span end deflects nothing.
    if (c < 0.001f || L - c < 0.001f) return;
    table[span][p] += Point_term(L, x, P, c);
}

void Uniform_load_deflection(int16_t span, float L, float x, int16_t p, float q, Span_deflection_table& table) {
    if (!Valid_slot(span, p)) return;
    const double Ld = L, xd = x;
    table[span][p] += double(q) * xd * xd * (Ld - xd) * (Ld - xd) / 24.0;
}

void Trapezoid_load_deflection(int16_t span, float L, float x, int16_t p, float a, float b, float q1, float q2,
                               Span_deflection_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    table[span][p] += Strip_sum(Strips_of(L, a, b, q1, q2), x);
}

void Moment_load_deflection(int16_t span, float L, float x, int16_t p, float M, float d, Span_deflection_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    if (d < 0.001f)
        d = 0.0001f;
    else if (std::fabs(L - d) < 0.001f)
        d = static_cast<float>(double(L) - 0.00001);
    const double Ld = L, xd = x, dd = d, Md = M;
    const double e = Ld - dd;
    double term;
    if (xd <= dd)
        term = Md * e * xd * xd * (Ld - 3 * dd + 2 * dd * xd / Ld) / (2 * Ld * Ld);
    else
        term = -Md * dd * (Ld - xd) * (Ld - xd) * (dd - 2 * e * xd / Ld) / (2 * Ld * Ld);
    table[span][p] += term;
}

// ---- Per-group procedures -------------------------------------------------------------

void Permanent_load_deflections() { Permanent_group_effects<Deflection_effects>(); }

void Q1_span_deflections(int16_t span) { Variable_group_effects<Deflection_effects>(Load_group::Q1, span); }

void Q2_span_deflections(int16_t span) { Variable_group_effects<Deflection_effects>(Load_group::Q2, span); }

// ---- Result --------------------------------------------------------------------------------

namespace {

// The Hermite shape factors of a span's points: they depend only on the span
// length and the point positions, which stay the same through the load
// cases and arrangements of a run. Kept per span and used only while the
// length, the count and every position are exactly those they were worked
// out for.
struct Span_shape {
    double L = -1.0;
    int16_t n = -1;
    std::array<float, max_points + 1> x{};
    std::array<double, max_points + 1> xi{}, cubic{}, rot1{}, rot2{};  // x/L, 3 - 2 x/L, the two rotation shapes
};
std::array<Span_shape, max_spans + 1> span_shapes;

const Span_shape& Shape_of(int16_t i, double L, int16_t n) {
    Span_shape& h = span_shapes[static_cast<size_t>(i)];
    const size_t count = n >= 3 ? static_cast<size_t>(n - 2) : 0;
    if (h.L == L && h.n == n && std::memcmp(&h.x[3], &xl_s[i][3], count * sizeof(float)) == 0) return h;
    h.L = L;
    h.n = n;
    for (int16_t p = 3; p <= n; ++p) {
        const float xf = xl_s[i][p];
        const double x = xf;
        const double xi = x / L;
        h.x[p] = xf;
        h.xi[p] = xi;
        h.cubic[p] = 3 - 2 * xi;
        h.rot1[p] = x * x * x / (L * L) - 2 * x * x / L + x;
        h.rot2[p] = x * x * x / (L * L) - x * x / L;
    }
    return h;
}

}  // namespace

void Span_deflections(int16_t span) {
    if (!Span_in_beam(span)) return;
    const int16_t i = span;
    const double L = ffl_s[i];
    const int16_t ns = (node_start[i] >= 1 && node_start[i] <= max_spans + 1) ? node_start[i] : i;
    const int16_t ne = (node_end[i] >= 1 && node_end[i] <= max_spans + 1) ? node_end[i] : static_cast<int16_t>(i + 1);
    const double y1 = displacements[2 * ns - 1];
    const double t1 = displacements[2 * ns];
    const double y2 = displacements[2 * ne - 1];
    const double t2 = displacements[2 * ne];
    if (nsupvenstre_s == "F" && i == 1) defl_total[1][1] = y1 * 1000.0;
    if (nsuphoyre_s == "F" && i == nspans) defl_total[i][2] = y2 * 1000.0;
    // A span without length or stiffness has no deflection to show (and the
    // stiffness analysis refuses it); nothing is divided by zero.
    const double EI = emod_knm2 * iyy_span_m4[i];
    if (!(L > 0.0) || !(EI > 0.0) || !std::isfinite(EI)) return;
    const int16_t n = Point_count(i);
    const Span_shape& h = Shape_of(i, L, n);
    for (int16_t p = 3; p <= n; ++p) {
        const double xi = h.xi[p];
        defl_end[i][p] = y1 + (y2 - y1) * xi * xi * h.cubic[p] + t1 * h.rot1[p] + t2 * h.rot2[p];
        defl_total[i][p] = (defl_end[i][p] - defl_load[i][p] / EI) * 1000.0;
    }
}
