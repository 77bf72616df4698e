// One frame of a scene with 1,000 objects, each with a per-frame and a
// fixed-step component: the baseline cost of the frame loop itself.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "tests/support/SceneHarness.h"

namespace {

class Spinner : public engine::Component {
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override {
        transform().Rotate({0.0f, 90.0f * t.deltaTime, 0.0f});
    }
};

class Drifter : public engine::Component {
    engine::Vec3 velocity{0.1f, 0.2f, 0.0f};
    // Lifecycle
    void OnFixedStep(const engine::FrameTime& t) override {
        transform().SetLocalPosition(transform().localPosition() + velocity * t.deltaTime);
    }
};

void BM_FrameWithObjects(benchmark::State& state) {
    engine::test::SceneHarness h;
    int count = static_cast<int>(state.range(0));
    h.Build([&] {
        for (int i = 0; i < count; ++i) {
            engine::Object& o = h.Create("o");
            o.AddComponent<Spinner>();
            o.AddComponent<Drifter>();
        }
    });
    h.RunFrame();
    for (auto _ : state) h.RunFrame(1.0 / 120.0);  // one frame, one fixed step
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["frame_budget_fraction"] = benchmark::Counter(
        static_cast<double>(state.iterations()) / 120.0,  // inverted rate: seconds per frame x 120
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
