// One fixed step of a match: the player's kite and string with 0, 3, 10,
// 30 and 100 AI kites flying their own modes, every AI string crossing the
// player's and the player's string searching them all and starting a duel
// at each touch (bench/TangleSky.h), as the share of the 1/120 s step
// budget. scripts/bench.sh fits the per-kite cost from these runs and
// checks that it grows no faster than the number of kites.
#include <benchmark/benchmark.h>

#include "bench/TangleSky.h"

namespace {

void BM_MatchFixedStep(benchmark::State& state) {
    bench::TangleSky sky(static_cast<int>(state.range(0)));
    for (auto _ : state) sky.Step();  // one frame holding one fixed step
    state.counters["kites"] = static_cast<double>(sky.kites());
    state.counters["duels_per_step"] =
        static_cast<double>(sky.duels()) / static_cast<double>(state.iterations());
    state.counters["step_budget_fraction"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 120.0,  // seconds per step x 120
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MatchFixedStep)
    ->Arg(0)
    ->Arg(3)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
