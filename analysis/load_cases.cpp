#include "analysis/load_cases.h"

#include <algorithm>
#include <initializer_list>

#include "analysis/combination.h"
#include "analysis/data_model.h"
#include "analysis/deflections.h"
#include "analysis/envelopes.h"
#include "analysis/record_files.h"
#include "analysis/span_loads.h"
#include "analysis/stiffness.h"

namespace {

// ---- the arrangement table ---------------------------------------------------
// Per span count, arrangement 1.. in order; the span lists in loading order.
// Arrangement 1 is G and Q2 alone, 2 is Q1 on every span, then each span
// alone, then the alternate spans (sagging of every span), then the pairs of
// neighbouring spans and the pairs with the next-but-one span (hogging of
// every inner support).
using Row = Q1_arrangement;

constexpr Row R(std::initializer_list<int16_t> spans) {
    Row r;
    for (int16_t s : spans) r.spans[static_cast<size_t>(r.nloaded++)] = s;
    return r;
}

constexpr std::array<Row, 4> table_2 = {R({}), R({1, 2}), R({1}), R({2})};
constexpr std::array<Row, 8> table_3 = {R({}), R({1, 2, 3}), R({1}), R({2}), R({3}), R({1, 3}), R({1, 2}), R({2, 3})};
constexpr std::array<Row, 13> table_4 = {R({}),     R({1, 2, 3, 4}), R({1}),      R({2}),    R({3}),
                                         R({4}),    R({1, 3}),       R({2, 4}),   R({1, 2}), R({2, 3}),
                                         R({3, 4}), R({1, 2, 4}),    R({3, 4, 1})};
constexpr std::array<Row, 17> table_5 = {
    R({}),     R({1, 2, 3, 4, 5}), R({1}),       R({2}),       R({3}),      R({4}),
    R({5}),    R({1, 3, 5}),       R({2, 4}),    R({1, 2}),    R({2, 3}),   R({3, 4}),
    R({4, 5}), R({1, 2, 4}),       R({3, 4, 1}), R({4, 5, 2}), R({2, 3, 5})};

bool Valid_span(int16_t s) { return s >= 1 && s <= nspans && s <= max_spans; }

void Place_Q1_on_span(int16_t s) {
    if (!Valid_span(s)) return;
    Q1_span_effects(s);
    Q1_span_deflections(s);
}

void Combine_all_reactions(std::string_view name) {
    if (annex == "Use")
        Combine_reactions_user(name);
    else
        Combine_reactions(name);
}

// ---- work shared by the arrangements of one run --------------------------------
// The Q1 load terms of each span alone: the rows of a span only reach that
// span's entries of vm_load and defl_load, and the nodal moments of that span's
// two nodes, so a load case of several spans is assembled from them exactly.
Entry_array<float> q1_vm_load{};
Entry_array<double> q1_defl_load{};
std::array<Band_array, 6> q1_nodal{};

// The combined results at a stage of the arrangements: after G alone, and
// after G and Q2, the two starts of every arrangement's Q1 case. Kept and
// restored within one run, over the spans of the beam and their points in
// use: the combination writes nothing else, and the rest stays as the
// clearing before the run left it.
struct Combination_state {
    Comb_array v{}, m{}, defl{};
    std::array<float, 7> reaction_v{}, reaction_m{};

    template <class Copy>
    static void Each_span(Copy&& copy) {
        const int ns = Span_count();
        for (int s = 1; s <= ns; ++s)
            copy(static_cast<size_t>(s), static_cast<size_t>(std::clamp<int>(nxtot_s[s], 2, max_points) + 1));
    }
    void Keep() {
        Each_span([this](size_t s, size_t n) {
            std::copy_n(comb_v[s].begin(), n, v[s].begin());
            std::copy_n(comb_m[s].begin(), n, m[s].begin());
            std::copy_n(comb_defl[s].begin(), n, defl[s].begin());
        });
        reaction_v = comb_reaction_v;
        reaction_m = comb_reaction_m;
    }
    void Restore() const {
        Each_span([this](size_t s, size_t n) {
            std::copy_n(v[s].begin(), n, comb_v[s].begin());
            std::copy_n(m[s].begin(), n, comb_m[s].begin());
            std::copy_n(defl[s].begin(), n, comb_defl[s].begin());
        });
        comb_reaction_v = reaction_v;
        comb_reaction_m = reaction_m;
    }
};
Combination_state after_g, after_g_q2;

// Within one run nothing writes past the points in use of a span (every
// procedure stops at its span's point count, and the point sets stay as they
// are), so once the tables were cleared in full, clearing the points in use
// leaves them exactly as a full clearing would.
void Clear_load_case_points_in_use() {
    const int ns = Span_count();
    for (int s = 1; s <= ns; ++s) {
        // The span ends (points 1 and 2) are written whatever the count.
        const int n = std::clamp<int>(nxtot_s[s], 2, max_points);
        const auto entries = static_cast<size_t>(2 * n + 1);
        const auto points = static_cast<size_t>(n + 1);
        std::fill_n(vm_load[s].begin(), entries, 0.0f);
        std::fill_n(vm_total[s].begin(), entries, 0.0f);
        std::fill_n(vm_end[s].begin(), entries, 0.0f);
        std::fill_n(defl_total[s].begin(), points, 0.0);
        std::fill_n(defl_load[s].begin(), points, 0.0);
        std::fill_n(defl_end[s].begin(), points, 0.0);
    }
    load_vector.fill(0.0);
    displacements.fill(0.0);
    reaction_v.fill(0.0f);
    reaction_m.fill(0.0f);
}

// The result records of a run's arrangements, built in memory as each
// arrangement is complete and written with one write at the end. Nothing is
// built while no record folder is set (nothing would be written).
std::array<Result_record, 17> pending_records;

void Keep_result_record(int16_t k) {
    if (record_folder.empty() || k < 1 || k > static_cast<int16_t>(pending_records.size())) return;
    Pack_result_record(pending_records[static_cast<size_t>(k - 1)]);
}

// After the group procedures: the solution and the per-span results.
void Solve_load_case() {
    Add_fixed_end_forces();
    Solve_displacements();
    for (int16_t s = 1; s <= nspans; ++s) Span_results(s);
}

// The combination of a solved load case, then the envelopes.
void Combine_and_envelope(std::string_view name) {
    for (int16_t s = 1; s <= nspans; ++s) {
        Combine_span_results(name, s);
        Envelope_deflection(s);
        Envelope_shear_moment(s);
    }
    Combine_all_reactions(name);
    Envelope_reactions();
}

void Keep_q1_terms() {
    for (int16_t s = 1; s <= nspans; ++s) {
        Clear_load_case_points_in_use();
        Q1_span_effects(s);
        Q1_span_deflections(s);
        q1_vm_load[s] = vm_load[s];
        q1_defl_load[s] = defl_load[s];
        q1_nodal[s] = load_vector;
    }
}

void Place_kept_q1_terms(int16_t s) {
    if (!Valid_span(s)) return;
    vm_load[s] = q1_vm_load[s];
    defl_load[s] = q1_defl_load[s];
    // Added one span after the other as the span procedures do; a node moment
    // is the only entry a span puts there, and 0 elsewhere is left untouched.
    const int n = std::clamp<int>(nodof, 0, band_size);
    for (int d = 1; d <= n; ++d)
        if (q1_nodal[s][d] != 0.0) load_vector[d] += q1_nodal[s][d];
}

}  // namespace

int16_t Arrangement_count(int16_t n) {
    switch (n) {
    case 1: return 1;
    case 2: return static_cast<int16_t>(table_2.size());
    case 3: return static_cast<int16_t>(table_3.size());
    case 4: return static_cast<int16_t>(table_4.size());
    case 5: return static_cast<int16_t>(table_5.size());
    default: return 0;
    }
}

Q1_arrangement Q1_spans_of_arrangement(int16_t n, int16_t k) {
    if (n < 2 || n > 5 || k < 1 || k > Arrangement_count(n)) return {};
    const auto i = static_cast<size_t>(k - 1);
    switch (n) {
    case 2: return table_2[i];
    case 3: return table_3[i];
    case 4: return table_4[i];
    default: return table_5[i];
    }
}

// ---- clearing ---------------------------------------------------------------------
void Clear_load_case_results() {
    for (auto& row : vm_load) row.fill(0.0f);
    for (auto& row : vm_total) row.fill(0.0f);
    for (auto& row : vm_end) row.fill(0.0f);
    for (auto& row : defl_total) row.fill(0.0);
    for (auto& row : defl_load) row.fill(0.0);
    for (auto& row : defl_end) row.fill(0.0);
    load_vector.fill(0.0);
    displacements.fill(0.0);
    reaction_v.fill(0.0f);
    reaction_m.fill(0.0f);
}

void Clear_combination_results() {
    for (auto& row : comb_v) row.fill(0.0f);
    for (auto& row : comb_m) row.fill(0.0f);
    for (auto& row : comb_defl) row.fill(0.0f);
    comb_reaction_v.fill(0.0f);
    comb_reaction_m.fill(0.0f);
}

void Clear_envelopes() {
    for (auto* env : {&env_v_max, &env_v_min, &env_m_max, &env_m_min, &env_defl_max, &env_defl_min})
        for (auto& row : *env) row.fill(0.0f);
    env_reaction_v_max.fill(0.0f);
    env_reaction_v_min.fill(0.0f);
    env_reaction_m_max.fill(0.0f);
    env_reaction_m_min.fill(0.0f);
    result_not_finite = false;
}

// ---- one load case ---------------------------------------------------------------------
void Span_results(int16_t s) {
    Span_support_reactions(s);
    Span_shear_moment(s);
    Span_deflections(s);
}

void Analyse_load_type(std::string_view name, int16_t k) {
    Add_fixed_end_forces();
    Solve_displacements();
    for (int16_t s = 1; s <= nspans; ++s) Span_results(s);
    if (name == load_type_q1) {
        // As in the shared run: the Q1 case enters the envelopes after G
        // alone too, and the combination goes on from G + Q2.
        after_g_q2.Keep();
        after_g.Restore();
        Combine_and_envelope(name);
        after_g_q2.Restore();
    }
    Combine_and_envelope(name);
    if (name == load_type_g) after_g.Keep();
    if (k == 1) Write_geometry_record();
    Write_result_record(k);
}

void Results_per_load_type(std::string_view name) {
    for (int16_t s = 1; s <= nspans; ++s) {
        Span_results(s);
        Combine_span_results(name, s);
    }
    Combine_all_reactions(name);
}

// ---- load groups of one arrangement ------------------------------------------------------
void Run_permanent_and_Q2(int16_t k) {
    Permanent_load_span_effects();
    Permanent_load_deflections();
    Analyse_load_type(load_type_g, k);
    Clear_load_case_results();
    for (int16_t s = 1; s <= nspans; ++s) {
        Q2_span_effects(s);
        Q2_span_deflections(s);
    }
    Analyse_load_type(load_type_q2, k);
}

void Run_Q1_all_spans(int16_t k) {
    for (int16_t s = 1; s <= nspans; ++s) Place_Q1_on_span(s);
    Analyse_load_type(load_type_q1, k);
}

void Run_Q1_single_span(int16_t k) {
    Place_Q1_on_span(static_cast<int16_t>(k - 2));
    Analyse_load_type(load_type_q1, k);
}

void Run_Q1_alternate_spans(int16_t k, int16_t first, int16_t last) {
    for (int s = first; s <= last; s += 2) Place_Q1_on_span(static_cast<int16_t>(s));
    Analyse_load_type(load_type_q1, k);
}

void Run_Q1_span_range(int16_t k, int16_t first, int16_t last) {
    for (int s = first; s <= last; ++s) Place_Q1_on_span(static_cast<int16_t>(s));
    Analyse_load_type(load_type_q1, k);
}

void Run_Q1_span_range_plus_one(int16_t k, int16_t first, int16_t last, int16_t extra) {
    for (int s = first; s <= last; ++s) Place_Q1_on_span(static_cast<int16_t>(s));
    Place_Q1_on_span(extra);
    Analyse_load_type(load_type_q1, k);
}

// ---- drivers ----------------------------------------------------------------------------------
// Every arrangement analyses G and Q2 on every span, the same two load cases
// each time, and then Q1 on its spans. Both cases are analysed once here and
// their combination and envelope taken once (taking the same value into an
// envelope again changes nothing); each arrangement then starts from the
// combination after G and Q2 and adds its Q1 case, assembled from the Q1 terms
// of its spans. Record k is built once, with the complete arrangement, which
// is what its last writing holds when every load case writes it, and the
// records of all arrangements go to the file in one write.
void Run_load_arrangements() {
    if (nspans == 1) {
        Calc_total_load_case();
        return;
    }
    if (nspans < 2 || nspans > max_spans) return;
    n_arrangements = Arrangement_count(nspans);

    Clear_load_case_results();
    Clear_combination_results();
    Permanent_load_span_effects();
    Permanent_load_deflections();
    Solve_load_case();
    Combine_and_envelope(load_type_g);
    after_g.Keep();

    Clear_load_case_points_in_use();
    for (int16_t s = 1; s <= nspans; ++s) {
        Q2_span_effects(s);
        Q2_span_deflections(s);
    }
    Solve_load_case();
    Combine_and_envelope(load_type_q2);
    Write_geometry_record();
    Keep_result_record(1);

    after_g_q2.Keep();
    Keep_q1_terms();
    for (int16_t k = 2; k <= n_arrangements; ++k) {
        const Q1_arrangement row = Q1_spans_of_arrangement(nspans, k);
        Clear_load_case_points_in_use();
        for (int16_t i = 0; i < row.nloaded; ++i) Place_kept_q1_terms(row.spans[static_cast<size_t>(i)]);
        Solve_load_case();
        // Q2 lies on every span and can relieve a point (its load on the next
        // span lifts this span's sagging moment): the pattern enters the
        // envelopes without Q2 as well. The combined results and the record
        // stay those of G + Q2 + Q1.
        after_g.Restore();
        Combine_and_envelope(load_type_q1);
        after_g_q2.Restore();
        Combine_and_envelope(load_type_q1);
        Keep_result_record(k);
    }
    if (!record_folder.empty()) Write_result_records(pending_records.data(), n_arrangements);
}

void Calc_total_load_case() {
    // The driver clears before the run; clearing here as well keeps a stray
    // call from adding onto old load terms.
    Clear_load_case_results();
    Permanent_load_span_effects();
    Permanent_load_deflections();
    Add_fixed_end_forces();
    Solve_displacements();
    Results_per_load_type(load_type_g);
    Clear_load_case_points_in_use();

    for (int16_t s = 1; s <= nspans; ++s) Place_Q1_on_span(s);
    Add_fixed_end_forces();
    Solve_displacements();
    Results_per_load_type(load_type_q1);
    Clear_load_case_points_in_use();

    for (int16_t s = 1; s <= nspans; ++s) {
        Q2_span_effects(s);
        Q2_span_deflections(s);
    }
    Add_fixed_end_forces();
    Solve_displacements();
    Results_per_load_type(load_type_q2);

    for (int16_t s = 1; s <= nspans; ++s) {
        Split_deflection_envelope(s);
        Split_force_envelope(s);
    }
    Split_reaction_envelope();

    n_arrangements = 1;
    Write_geometry_record();
    Write_result_record(1);
}
