// Saving and opening the heaviest project the record holds: five spans,
// every load table of G, Q1 and Q2 full, combination mode 2 with its 17
// arrangements. The open includes the reading of the load rows from their
// boxes (kept in memory, no windows) and the analysis that follows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "analysis/data_model.h"
#include "analysis/load_tables.h"
#include "analysis/record_files.h"
#include "analysis/services.h"
#include "files/project_files.h"
#include "loads/load_boxes.h"
#include "loads/redraw.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

// Emptying a group's boxes (the load windows' clearing would make the windows).
void Clear_boxes(Load_group group) {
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

// The benchmarks' heaviest beam, as a project of its own.
void Worst_case_project() {
    Worst_case_beam(false);
    project_name = "Worst case";
    project_id = "Five spans, full tables";
}

std::string Bench_file() { return (std::filesystem::temp_directory_path() / "vexo_bench_worst_case.vxc").string(); }

Bench_services bench_services;

void Prepare() {
    services = &bench_services;
    load_boxes = &memory_load_boxes;
    record_folder.clear();                                      // the record files are not part of what is measured
    draw_load_picture = [](Load_group, const std::string&) {};  // no windows to draw in
    Worst_case_project();
}

void BM_save_worst_case_project(benchmark::State& state) {
    Prepare();
    const std::string path = Bench_file();
    for (auto _ : state) {
        const bool ok = Save_project_file(path, true);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_save_worst_case_project)->Unit(benchmark::kMillisecond);

void BM_open_worst_case_project(benchmark::State& state) {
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
