/*
 * Writes two complete beams straight into the global data model, ready for a calculation that the
 * caller starts. Both begin with Set_builtin_defaults, because the later steps override parts of
 * it, and then set spans, load rows, calculation points and the steel section. Span lengths have
 * to be final before Fill_group runs, since it places loads as fractions of ffl_s, and the load
 * positions can join the calculation points only once the tables are full.
 */
#include "tests/support/core/worst_case_beam.h"

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/points.h"

namespace {

// Fills all five section slots whatever nspans is, so both beams can use it. The two texts keep
// their trailing blanks, 7 and 8 characters in all.
void Set_i_section_steel() {
    material_name = "Steel  ";
    emod = 210000.0;
    density = 7850.0f;
    section_type = "H       ";
    for (int s = 1; s <= 5; ++s) {
        b1_h[s] = 300;
        b2_h[s] = 200;
        h_h[s] = 600;
        tf1_h[s] = 25;
        tf2_h[s] = 15;
        tw_h[s] = 12;
    }
}

// Spans and nodes count from 1 and there is one node more than spans: n = 2 gives nodes 1 to 3.
// Entries beyond these are not touched.
void Set_spans(int16_t n, float length) {
    nspans = n;
    nnodes = static_cast<int16_t>(n + 1);
    for (int s = 1; s <= n; ++s) ffl_s[s] = length;
    nsupvenstre_s = "R";
    nsuphoyre_s = "R";
    for (int k = 1; k <= nnodes; ++k) sup_type[k] = "R";
    equation = "610a";
    defl_comb_1 = true;
}

}  // namespace

void Start_up_beam() {
    Set_builtin_defaults();
    Set_spans(2, 5.0f);
    load_mode = 1;
    feltE_j[1] = 1;
    qE_j[1] = 2.0f;
    feltE_j[2] = 2;
    qE_j[2] = 2.0f;
    antE_j = 2;
    feltN_j[1] = 1;
    qN_j[1] = 4.0f;
    feltN_j[2] = 2;
    qN_j[2] = 4.0f;
    antN_j = 2;
    // Zero counts are enough to empty these tables; their rows are not cleared here.
    antE_t = antE_p = antE_m = antN_t = antN_p = antN_m = 0;
    antN_2_j = antN_2_t = antN_2_p = antN_2_m = 0;
    no_load_g = no_load_q1 = false;
    no_load_q2 = true;
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    Set_i_section_steel();
    self_weight_on = false;
}

namespace {

// References let Fill_group write into the globals of any group. The initializer lists follow the
// member order, and neighbours such as q1_t, q2_t, a_t and b_t share a type, so a swapped pair
// would compile and fill the wrong tables.
struct Group_refs {
    Uniform_spans& felt_j;
    Uniform_values& q_j;
    int16_t& ant_j;
    Trapezoid_spans& felt_t;
    Trapezoid_values& q1_t;
    Trapezoid_values& q2_t;
    Trapezoid_values& a_t;
    Trapezoid_values& b_t;
    int16_t& ant_t;
    Point_spans& felt_p;
    Point_values& p;
    Point_values& c;
    int16_t& ant_p;
    Moment_spans& felt_m;
    Moment_values& m;
    Moment_values& d;
    int16_t& ant_m;
};

// One load group (number g 0..2) with every row used: a uniform load on each
// span, and the trapezoids, point loads and moments either spread over the
// spans or all on span 3, which then gets the largest point set a span can
// have. Rows never overlap and no two concentrated loads share a position.
void Fill_group(const Group_refs& t, int g, bool concentrated) {
    // Gives the groups the factors 1.0, 1.3 and 1.6, so equal rows differ in size between groups.
    const float scale = 1.0f + 0.3f * g;
    for (int16_t r = 1; r <= 5; ++r) {
        t.felt_j[r] = r;
        t.q_j[r] = scale * (2.0f + r);
    }
    for (int16_t r = 1; r <= 10; ++r) {
        // Spread out, rows 1 and 2 go to span 1 and rows 9 and 10 to span 5.
        const int16_t span = concentrated ? int16_t{3} : static_cast<int16_t>((r + 1) / 2);
        const float L = ffl_s[span];
        const bool odd = r % 2 == 1;
        t.felt_t[r] = span;
        t.q1_t[r] = scale * (1.0f + 0.3f * r);
        t.q2_t[r] = scale * (4.0f - 0.2f * r);
        // On the 6 m span 3 each row gets a 0.6 m strip less 0.01 m at both ends: row 1 covers
        // 0.01 to 0.59, row 2 0.61 to 1.19.
        t.a_t[r] = concentrated ? L * (r - 1) / 10.0f + 0.01f : (odd ? 0.05f : 0.55f) * L;
        t.b_t[r] = concentrated ? L * r / 10.0f - 0.01f : (odd ? 0.45f : 0.95f) * L;
        t.felt_p[r] = span;
        t.p[r] = scale * (5.0f + r);
        // The term in g shifts each group. Concentrated, row 1 lies at 0.27, 0.372 and 0.474 m for
        // the three groups, and row 2 starts at 0.87.
        t.c[r] = concentrated ? L * (r - 0.55f + 0.17f * g) / 10.0f : L * ((odd ? 0.31f : 0.71f) + 0.03f * g);
    }
    for (int16_t r = 1; r <= 6; ++r) {
        // There are six moments for five spans, so the sixth joins row 2 on span 2; for G they
        // stand at 0.55 L and 0.47 L.
        const int16_t span = concentrated ? int16_t{3} : (r <= 5 ? r : int16_t{2});
        const float L = ffl_s[span];
        t.felt_m[r] = span;
        t.m[r] = scale * (r % 2 ? 3.0f * r : -2.0f * r);
        // Dividing by 7.5 keeps the last moment inside the span: row 6 of group 2 lands at 5.448 m
        // of 6.
        t.d[r] = concentrated ? L * (r + 0.23f + 0.29f * g) / 7.5f : L * (0.43f + 0.05f * g + 0.02f * r);
    }
    t.ant_j = 5;
    t.ant_t = 10;
    t.ant_p = 10;
    t.ant_m = 6;
}

}  // namespace

void Worst_case_beam(bool concentrated) {
    Set_builtin_defaults();
    Set_spans(5, 6.0f);
    const float lengths[6] = {0, 4.0f, 5.5f, 6.0f, 5.0f, 4.5f};
    // Replaces the equal lengths from Set_spans before any load is placed.
    for (int s = 1; s <= 5; ++s) ffl_s[s] = lengths[s];
    load_mode = 2;
    Fill_group(Group_refs{feltE_j, qE_j, antE_j, feltE_t, q1E_t, q2E_t, aE_t, bE_t, antE_t, feltE_p, pE, cE, antE_p,
                          feltE_m, mE, dE, antE_m},
               0, concentrated);
    Fill_group(Group_refs{feltN_j, qN_j, antN_j, feltN_t, q1N_t, q2N_t, aN_t, bN_t, antN_t, feltN_p, pN, cN, antN_p,
                          feltN_m, mN, dN, antN_m},
               1, concentrated);
    Fill_group(Group_refs{feltN_2_j, qN_2_j, antN_2_j, feltN_2_t, q1N_2_t, q2N_2_t, aN_2_t, bN_2_t, antN_2_t, feltN_2_p,
                          pN_2, cN_2, antN_2_p, feltN_2_m, mN_2, dN_2, antN_2_m},
               2, concentrated);
    no_load_g = no_load_q1 = no_load_q2 = false;

    // The calculation points with every load position, as the load reading
    // leaves them.
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    // Counts left by an earlier beam must go before the positions of this one are added.
    g_point_npos = q1_point_npos = q2_point_npos = {};
    g_mom_npos = q1_mom_npos = q2_mom_npos = {};
    for (int16_t r = 1; r <= 10; ++r) {
        Add_load_point(g_point_pos, g_point_npos, feltE_p, cE, r);
        Add_load_point(q1_point_pos, q1_point_npos, feltN_p, cN, r);
        Add_load_point(q2_point_pos, q2_point_npos, feltN_2_p, cN_2, r);
    }
    for (int16_t r = 1; r <= 6; ++r) {
        Add_load_point(g_mom_pos, g_mom_npos, feltE_m, dE, r);
        Add_load_point(q1_mom_pos, q1_mom_npos, feltN_m, dN, r);
        Add_load_point(q2_mom_pos, q2_mom_npos, feltN_2_m, dN_2, r);
    }
    Add_stored_load_points(nxtot_s, xl_s);
    // Sorting comes last because the load positions have just joined the points in xl_s; the plot
    // points in xplot_s do not receive them.
    Sort_unique_span_points(nxtot_s, 50, xl_s);

    Set_i_section_steel();
    self_weight_on = true;
}
