// 10,000 live routines resuming every frame, and the cost of starting one.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "tests/support/SceneHarness.h"

namespace {

class Ticker : public engine::Component {
public:
    long ticks = 0;
    engine::Routine EveryFrame() {
        while (true) {
            ++ticks;
            co_await engine::WaitFrame{};
        }
    }
    engine::Routine Timed() {
        while (true) co_await engine::WaitSeconds{0.1f};
    }
    engine::Routine Short() { co_await engine::WaitFrame{}; }
};

void BM_LiveRoutinesResuming(benchmark::State& state) {
    engine::test::SceneHarness h;
    Ticker& t = h.Create("ticker").AddComponent<Ticker>();
    int count = static_cast<int>(state.range(0));
    // Odd indices get EveryFrame and even ones Timed, so an argument of 10000 gives 5000 of each.
    for (int i = 0; i < count; ++i) t.StartRoutine(i % 2 ? t.EveryFrame() : t.Timed());
    // Runs one frame outside the timed loop, so first-frame work stays out of the measurement.
    h.RunFrame();
    for (auto _ : state) h.RunFrame();
    // An item is one live routine in one frame, not one resume: the Timed half counts even on
    // frames where it is still waiting.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LiveRoutinesResuming)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A routine started and finished every frame, as a kite's damage tick does.
void BM_StartShortRoutines(benchmark::State& state) {
    engine::test::SceneHarness h;
    Ticker& t = h.Create("ticker").AddComponent<Ticker>();
    h.RunFrame();
    for (auto _ : state) {
        // The coroutines are created inside the timed loop, so making their frames is part of the
        // measured cost.
        for (int i = 0; i < 100; ++i) t.StartRoutine(t.Short());
        h.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StartShortRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
