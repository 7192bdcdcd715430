#include "tests/support/core/beam_setup.h"

#include <algorithm>
#include <cmath>

#include "analysis/data_model.h"
#include "analysis/deflections.h"
#include "analysis/points.h"
#include "analysis/span_loads.h"
#include "analysis/stiffness.h"

bool Set_beam(const std::vector<float>& lengths, const std::string& left, const std::string& right,
              double e_nmm2, float iyy_mm4) {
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
    for (int16_t n = 1; n <= nnodes; ++n) sup_type[n] = roller;
    sup_type[1] = left;
    sup_type[nnodes] = right;
    emod = e_nmm2;
    emod_knm2 = emod * 1000.0;
    iyy_span = {};
    iyy_span_m4 = {};
    for (s = 1; s <= nspans; ++s) {
        iyy_span[s] = iyy_mm4;
        iyy_span_m4[s] = static_cast<double>(iyy_span[s]) / 1.0e12;
    }
    Init_span_points(nxtot_s, 50, xl_s);
    Init_span_points(nxplot_s, 10, xplot_s);
    return Build_stiffness();
}

void Clear_all_load_rows() {
    antE_j = antE_t = antE_p = antE_m = 0;
    antN_j = antN_t = antN_p = antN_m = 0;
    antN_2_j = antN_2_t = antN_2_p = antN_2_m = 0;
    feltE_j = {}; qE_j = {};
    feltE_t = {}; q1E_t = {}; q2E_t = {}; aE_t = {}; bE_t = {};
    feltE_p = {}; pE = {}; cE = {};
    feltE_m = {}; mE = {}; dE = {};
    feltN_j = {}; qN_j = {};
    feltN_t = {}; q1N_t = {}; q2N_t = {}; aN_t = {}; bN_t = {};
    feltN_p = {}; pN = {}; cN = {};
    feltN_m = {}; mN = {}; dN = {};
    feltN_2_j = {}; qN_2_j = {};
    feltN_2_t = {}; q1N_2_t = {}; q2N_2_t = {}; aN_2_t = {}; bN_2_t = {};
    feltN_2_p = {}; pN_2 = {}; cN_2 = {};
    feltN_2_m = {}; mN_2 = {}; dN_2 = {};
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

int Nearest_point(int s, double x) {
    int best = 1;
    for (int p = 1; p <= nxtot_s[s]; ++p)
        if (std::fabs(xl_s[s][p] - x) < std::fabs(xl_s[s][best] - x)) best = p;
    return best;
}

namespace {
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
