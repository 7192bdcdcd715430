/*
 * Puts a beam into the global data model and runs one load case on it at a time. Set_beam comes
 * first, because it sets the spans, supports and stiffness; the caller then fills load rows, and
 * Build_calculation_points turns their positions into calculation points. Each Analyse function
 * clears the shared case tables, enters its own load group and hands over to Finish_load_case.
 * Results stay in those tables only until the next case.
 */
#include "tests/support/core/beam_setup.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "analysis/data_model.h"
#include "analysis/deflections.h"
#include "analysis/points.h"
#include "analysis/span_loads.h"
#include "analysis/stiffness.h"

bool Set_beam(const std::vector<float>& lengths, const std::string& left, const std::string& right, double e_nmm2,
              float iyy_mm4) {
    // Lengths beyond max_spans are dropped here and in the loop below, so ffl_s is not overrun.
    // Spans and nodes count from 1.
    nspans = static_cast<int16_t>(std::min<size_t>(lengths.size(), max_spans));
    nnodes = static_cast<int16_t>(nspans + 1);
    ffl_s = {};
    int16_t s = 0;
    for (float L : lengths)
        if (s < max_spans) ffl_s[++s] = L;
    nsupvenstre_s = left;
    nsuphoyre_s = right;
    const std::string roller = "R";
    for (auto& code : sup_type) code.clear();
    // Every node becomes a roller first, then the ends are overwritten: three spans with "I" and
    // "F" give I, R, R, F.
    for (int16_t n = 1; n <= nnodes; ++n) sup_type[n] = roller;
    sup_type[1] = left;
    sup_type[nnodes] = right;
    emod = e_nmm2;
    // 1 N/mm2 is 1000 kN/m2, so 210000 becomes 2.1e8.
    emod_knm2 = emod * 1000.0;
    iyy_span = {};
    iyy_span_m4 = {};
    for (s = 1; s <= nspans; ++s) {
        iyy_span[s] = iyy_mm4;
        // 1 m4 is 1e12 mm4, so 1e8 mm4 becomes 1e-4 m4.
        iyy_span_m4[s] = static_cast<double>(iyy_span[s]) / 1.0e12;
    }
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    return Build_stiffness();
}

void Clear_load_tables() {
    feltE_j = {};
    qE_j = {};
    antE_j = 0;
    feltE_t = {};
    q1E_t = {};
    q2E_t = {};
    aE_t = {};
    bE_t = {};
    antE_t = 0;
    feltE_p = {};
    pE = {};
    cE = {};
    antE_p = 0;
    feltE_m = {};
    mE = {};
    dE = {};
    antE_m = 0;
    feltN_j = {};
    qN_j = {};
    antN_j = 0;
    feltN_t = {};
    q1N_t = {};
    q2N_t = {};
    aN_t = {};
    bN_t = {};
    antN_t = 0;
    feltN_p = {};
    pN = {};
    cN = {};
    antN_p = 0;
    feltN_m = {};
    mN = {};
    dN = {};
    antN_m = 0;
    feltN_2_j = {};
    qN_2_j = {};
    antN_2_j = 0;
    feltN_2_t = {};
    q1N_2_t = {};
    q2N_2_t = {};
    aN_2_t = {};
    bN_2_t = {};
    antN_2_t = 0;
    feltN_2_p = {};
    pN_2 = {};
    cN_2 = {};
    antN_2_p = 0;
    feltN_2_m = {};
    mN_2 = {};
    dN_2 = {};
    antN_2_m = 0;
}

void Clear_all_load_rows() {
    Clear_load_tables();
    self_weight_on = false;
    selfweight = {};
}

void Clear_case_tables() {
    vm_load = {};
    vm_end = {};
    vm_total = {};
    defl_load = {};
    defl_end = {};
    defl_total = {};
    load_vector = {};
    displacements = {};
    reaction_v = {};
    reaction_m = {};
}

void Build_calculation_points() {
    // Only the counts go back to zero; old positions stay in the arrays but no longer count.
    for (auto* n : {&g_point_npos, &q1_point_npos, &q2_point_npos, &g_mom_npos, &q1_mom_npos, &q2_mom_npos}) n->fill(0);
    for (int16_t i = 1; i <= antE_p; ++i) Add_load_point(g_point_pos, g_point_npos, feltE_p, cE, i);
    for (int16_t i = 1; i <= antN_p; ++i) Add_load_point(q1_point_pos, q1_point_npos, feltN_p, cN, i);
    for (int16_t i = 1; i <= antN_2_p; ++i) Add_load_point(q2_point_pos, q2_point_npos, feltN_2_p, cN_2, i);
    for (int16_t i = 1; i <= antE_m; ++i) Add_load_point(g_mom_pos, g_mom_npos, feltE_m, dE, i);
    for (int16_t i = 1; i <= antN_m; ++i) Add_load_point(q1_mom_pos, q1_mom_npos, feltN_m, dN, i);
    for (int16_t i = 1; i <= antN_2_m; ++i) Add_load_point(q2_mom_pos, q2_mom_npos, feltN_2_m, dN_2, i);
    Init_span_points(nxtot_s, 50, xl_s);
    Add_stored_load_points(nxtot_s, xl_s);
    Sort_unique_span_points(nxtot_s, 50, xl_s);
}

int Nearest_point(int s, double x) {
    int best = 1;
    for (int p = 1; p <= nxtot_s[s]; ++p)
        if (std::fabs(xl_s[s][p] - x) < std::fabs(xl_s[s][best] - x)) best = p;
    return best;
}

namespace {
// Expects the span effects and deflections of the load to be in the case tables already. The
// displacements are solved for the whole beam before the loop, which then works out each span's
// results.
void Finish_load_case() {
    Add_fixed_end_forces();
    Solve_displacements();
    for (int16_t s = 1; s <= nspans; ++s) {
        Span_support_reactions(s);
        Span_shear_moment(s);
        Span_deflections(s);
    }
}
}  // namespace

void Analyse_g_load_case() {
    Clear_case_tables();
    Permanent_load_span_effects();
    Permanent_load_deflections();
    Finish_load_case();
}

void Analyse_q1_load_case() {
    Clear_case_tables();
    for (int16_t s = 1; s <= nspans; ++s) {
        Q1_span_effects(s);
        Q1_span_deflections(s);
    }
    Finish_load_case();
}

void Analyse_q2_load_case() {
    Clear_case_tables();
    for (int16_t s = 1; s <= nspans; ++s) {
        Q2_span_effects(s);
        Q2_span_deflections(s);
    }
    Finish_load_case();
}
