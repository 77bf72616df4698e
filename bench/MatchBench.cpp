// One fixed step of a match: the player's kite and its string with 0, 3,
// 10 and 100 AI kites flying, choosing modes and testing strings, as the
// share of the 1/120 s step budget.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/support/MatchRig.h"

namespace {

void BM_MatchFixedStep(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::test::SceneHarness h;
    engine::test::MatchRig rig(h);
    rig.AddPlayer();
    int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Flyers in rings round the player's, facing the same way.
        float a = static_cast<float>(i) * 2.39996f;
        float r = 12.0f + 3.0f * std::sqrt(static_cast<float>(i));
        rig.AddAI({std::sin(a) * r, 0.0f, std::cos(a) * r - 10.0f}, 0.0f, false, true);
    }
    rig.FinishIntros();
    // Nobody loses health: the sky stays full however long the run.
    for (auto* kite : h.scene().FindAll<game::KiteFlight>()) kite->damagePerSecond = 0.0f;
    for (auto* string : game::Benang::Live()) string->defaultAttact = 0.0f;
    h.RunFrames(120);
    for (auto _ : state) h.RunFrame(1.0 / 120.0);  // one frame holding one fixed step
    state.counters["kites"] = static_cast<double>(h.scene().FindAll<game::KiteFlight>().size());
    state.counters["step_budget_fraction"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 120.0,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_MatchFixedStep)->Arg(0)->Arg(3)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
