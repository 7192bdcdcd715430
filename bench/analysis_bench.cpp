// The analysis from the load tables to the envelopes for the largest beam the
// program takes: five spans, every load table of G, Q1 and Q2 full (5 uniform,
// 10 trapezoidal, 10 point and 6 moment rows each), combination mode 2 with its
// 17 arrangements, the record files written into a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/data_model.h"
#include "analysis/load_cases.h"
#include "analysis/load_factors.h"
#include "analysis/points.h"
#include "analysis/record_files.h"
#include "analysis/stiffness.h"

namespace {

namespace fs = std::filesystem;

// spread: the concentrated loads two per span; concentrated: every point,
// moment and trapezoidal row of all three groups on span 3, which then has the
// largest point set a span can get (147 points).
void Fill_loads(bool concentrated) {
    for (const Load_group group : all_load_groups) {
        // The assignments through t reach the program's own load tables, which Build_points reads
        // afterwards.
        const Load_group_tables t = Group_load_tables(group);
        const int g = static_cast<int>(group);
        // The loads grow with the group number, so the groups don't carry identical values: g = 1
        // gives a factor of 1.3.
        const float scale = 1.0f + 0.3f * g;
        t.uniform.count = 5;
        for (int i = 1; i <= 5; ++i) {
            t.uniform.felt[i] = static_cast<int16_t>(i);
            t.uniform.q[i] = scale * (2.0f + i);
        }
        t.trapezoid.count = 10;
        t.point.count = 10;
        t.moment.count = 6;
        for (int i = 1; i <= 10; ++i) {
            // Integer division pairs the rows when spread: rows 1 and 2 go on span 1, rows 9 and
            // 10 on span 5.
            const int16_t s = concentrated ? 3 : static_cast<int16_t>((i + 1) / 2);
            const float L = ffl_s[s];
            t.trapezoid.felt[i] = s;
            if (concentrated) {
                // Ten strips side by side, each 0.01 short of its tenth at both ends. With L = 6,
                // row 1 runs from 0.01 to 0.59 and row 2 from 0.61 to 1.19, so neighbouring ends
                // stay separate points.
                t.trapezoid.a[i] = L * (i - 1) / 10.0f + 0.01f;
                t.trapezoid.b[i] = L * i / 10.0f - 0.01f;
            } else {
                // Odd rows take the left half of the span and even rows the right, so the two rows
                // of a span never overlap.
                t.trapezoid.a[i] = i % 2 ? 0.05f * L : 0.55f * L;
                t.trapezoid.b[i] = i % 2 ? 0.45f * L : 0.95f * L;
            }
            t.trapezoid.q1[i] = scale * (1.0f + 0.3f * i);
            t.trapezoid.q2[i] = scale * (4.0f - 0.2f * i);
            t.point.felt[i] = s;
            t.point.p[i] = scale * (5.0f + i);
            // The shift by g keeps the groups' positions apart, since equal ones would merge into
            // one point. Concentrated with L = 6, row 1 lies at 0.27 for g = 0 and at 0.372 for g
            // = 1.
            t.point.c[i] =
                concentrated ? L * (i - 0.55f + 0.17f * g) / 10.0f : L * ((i % 2 ? 0.31f : 0.71f) + 0.03f * g);
        }
        for (int i = 1; i <= 6; ++i) {
            // Six rows on five spans: the sixth shares span 2 with row 2.
            const int16_t s = concentrated ? 3 : static_cast<int16_t>(i <= 5 ? i : 2);
            const float L = ffl_s[s];
            t.moment.felt[i] = s;
            t.moment.m[i] = scale * (i % 2 ? 3.0f * i : -2.0f * i);
            // The divisor 7.5 keeps the last row inside the span: i = 6 with g = 2 gives 6.81 /
            // 7.5, about 0.91 L.
            t.moment.d[i] = concentrated ? L * (i + 0.23f + 0.29f * g) / 7.5f : L * (0.43f + 0.05f * g + 0.02f * i);
        }
    }
}

void Set_beam_and_loads(bool concentrated) {
    nspans = 5;
    nnodes = 6;
    const float lengths[6] = {0, 4.0f, 5.5f, 6.0f, 5.0f, 4.5f};
    for (int s = 1; s <= 5; ++s) ffl_s[s] = lengths[s];
    nsupvenstre_s = "R";
    nsuphoyre_s = "R";
    for (int n = 1; n <= 6; ++n) sup_type[n] = "R";
    emod = 210000.0;
    // From N/mm2 to kN/m2, a factor of 1000; the second moments of area below go from mm4 to m4,
    // so 1.0e8 becomes 1.0e-4.
    emod_knm2 = emod * 1000.0;
    for (int s = 1; s <= 5; ++s) {
        iyy_span[s] = 1.0e8f;
        iyy_span_m4[s] = iyy_span[s] / 1.0e12;
    }
    self_weight_on = true;
    for (int s = 1; s <= 5; ++s) selfweight[s] = 0.4f;
    // Needs the span lengths set above, because the load positions are fractions of them.
    Fill_loads(concentrated);

    annex = "Euc";
    equation = "610b";
    psi0_index_q1 = 5;
    psi0_index_q2 = 5;
    defl_comb_1 = true;
    Set_load_factors();
    load_mode = 2;
}

// The load readers' part: the calculation points with every load position.
void Build_points() {
    // This runs again in every iteration, so the position counts of the previous pass are reset
    // before the same loads are added.
    for (auto* n : {&g_point_npos, &q1_point_npos, &q2_point_npos, &g_mom_npos, &q1_mom_npos, &q2_mom_npos}) n->fill(0);
    for (int16_t i = 1; i <= antE_p; ++i) Add_load_point(g_point_pos, g_point_npos, feltE_p, cE, i);
    for (int16_t i = 1; i <= antN_p; ++i) Add_load_point(q1_point_pos, q1_point_npos, feltN_p, cN, i);
    for (int16_t i = 1; i <= antN_2_p; ++i) Add_load_point(q2_point_pos, q2_point_npos, feltN_2_p, cN_2, i);
    for (int16_t i = 1; i <= antE_m; ++i) Add_load_point(g_mom_pos, g_mom_npos, feltE_m, dE, i);
    for (int16_t i = 1; i <= antN_m; ++i) Add_load_point(q1_mom_pos, q1_mom_npos, feltN_m, dN, i);
    for (int16_t i = 1; i <= antN_2_m; ++i) Add_load_point(q2_mom_pos, q2_mom_npos, feltN_2_m, dN_2, i);
    Init_span_points(nxtot_s, 50, xl_s);
    Add_stored_load_points(nxtot_s, xl_s);
    // Sorting comes last, once the load positions have joined the initial points.
    Sort_unique_span_points(nxtot_s, 50, xl_s);
}

void Analyse() {
    Build_points();
    Build_stiffness();
    // Without these clears an iteration would start from the results and envelopes of the one
    // before.
    Clear_load_case_results();
    Clear_combination_results();
    Clear_envelopes();
    Run_load_arrangements();
}

// Every load case analysed afresh and every record written after every load
// case, as the arrangement procedures run one by one: the yardstick of the
// shared run above.
void Analyse_every_case() {
    Build_points();
    Build_stiffness();
    Clear_load_case_results();
    Clear_combination_results();
    Clear_envelopes();
    // Set by hand, as this path doesn't go through Run_load_arrangements.
    n_arrangements = 17;
    for (int16_t k = 1; k <= 17; ++k) {
        Clear_load_case_results();
        Clear_combination_results();
        Run_permanent_and_Q2(k);
        // Arrangement 1 has no Q1 run.
        if (k < 2) continue;
        // Only the load case results are emptied here; the combination results of the run just
        // made stay for the Q1 run that follows.
        Clear_load_case_results();
        // The branches share out k = 2 to 17. For k = 10 to 13 the range is two neighbouring
        // spans: k = 10 gives spans 1 and 2, k = 13 gives 4 and 5.
        if (k == 2)
            Run_Q1_all_spans(k);
        else if (k <= 7)
            Run_Q1_single_span(k);
        else if (k == 8)
            Run_Q1_alternate_spans(k, 1, 5);
        else if (k == 9)
            Run_Q1_alternate_spans(k, 2, 4);
        else if (k <= 13)
            Run_Q1_span_range(k, static_cast<int16_t>(k - 9), static_cast<int16_t>(k - 8));
        else if (k == 14)
            Run_Q1_span_range_plus_one(k, 1, 2, 4);
        else if (k == 15)
            Run_Q1_span_range_plus_one(k, 3, 4, 1);
        else if (k == 16)
            Run_Q1_span_range_plus_one(k, 4, 5, 2);
        else
            Run_Q1_span_range_plus_one(k, 2, 3, 5);
    }
}

// Owns the temporary record folder for one benchmark call. The path stays empty when no records
// are wanted or the folder can't be made.
struct Temp_records {
    std::string path;
    explicit Temp_records(bool write) {
        if (!write) return;
        std::string pattern = (fs::temp_directory_path() / "vexo_bench_XXXXXX").string();
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string, and
        // it holds the real name afterwards.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Temp_records() {
        // Reset first, so that the global never names a deleted folder.
        record_folder.clear();
        // With an error code remove_all reports a failure instead of throwing, which in a
        // destructor would end the program.
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// Arguments: layout (0 spread, 1 concentrated), record files (0 none, 1 written).
template <void (*Run)()>
void BM_five_spans_full_tables(benchmark::State& state) {
    const bool concentrated = state.range(0) != 0;
    // Declared outside the loop, so making and removing the folder isn't timed and it outlives
    // every iteration.
    Temp_records records(state.range(1) != 0);
    Set_beam_and_loads(concentrated);
    record_folder = records.path;
    for (auto _ : state) {
        Run();
        // Together with the memory clobber this keeps the compiler from dropping work whose
        // results nobody reads.
        benchmark::DoNotOptimize(env_m_max[3][1]);
        benchmark::ClobberMemory();
    }
    // Taken from the last pass, to show beside the timings how large the point sets became.
    int most = 0;
    for (int s = 1; s <= 5; ++s) most = std::max<int>(most, nxtot_s[s]);
    state.counters["arrangements"] = n_arrangements;
    state.counters["most_points"] = most;
}

}  // namespace

// Each layout runs with and without record files, so the difference is the cost of writing them.
BENCHMARK(BM_five_spans_full_tables<Analyse>)
    ->Name("Arrangements/shared")
    ->ArgNames({"concentrated", "records"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMicrosecond);
// Measured with record files only, to be compared with the first two argument pairs of the shared
// run.
BENCHMARK(BM_five_spans_full_tables<Analyse_every_case>)
    ->Name("Arrangements/every_case_afresh")
    ->ArgNames({"concentrated", "records"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);
