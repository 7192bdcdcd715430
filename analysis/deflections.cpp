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

// What each kind of row adds to defl_load. Every moment row, also one on a
// node: the clamp leaves a term near 0 and the moment reaches the deflection
// through the end rotations.
struct Deflection_effects {
    static void point(int16_t s, float L, float x, int16_t p, float P, float c) {
        Point_load_deflection(s, L, x, p, P, c, defl_load);
    }
    static void moment(int16_t s, float M, float d) {
        For_each_point(s, [&](float L, float x, int16_t p) { Moment_load_deflection(s, L, x, p, M, d, defl_load); });
    }
    static void uniform_on_span(int16_t s, float q) { Uniform_on_span(s, q); }
    static void trapezoid(int16_t s, float L, float x, int16_t p, float a, float b, float q1, float q2) {
        Trapezoid_load_deflection(s, L, x, p, a, b, q1, q2, defl_load);
    }
};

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

void Permanent_load_deflections() { Permanent_group_effects<Deflection_effects>(); }

void Q1_span_deflections(int16_t span) { Variable_group_effects<Deflection_effects>(Load_group::Q1, span); }

void Q2_span_deflections(int16_t span) { Variable_group_effects<Deflection_effects>(Load_group::Q2, span); }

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
