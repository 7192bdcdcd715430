// Saving and opening the heaviest project the record holds: five spans,
// every load table of G, Q1 and Q2 full, combination mode 2 with its 17
// arrangements. The open includes the reading of the load rows from their
// boxes (kept in memory, no windows) and the analysis that follows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/data_model.h"
#include "analysis/defaults.h"
#include "analysis/load_tables.h"
#include "analysis/record_files.h"
#include "analysis/services.h"
#include "files/project_files.h"
#include "loads/load_boxes.h"
#include "loads/redraw.h"

namespace {

// Emptying a group's boxes (the load windows' clearing would make the windows).
void Clear_boxes(Load_group group)
{
    for (Load_kind kind : {Load_kind::uniform, Load_kind::trapezoid, Load_kind::point, Load_kind::moment})
        for (int c = 0; c < Load_box_columns(kind); ++c)
            for (int r = 0; r < Load_box_rows(kind); ++r) memory_load_boxes.Set_text(group, kind, c, r, "");
}

// The load readers on boxes kept in memory.
struct Bench_services : Services {
    void Redraw_load_pictures() override { ::Redraw_load_pictures(); }
    void Clear_permanent_loads() override { Clear_boxes(Load_group::G); }
    void Clear_q1_loads() override { Clear_boxes(Load_group::Q1); }
    void Clear_q2_loads() override { Clear_boxes(Load_group::Q2); }
};

void Worst_case_project()
{
    Set_builtin_defaults();
    project_name = "Worst case";
    project_id = "Five spans, full tables";
    lang = "Eng";
    annex = "Euc";
    equation = "610a";
    load_mode = 2;
    nspans = 5;
    nnodes = 6;
    for (int s = 1; s <= 5; ++s) ffl_s[s] = 6.0f;
    nsupvenstre_s = "I";
    nsuphoyre_s = "R";
    material_name = "Steel  ";
    emod = 210000.0;
    density = 7850.0f;
    self_weight_on = true;
    section_type = "H       ";
    for (int s = 1; s <= 5; ++s) {
        b1_h[s] = 300; b2_h[s] = 200; h_h[s] = 600; tf1_h[s] = 25; tf2_h[s] = 15; tw_h[s] = 12;
    }
    auto fill = [](int16_t& nu, auto& su, auto& q, int16_t& nt, auto& st, auto& q1, auto& q2, auto& a, auto& b,
                   int16_t& np, auto& sp, auto& p, auto& c, int16_t& nm, auto& sm, auto& m, auto& d) {
        nu = uniform_rows;
        for (int i = 1; i <= 5; ++i) su[i] = static_cast<int16_t>(i), q[i] = 2.5f;
        nt = trapezoid_rows;
        for (int i = 1; i <= 10; ++i) {
            st[i] = static_cast<int16_t>((i - 1) % 5 + 1);
            q1[i] = 1.0f, q2[i] = 3.0f;
            a[i] = i > 5 ? 3.0f : 0.5f, b[i] = i > 5 ? 5.0f : 2.5f;
        }
        np = point_rows;
        for (int i = 1; i <= 10; ++i)
            sp[i] = static_cast<int16_t>((i - 1) % 5 + 1), p[i] = 8.0f, c[i] = i > 5 ? 4.0f : 2.0f;
        nm = moment_rows;
        for (int i = 1; i <= 6; ++i)
            sm[i] = static_cast<int16_t>((i - 1) % 5 + 1), m[i] = 3.0f, d[i] = i > 5 ? 4.5f : 1.5f;
    };
    fill(antE_j, feltE_j, qE_j, antE_t, feltE_t, q1E_t, q2E_t, aE_t, bE_t, antE_p, feltE_p, pE, cE, antE_m, feltE_m,
         mE, dE);
    fill(antN_j, feltN_j, qN_j, antN_t, feltN_t, q1N_t, q2N_t, aN_t, bN_t, antN_p, feltN_p, pN, cN, antN_m, feltN_m,
         mN, dN);
    fill(antN_2_j, feltN_2_j, qN_2_j, antN_2_t, feltN_2_t, q1N_2_t, q2N_2_t, aN_2_t, bN_2_t, antN_2_p, feltN_2_p,
         pN_2, cN_2, antN_2_m, feltN_2_m, mN_2, dN_2);
}

std::string Bench_file()
{
    return (std::filesystem::temp_directory_path() / "vexo_bench_worst_case.vxc").string();
}

Bench_services bench_services;

void Prepare()
{
    services = &bench_services;
    load_boxes = &memory_load_boxes;
    record_folder.clear();  // the record files are not part of what is measured
    draw_load_picture = [](Load_group, const std::string&) {};  // no windows to draw in
    Worst_case_project();
}

void BM_save_worst_case_project(benchmark::State& state)
{
    Prepare();
    const std::string path = Bench_file();
    for (auto _ : state) {
        const bool ok = Save_project_file(path, true);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_save_worst_case_project)->Unit(benchmark::kMillisecond);

void BM_open_worst_case_project(benchmark::State& state)
{
    Prepare();
    const std::string path = Bench_file();
    if (!Save_project_file(path, true)) state.SkipWithError("save failed");
    for (auto _ : state) {
        current_file = "New File";
        const bool ok = Read_project_file(path);
        benchmark::DoNotOptimize(ok);
        if (!ok || n_arrangements != 17) state.SkipWithError("open or its analysis failed");
    }
    record_folder.clear();
}
BENCHMARK(BM_open_worst_case_project)->Unit(benchmark::kMillisecond);

}  // namespace
