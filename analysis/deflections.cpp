#include "analysis/deflections.h"

#include <algorithm>
#include <cmath>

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

void Uniform_on_span(int16_t s, float q) {
    For_each_point(s, [&](float L, float x, int16_t p) { Uniform_load_deflection(s, L, x, p, q, defl_load); });
}

// The rows of one group on span `only` (0: every span), in the order of the
// shear-and-moment procedures; the self weight of G is placed by the caller
// between the moments and the uniform rows.
void Point_and_moment_rows(const Load_group_rows& g, int16_t only) {
    For_each_row_point(g.felt_p, g.n_p, only, [&](int16_t i, int16_t s, float L, float x, int16_t p) {
        Point_load_deflection(s, L, x, p, g.P[i], g.c[i], defl_load);
    });
    // Every moment row, also one on a node: the clamp leaves a term near 0 and
    // the moment reaches the deflection through the end rotations.
    For_each_row_point(g.felt_m, g.n_m, only, [&](int16_t i, int16_t s, float L, float x, int16_t p) {
        Moment_load_deflection(s, L, x, p, g.M[i], g.d[i], defl_load);
    });
}

void Uniform_and_trapezoid_rows(const Load_group_rows& g, int16_t only) {
    For_each_row(g.felt_j, g.n_j, only, [&](int16_t i, int16_t s) { Uniform_on_span(s, g.q[i]); });
    For_each_row_point(g.felt_t, g.n_t, only, [&](int16_t i, int16_t s, float L, float x, int16_t p) {
        Trapezoid_load_deflection(s, L, x, p, g.a[i], g.b[i], g.q1[i], g.q2[i], defl_load);
    });
}

void Variable_span_deflections(const Load_group_rows& g, int16_t span) {
    if (!Span_in_beam(span)) return;
    Point_and_moment_rows(g, span);
    Uniform_and_trapezoid_rows(g, span);
}

}  // namespace

// ---- Deflection terms ------------------------------------------------------------------

void Point_load_deflection(int16_t span, float L, float x, int16_t p, float P, float c,
                           Span_deflection_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    // A load at (or beyond) a span end deflects nothing.
    if (c < 0.001f || L - c < 0.001f) return;
    table[span][p] += Point_term(L, x, P, c);
}

void Uniform_load_deflection(int16_t span, float L, float x, int16_t p, float q,
                             Span_deflection_table& table) {
    if (!Valid_slot(span, p)) return;
    const double Ld = L, xd = x;
    table[span][p] += double(q) * xd * xd * (Ld - xd) * (Ld - xd) / 24.0;
}

void Trapezoid_load_deflection(int16_t span, float L, float x, int16_t p, float a, float b,
                               float q1, float q2, Span_deflection_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    // Twenty strips, each a point load at its midpoint (strip values in float).
    const float delta = static_cast<float>((double(b) - a) / 20.0);
    const float dq = static_cast<float>((double(q2) - q1) / 20.0);
    double sum = 0.0;
    for (int i = 1; i <= 20; ++i) {
        const float qi = static_cast<float>(q1 + (i - 0.5) * dq);
        const float Pi = static_cast<float>(double(delta) * qi);
        const float xi = static_cast<float>(a + delta / 2.0 + (i - 1) * double(delta));
        sum += Point_term(L, x, Pi, xi);
    }
    table[span][p] += sum;
}

void Moment_load_deflection(int16_t span, float L, float x, int16_t p, float M, float d,
                            Span_deflection_table& table) {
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

void Permanent_load_deflections() {
    const Load_group_rows g = G_rows();
    Point_and_moment_rows(g, 0);
    // The self weight once on every span, whatever the uniform rows.
    if (self_weight_on) {
        no_load_g = false;
        for (int16_t s = 1; s <= std::min(nspans, max_spans); ++s) Uniform_on_span(s, selfweight[s]);
    }
    if (g.n_j > 0) no_load_g = false;
    Uniform_and_trapezoid_rows(g, 0);
}

void Q1_span_deflections(int16_t span) { Variable_span_deflections(Q1_rows(), span); }

void Q2_span_deflections(int16_t span) { Variable_span_deflections(Q2_rows(), span); }

// ---- Result --------------------------------------------------------------------------------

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
    for (int16_t p = 3; p <= n; ++p) {
        const double x = xl_s[i][p];
        const double xi = x / L;
        defl_end[i][p] = y1 + (y2 - y1) * xi * xi * (3 - 2 * xi) + t1 * (x * x * x / (L * L) - 2 * x * x / L + x) +
                         t2 * (x * x * x / (L * L) - x * x / L);
        defl_total[i][p] = (defl_end[i][p] - defl_load[i][p] / EI) * 1000.0;
    }
}
