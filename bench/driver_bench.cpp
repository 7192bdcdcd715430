// The whole recalculation with windows that do nothing: the start-up beam,
// and the heaviest beam the input allows (five spans, every load table of G,
// Q1 and Q2 full, combination mode 2 with its 17 arrangements).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "analysis/record_files.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

// The record files written into a temporary folder, as the program writes
// them into its current folder after every change; removed afterwards.
struct Record_folder {
    std::string path;
    explicit Record_folder(bool write) {
        if (write) {
            std::string pattern = (std::filesystem::temp_directory_path() / "vexo_driver_bench_XXXXXX").string();
            if (mkdtemp(pattern.data())) path = pattern;
        }
        record_folder = path;
    }
    ~Record_folder() {
        record_folder.clear();
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

void Run(benchmark::State& state) {
    for (auto _ : state) {
        Run_calculation();
        benchmark::DoNotOptimize(env_m_max[1][2]);
    }
    if (env_m_max[1][2] == 0.0f) state.SkipWithError("the analysis did not run");
}

// Argument: record files (0 none, 1 written).
void BM_run_calculation_start_up_beam(benchmark::State& state) {
    const Record_folder records(state.range(0) != 0);
    Start_up_beam();
    Run(state);
}

// Arguments: 0 the concentrated loads spread over the spans, 1 all on span 3;
// record files (0 none, 1 written).
void BM_run_calculation_worst_case(benchmark::State& state) {
    const Record_folder records(state.range(1) != 0);
    Worst_case_beam(state.range(0) != 0);
    Run(state);
    int most = 0;
    for (int s = 1; s <= 5; ++s) most = most > nxtot_s[s] ? most : nxtot_s[s];
    state.counters["arrangements"] = n_arrangements;
    state.counters["most_points"] = most;
}

BENCHMARK(BM_run_calculation_start_up_beam)->ArgName("records")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_run_calculation_worst_case)
    ->ArgNames({"concentrated", "records"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
