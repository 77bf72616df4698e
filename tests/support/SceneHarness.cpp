/*
 * Steps the world by a fixed frame count, a duration or a condition.
 */
#include "tests/support/SceneHarness.h"

#include <cmath>

namespace engine::test {

SceneHarness::SceneHarness() = default;
SceneHarness::~SceneHarness() = default;

void SceneHarness::RunFrames(int count, double seconds) {
    for (int i = 0; i < count; ++i) theWorld.Step(seconds);
}

void SceneHarness::RunSeconds(double total, double step) {
    // Rounds to whole frames, so a quotient just under 120 still gives 120.
    int frames = static_cast<int>(std::llround(total / step));
    RunFrames(frames, step);
}

bool SceneHarness::RunUntil(const std::function<bool()>& condition, int maxFrames,
                            double seconds) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        theWorld.Step(seconds);
    }
    // Checks once more, since the last step may have met the condition.
    return condition();
}

}  // namespace engine::test
