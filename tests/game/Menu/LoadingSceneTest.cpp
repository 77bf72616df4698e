/*
 * Checks the loading spinner's endless turn: its speed and direction, its fallback for a bad
 * duration, and that its tween ends with whatever drives it. Spinner builds the object, the first
 * frame starts the tween, and the angle is read from the transform afterwards. Tweens are kept
 * globally, so they are killed after each test.
 */
#include "game/Menu/LoadingScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/tween/Tweens.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class LoadingSceneTest : public ::testing::Test {
protected:
    void TearDown() override { Tweens::KillAll(); }
    game::LoadingScene& Spinner(float duration, bool clockwise) {
        game::LoadingScene* s = nullptr;
        // The fields are set before the first frame, when the tween starts and reads them.
        h.Build([&] {
            spinner = &h.Create("Spinner");
            s = &spinner->AddComponent<game::LoadingScene>();
            s->animObject = spinner;
            s->rotationDuration = duration;
            s->rotateClockwise = clockwise;
        });
        return *s;
    }
    float Z() const { return spinner->transform().eulerAngles().z; }
    SceneHarness h;
    Object* spinner = nullptr;
};

// At 2 seconds a turn the speed is 180 degrees a second. After 2.25 seconds that is 405 degrees,
// which reads as 45 clockwise and 315 the other way.
TEST_F(LoadingSceneTest, TurnsOnceEveryDurationAtAnEvenSpeedEitherWay) {
    const struct {
        bool clockwise;
        float after, z;
    } cases[] = {{true, 0.5f, 90}, {true, 1.0f, 180}, {true, 1.5f, 270}, {true, 2.25f, 45}, {true, 3.5f, 270},
                 {false, 0.5f, 270}, {false, 1.0f, 180}, {false, 2.25f, 315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.clockwise ? "clockwise " : "anticlockwise ") << c.after << " s");
        Spinner(2.0f, c.clockwise);
        h.RunFrame(0.0);  // starts the tween
        h.RunSeconds(c.after);
        // The shorter way round is measured, so 359.5 against 0.5 counts as 1 degree, not 359. The
        // limit of 1.5 degrees is what one frame of 1/120 second turns.
        const float d = std::fmod(std::fabs(Z() - c.z), 360.0f);
        EXPECT_LT(std::min(d, 360.0f - d), 1.5f) << Z();
        DestroyImmediate(spinner);
    }
}

TEST_F(LoadingSceneTest, ABadDurationFallsBackToTwoSeconds) {
    // NaN is in the list because it fails every comparison, so a plain test for zero or less would
    // let it through.
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        Spinner(bad, true);
        h.RunFrame(0.0);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot be"));
        h.RunSeconds(0.5);
        EXPECT_NEAR(Z(), 90.0f, 1.5f);
        DestroyImmediate(spinner);
    }
}

TEST_F(LoadingSceneTest, TheEndlessTurnDiesWithItsObjectOrItsComponent) {
    game::LoadingScene& s = Spinner(2.0f, true);
    h.RunFrame();
    // The handle is kept because the component is gone by the time the tween is checked.
    TweenHandle turn = s.spin();
    EXPECT_TRUE(turn.IsActive());
    Destroy(spinner);
    // Destroy takes effect during the frame, not at the call.
    h.RunFrame();
    EXPECT_FALSE(turn.IsActive());

    // The component alone on another object: removing it stops the turn of the object it turned.
    Object* wheel = nullptr;
    game::LoadingScene* driver = nullptr;
    h.Build([&] {
        wheel = &h.Create("Wheel");
        driver = &h.Create("Driver").AddComponent<game::LoadingScene>();
        driver->animObject = wheel;
    });
    h.RunFrame();
    turn = driver->spin();
    EXPECT_TRUE(turn.IsActive());
    Destroy(driver);
    h.RunFrame();
    EXPECT_FALSE(turn.IsActive());
    const Vec3 at = wheel->transform().eulerAngles();
    h.RunSeconds(0.5);
    EXPECT_EQ(wheel->transform().eulerAngles().z, at.z);
}

TEST_F(LoadingSceneTest, NothingToTurnIsLogged) {
    LogCapture log;
    h.Build([&] { h.Create("Empty").AddComponent<game::LoadingScene>(); });
    h.RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing to turn"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine::test
