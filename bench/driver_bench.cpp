// The whole recalculation with windows that do nothing: the start-up beam,
// and the heaviest beam the input allows (five spans, every load table of G,
// Q1 and Q2 full, combination mode 2 with its 17 arrangements).

#include <benchmark/benchmark.h>

#include "analysis/data_model.h"
#include "analysis/driver.h"
#include "tests/support/core/worst_case_beam.h"

namespace {

void Run(benchmark::State& state)
{
    for (auto _ : state) {
        Run_calculation();
        benchmark::DoNotOptimize(env_m_max[1][2]);
    }
    if (env_m_max[1][2] == 0.0f) state.SkipWithError("the analysis did not run");
}

void BM_run_calculation_start_up_beam(benchmark::State& state)
{
    Start_up_beam();
    Run(state);
}

// Argument: 0 the concentrated loads spread over the spans, 1 all on span 3.
void BM_run_calculation_worst_case(benchmark::State& state)
{
    Worst_case_beam(state.range(0) != 0);
    Run(state);
    int most = 0;
    for (int s = 1; s <= 5; ++s) most = most > nxtot_s[s] ? most : nxtot_s[s];
    state.counters["arrangements"] = n_arrangements;
    state.counters["most_points"] = most;
}

BENCHMARK(BM_run_calculation_start_up_beam)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_run_calculation_worst_case)->ArgName("concentrated")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
