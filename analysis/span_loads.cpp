#include "analysis/span_loads.h"

#include <algorithm>
#include <cmath>

#include "analysis/load_rows.h"
#include "analysis/stiffness.h"

namespace {

// A row count kept within the table's capacity.
int16_t Rows_in_use(int16_t count, int16_t capacity) { return std::clamp<int16_t>(count, 0, capacity); }

using namespace load_rows;

// Start and end node of span s; the nodes of span s are s and s + 1 even
// before the spans have been numbered.
int16_t Start_node(int16_t s) {
    const int16_t n = node_start[s];
    return (n >= 1 && n <= max_spans + 1) ? n : s;
}
int16_t End_node(int16_t s) {
    const int16_t n = node_end[s];
    return (n >= 1 && n <= max_spans + 1) ? n : static_cast<int16_t>(s + 1);
}

// A moment load near a span end acts on the node: its clockwise M is the
// counter-clockwise nodal load -M.
void Add_node_moment(int16_t node, float M) { load_vector[2 * node] -= static_cast<double>(M); }

// The terms of a point load row that do not depend on the point: its
// position kept off the span ends and the fixed-end moments.
struct Point_row {
    double Ld, P;
    float c, d, m1, m2, vfix;
};

Point_row Point_row_terms(float L, float P, float c) {
    const double Ld = L;
    if (c < 0.001f)
        c = 0.001f;
    else if (std::fabs(L - c) < 0.001f)
        c = static_cast<float>(Ld - 0.001);
    const float d = L - c;
    const float m1 = static_cast<float>(double(P) * c * d * d / (Ld * Ld));
    // The end moment straight from P, c and d: no division by d.
    const float m2 = static_cast<float>(double(P) * c * c * d / (Ld * Ld));
    const float vfix = static_cast<float>((double(m1) - m2) / Ld);
    return {Ld, double(P), c, d, m1, m2, vfix};
}

void Add_point_row(const Point_row& t, int16_t span, float x, int16_t p, Span_force_table& table) {
    const double Ld = t.Ld, P = t.P;
    const float c = t.c, d = t.d, m1 = t.m1, m2 = t.m2;
    const float line = static_cast<float>(-(double(m1) + (double(m2) - m1) * x / Ld));
    float V;
    float M;
    if (x - c < -0.00001f) {  // left of the load
        V = static_cast<float>(P * d / Ld + t.vfix);
        M = static_cast<float>(P * d * x / Ld + line);
    } else {  // at the load and right of it
        V = static_cast<float>(-P * c / Ld + t.vfix);
        M = static_cast<float>(P * c * (Ld - x) / Ld + line);
    }
    table[span][2 * p - 1] += V;
    table[span][2 * p] += M;
}

// A point load row at every point of its span s.
void Point_on_span(int16_t s, float P, float c) {
    const float L = ffl_s[s];
    if (!(L > 0.0f)) return;
    const Point_row t = Point_row_terms(L, P, c);
    const int16_t n = Point_count(s);
    for (int16_t p = 1; p <= n; ++p) Add_point_row(t, s, xl_s[s][p], p, vm_load);
}

// The terms of a moment row that do not depend on the point: its position
// kept just inside the span, the shear and the moment at the span start.
struct Moment_row {
    float M, d, V, M0;
};

Moment_row Moment_row_terms(float L, float M, float d) {
    const double Ld = L;
    if (d < 0.0001f)
        d = 0.0001f;
    else if (std::fabs(L - d) < 0.0001f)
        d = static_cast<float>(Ld - 0.0001);
    const float e = L - d;
    const float V = static_cast<float>(-6.0 * M * d * e / (Ld * Ld * Ld));
    const float M0 = static_cast<float>(double(M) * e * (2.0 * d - e) / (Ld * Ld));
    return {M, d, V, M0};
}

void Add_moment_row(const Moment_row& t, int16_t span, float x, int16_t p, Span_force_table& table) {
    float Mx = static_cast<float>(double(t.V) * x + t.M0);
    if (x - t.d >= -0.00001f) Mx = static_cast<float>(double(Mx) + t.M);
    table[span][2 * p - 1] += t.V;
    table[span][2 * p] += Mx;
}

// A moment row within the span at every point of span s.
void Moment_on_span(int16_t s, float L, float M, float d) {
    if (!(L > 0.0f)) return;
    const Moment_row t = Moment_row_terms(L, M, d);
    const int16_t n = Point_count(s);
    for (int16_t p = 1; p <= n; ++p) Add_moment_row(t, s, xl_s[s][p], p, vm_load);
}

// The terms of a trapezoidal row that do not depend on the point: the
// reactions and fixed-end moments of its span. Worked out once per row and
// then used at every point, with exactly the arithmetic of the formula below.
struct Trapezoid_row {
    double Ld, ad, bd, q1d, q2d, l;
    float a, b, RA, RB, MA, MB, vfix;
};

Trapezoid_row Trapezoid_row_terms(float L, float a, float b, float q1, float q2) {
    Trapezoid_row t{};
    const double Ld = L, ad = a, bd = b, q1d = q1, q2d = q2;
    const float len = b - a;
    const double l = len;
    t.Ld = Ld;
    t.ad = ad;
    t.bd = bd;
    t.q1d = q1d;
    t.q2d = q2d;
    t.l = l;
    t.a = a;
    t.b = b;
    // Reactions of the simply supported span.
    const float RB = static_cast<float>(l * ((2 * ad + bd) * q1d + (ad + 2 * bd) * q2d) / (6 * Ld));
    const float RA = static_cast<float>(l * ((3 * Ld - 2 * ad - bd) * q1d + (3 * Ld - ad - 2 * bd) * q2d) / (6 * Ld));
    // Area and first moment (about the span start) of the simply supported
    // moment diagram; the fixed-end moments follow by the moment-area rule
    // without dividing by the area, so a load whose diagram has no area (a
    // null load, or intensities that cancel) gives finite end moments.
    const float A = static_cast<float>(double(RA) * bd * bd / 2 + double(RB) * (Ld - bd) * (Ld - bd) / 2 -
                                       l * l * l * (3 * q1d + q2d) / 24);
    const float S = static_cast<float>(
        double(RA) * bd * bd * bd / 3 -
        q1d * l * l * ((3 * bd - 2 * ad) * (3 * bd + ad) / 12 - (ad * ad + 3 * ad * bd + 6 * bd * bd) / 30) / 6 -
        q2d * l * l * l * (ad + 4 * bd) / 120 + double(RB) * (Ld * Ld * Ld - 3 * Ld * bd * bd + 2 * bd * bd * bd) / 6);
    t.RA = RA;
    t.RB = RB;
    t.MA = static_cast<float>((4 * double(A) * Ld - 6 * double(S)) / (Ld * Ld));
    t.MB = static_cast<float>((6 * double(S) - 2 * double(A) * Ld) / (Ld * Ld));
    t.vfix = static_cast<float>((double(t.MA) - t.MB) / Ld);
    return t;
}

// The row's V and M at x added to entries 2p-1 and 2p of the span.
void Add_trapezoid_row(const Trapezoid_row& t, int16_t span, float x, int16_t p, Span_force_table& table) {
    const double Ld = t.Ld, q1d = t.q1d, q2d = t.q2d, l = t.l;
    const float a = t.a, b = t.b, RA = t.RA, RB = t.RB, MA = t.MA, MB = t.MB;
    // Shear and moment of the simply supported span. The middle zone is only
    // reached when a < x < b, so its division by the length is never by 0.
    float V0;
    float M0;
    if (x - a <= 0.0f) {
        V0 = RA;
        M0 = static_cast<float>(double(RA) * x);
    } else if (x - b < 0.0f) {
        const float u = x - a;
        const double ud = u;
        V0 = static_cast<float>(RA - q1d * ud - (q2d - q1d) * ud * ud / (2 * l));
        M0 = static_cast<float>(double(RA) * x - ud * ud * (q1d * (3 * l - ud) + q2d * ud) / (6 * l));
    } else {
        V0 = -RB;
        M0 = static_cast<float>(double(RB) * (Ld - x));
    }
    const float line = static_cast<float>(-(double(MA) + (double(MB) - MA) * x / Ld));
    const float V = static_cast<float>(double(V0) + t.vfix);
    const float M = static_cast<float>(double(M0) + line);
    table[span][2 * p - 1] += V;
    table[span][2 * p] += M;
}

// A trapezoidal row at every point of its span s.
void Trapezoid_on_span(int16_t s, float a, float b, float q1, float q2) {
    const float L = ffl_s[s];
    if (!(L > 0.0f)) return;
    const Trapezoid_row t = Trapezoid_row_terms(L, a, b, q1, q2);
    const int16_t n = Point_count(s);
    for (int16_t p = 1; p <= n; ++p) Add_trapezoid_row(t, s, xl_s[s][p], p, vm_load);
}

// One uniform load q over the whole span s, at every point.
void Uniform_on_span(int16_t s, float q) { Trapezoid_on_span(s, 0.0f, ffl_s[s], q, q); }

// What each kind of row adds to vm_load. A moment within 0.001 m of a span
// end acts on the node instead.
struct Shear_moment_effects {
    static void point(int16_t s, float P, float c) { Point_on_span(s, P, c); }
    static void moment(int16_t s, float M, float d) {
        const float L = ffl_s[s];
        const float last = static_cast<float>(static_cast<double>(L) - 0.001);
        if (d >= 0.001f && d <= last) {
            Moment_on_span(s, L, M, d);
        } else if (d < 0.001f) {
            Add_node_moment(Start_node(s), M);
        } else {
            Add_node_moment(End_node(s), M);
        }
    }
    static void uniform_on_span(int16_t s, float q) { Uniform_on_span(s, q); }
    static void trapezoid(int16_t s, float a, float b, float q1, float q2) { Trapezoid_on_span(s, a, b, q1, q2); }
};

// End forces F1..F4 of span i from the solved displacements, in the local
// order (start force up, start moment counter-clockwise, end force up, end
// moment counter-clockwise), each rounded to float.
std::array<float, 5> End_forces(int16_t i) {
    Element_terms k{};
    Element_stiffness(i, ffl_s[i], iyy_span_m4, emod_knm2, k);
    const int16_t ns = Start_node(i);
    const int16_t ne = End_node(i);
    const double u1 = displacements[2 * ns - 1];
    const double u2 = displacements[2 * ns];
    const double u3 = displacements[2 * ne - 1];
    const double u4 = displacements[2 * ne];
    // k: 1 k11, 2 k12, 3 k22, 4 k13, 5 k14, 6 k23, 7 k24, 8 k33, 9 k34, 10 k44
    std::array<float, 5> F{};
    F[1] = static_cast<float>(k[1] * u1 + k[2] * u2 + k[4] * u3 + k[5] * u4);
    F[2] = static_cast<float>(k[2] * u1 + k[3] * u2 + k[6] * u3 + k[7] * u4);
    F[3] = static_cast<float>(k[4] * u1 + k[6] * u2 + k[8] * u3 + k[9] * u4);
    F[4] = static_cast<float>(k[5] * u1 + k[7] * u2 + k[9] * u3 + k[10] * u4);
    return F;
}

}  // namespace

Load_group_rows Rows_of(Load_group group) {
    const Load_group_tables t = Group_load_tables(group);
    return {t.point.felt,
            t.point.p,
            t.point.c,
            Rows_in_use(t.point.count, point_rows),
            t.moment.felt,
            t.moment.m,
            t.moment.d,
            Rows_in_use(t.moment.count, moment_rows),
            t.uniform.felt,
            t.uniform.q,
            Rows_in_use(t.uniform.count, uniform_rows),
            t.trapezoid.felt,
            t.trapezoid.q1,
            t.trapezoid.q2,
            t.trapezoid.a,
            t.trapezoid.b,
            Rows_in_use(t.trapezoid.count, trapezoid_rows)};
}

// ---- Load formulas ----------------------------------------------------------------
// Every named intermediate is rounded to float as it is stored; the
// expressions themselves are evaluated in double.

void Point_load_span_effects(int16_t span, float L, float x, int16_t p, float P, float c, Span_force_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    Add_point_row(Point_row_terms(L, P, c), span, x, p, table);
}

void Trapezoid_load_span_effects(int16_t span, float L, float x, int16_t p, float a, float b, float q1, float q2,
                                 Span_force_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    Add_trapezoid_row(Trapezoid_row_terms(L, a, b, q1, q2), span, x, p, table);
}

void Moment_load_span_effects(int16_t span, float L, float x, int16_t p, float M, float d, Span_force_table& table) {
    if (!Valid_slot(span, p) || !(L > 0.0f)) return;
    Add_moment_row(Moment_row_terms(L, M, d), span, x, p, table);
}

// ---- Per-group procedures -----------------------------------------------------------

void Permanent_load_span_effects() { Permanent_group_effects<Shear_moment_effects>(); }

void Q1_span_effects(int16_t span) { Variable_group_effects<Shear_moment_effects>(Load_group::Q1, span); }

void Q2_span_effects(int16_t span) { Variable_group_effects<Shear_moment_effects>(Load_group::Q2, span); }

// ---- Assembly and results -------------------------------------------------------------

void Add_fixed_end_forces() {
    // What the group procedures put on the nodes, kept for the reactions.
    nodal_load = load_vector;
    for (int16_t i = 1; i <= Span_count(); ++i) {
        const int16_t ns = Start_node(i);
        const int16_t ne = End_node(i);
        load_vector[2 * ns - 1] -= vm_load[i][1];
        load_vector[2 * ns] += vm_load[i][2];
        load_vector[2 * ne - 1] += vm_load[i][3];
        load_vector[2 * ne] -= vm_load[i][4];
    }
}

void Span_shear_moment(int16_t span) {
    if (!Span_in_beam(span)) return;
    const int16_t i = span;
    const std::array<float, 5> F = End_forces(i);
    vm_end[i][1] = F[1];
    vm_end[i][2] = -F[2];
    vm_end[i][3] = -F[3];
    vm_end[i][4] = F[4];
    for (int e = 1; e <= 4; ++e) vm_total[i][e] = vm_load[i][e] + vm_end[i][e];
    // The end forces carry no load along the span: constant shear, linear
    // moment between the two ends.
    const double L = ffl_s[i];
    const double V1 = vm_end[i][1], M2 = vm_end[i][2], V3 = vm_end[i][3], M4 = vm_end[i][4];
    const int16_t n = Point_count(i);
    for (int16_t p = 3; p <= n; ++p) {
        const double x = xl_s[i][p];
        const double xi = L > 0.0 ? x / L : 0.0;
        vm_end[i][2 * p - 1] = static_cast<float>(V1 + (V3 - V1) * xi);
        vm_end[i][2 * p] = static_cast<float>(M2 + (M4 - M2) * xi);
        vm_total[i][2 * p - 1] = vm_load[i][2 * p - 1] + vm_end[i][2 * p - 1];
        vm_total[i][2 * p] = vm_load[i][2 * p] + vm_end[i][2 * p];
    }
}

namespace {
// Only a fixed end holds the rotation of its node; every other support is a
// roller whose moment reaction is 0 exactly, not a rounding residue.
bool Rotation_restrained(int16_t node) {
    for (int r = 1; r <= std::clamp<int>(nres, 0, 12); ++r)
        if (restraint[1][r] == node && restraint[2][r] == 2) return true;
    return false;
}
}  // namespace

void Span_support_reactions(int16_t span) {
    if (!Span_in_beam(span)) return;
    const int16_t i = span;
    const std::array<float, 5> F = End_forces(i);
    const int16_t ns = Start_node(i);
    const int16_t ne = End_node(i);
    const bool last_span = (i == nspans);
    for (int16_t k = 1; k <= std::clamp<int16_t>(nsup, 0, max_spans + 1); ++k) {
        const int16_t n = sup_node[k];
        if (n == ns) {
            reaction_v[k] = static_cast<float>(reaction_v[k] + (double(F[1]) + vm_load[i][1]) - nodal_load[2 * n - 1]);
            if (Rotation_restrained(n))
                reaction_m[k] = static_cast<float>(reaction_m[k] + (double(F[2]) - vm_load[i][2]) - nodal_load[2 * n]);
        } else if (n == ne) {
            // The load on the node is taken off once: here only for the last
            // node, which starts no span.
            const double on_node_v = last_span ? nodal_load[2 * n - 1] : 0.0;
            const double on_node_m = last_span ? nodal_load[2 * n] : 0.0;
            reaction_v[k] = static_cast<float>(reaction_v[k] + (double(F[3]) - vm_load[i][3]) - on_node_v);
            if (Rotation_restrained(n))
                reaction_m[k] = static_cast<float>(reaction_m[k] + (double(F[4]) + vm_load[i][4]) - on_node_m);
        }
    }
}
