/*
 * Checks single tweens: easing, delays, loops, rotation, killing, dead targets, competing tweens,
 * shakes and scroll positions. Most tests animate the fixture's plain float or its card object,
 * run a counted number of fixed frames and compare with a value worked out by hand. Active tweens
 * live in one global set reached through static calls, so tests that loop over cases clear it
 * before the next case begins.
 */
#include "engine/ui/tween/Tweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// 1/128 is exact in binary, so 32 frames are precisely 0.25 s.
constexpr double kStep = 1.0 / 128.0;

class TweenTest : public ::testing::Test {
protected:
    SceneHarness h;
    Object& card = h.Create("Card");
    float value = 0.0f;
    // Animates the fixture's float through a getter and a setter. Both lambdas hold this, so the
    // tween must not run beyond the fixture's life.
    TweenHandle ValueTween(float to, float seconds) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, to, seconds);
    }
};

TEST_F(TweenTest, EachEaseIsAtItsKnownValueAtKnownTimes) {
    struct Case {
        Ease ease;
        int frames;  // of 1/128 s, into a 1 s tween from 0 to 10
        float value;
    };
    // Worked values: InOutQuad at a quarter is 2 * 0.25 * 0.25 = 0.125, so 1.25 of 10. InBack and
    // OutBack mirror each other around the middle (10 - 10.876975 = -0.876975), and the values
    // outside 0..10 show that overshoot is not clamped. At 128 frames the tween sits on its end
    // value.
    const Case cases[] = {
        {Ease::Linear, 32, 2.5f},       {Ease::InQuad, 64, 2.5f},      {Ease::OutQuad, 64, 7.5f},
        {Ease::InOutQuad, 32, 1.25f},   {Ease::InOutQuad, 96, 8.75f},  {Ease::OutBack, 64, 10.876975f},
        {Ease::InBack, 64, -0.876975f}, {Ease::OutCubic, 64, 8.75f},   {Ease::InOutSine, 64, 5.0f},
        {Ease::OutBounce, 64, 7.65625f}, {Ease::OutElastic, 64, 10.15625f},
        {Ease::Linear, 128, 10.0f},     {Ease::OutBack, 128, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EaseName(c.ease) << " after " << c.frames << " frames");
        // The reset has to come before the tween starts, as the start is read through the getter.
        value = 0.0f;
        ValueTween(10.0f, 1.0f).SetEase(c.ease);
        h.RunFrames(c.frames, kStep);
        EXPECT_NEAR(value, c.value, 1e-4f);
        // Most cases stop halfway; a leftover tween would go on writing to the same float during
        // the next case.
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, DelayHoldsItThenItRunsAndCompletesOnce) {
    int started = 0, completed = 0;
    // Waits until 0.25 s, then runs until 0.75 s.
    ValueTween(1.0f, 0.5f).SetDelay(0.25f).SetEase(Ease::Linear)
        .OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
    h.RunFrames(32, kStep);  // 0.25 s: the delay is just over
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Started on the boundary frame, with no progress yet.
    EXPECT_EQ(started, 1);
    h.RunFrames(32, kStep);
    // 0.5 s in total, so 0.25 s into a tween of 0.5 s.
    EXPECT_FLOAT_EQ(value, 0.5f);
    h.RunFrames(64, kStep);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // Extra frames after the end, to show that completion is not reported again.
    h.RunFrames(64, kStep);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    float real = 0.0f;
    TweenHandle game = ValueTween(1.0f, 1.0f).SetEase(Ease::Linear);
    // SetUpdate(true) puts this tween on unscaled time; the other one follows the scaled clock.
    Tweens::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear).SetUpdate(true);
    h.clock().SetTimeScale(0.0);
    h.RunFrames(64, kStep);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    // The paused tween is merely waiting: it is still alive and has not moved.
    EXPECT_TRUE(game.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrPlayBackAndForthOrRunForever) {
    struct Case {
        LoopType type;
        int loops;
        int frames;
        float value;
        bool active;
    };
    const Case cases[] = {
        {LoopType::Restart, 2, 160, 2.5f, true},   // 1.25 s: a quarter into loop two
        {LoopType::Yoyo, 2, 160, 7.5f, true},      // on the way back
        {LoopType::Yoyo, 2, 256, 0.0f, false},     // back at the start, done
        {LoopType::Restart, -1, 1312, 2.5f, true}, // 10.25 s and still going
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, " << c.frames << " frames");
        value = 0.0f;
        TweenHandle t = ValueTween(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // 160 frames are 1.25 s. A quarter into the second loop, Restart stands at 2.5, while Yoyo
        // has come back from 10 to 7.5. 1312 frames are 10.25 s.
        h.RunFrames(c.frames, kStep);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(t.IsActive(), c.active);
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, FullAngleRotationTurnsAllTheWayRoundAtConstantSpeed) {
    // The loading spinner: (0, 0, 0) to (0, 0, 360) in 2 s, linear, endless.
    Tweens::LocalRotate(card, Vec3(0.0f, 0.0f, 360.0f), 2.0f, RotateMode::FullAngle)
        .SetEase(Ease::Linear).SetLoops(-1);
    // The frame counts add up from step to step. 64 frames are a quarter turn; the fourth step
    // completes 360 and reads 0, and the last adds 135 to 45.
    const struct {
        int frames;
        float z;
    } steps[] = {{64, 90.0f}, {64, 180.0f}, {64, 270.0f}, {64, 0.0f}, {32, 45.0f}, {96, 180.0f}};
    for (const auto& s : steps) {
        h.RunFrames(s.frames, kStep);
        // The difference between angles is compared, so 359.99 counts as close to 0.
        EXPECT_NEAR(DeltaAngle(card.transform().localEulerAngles().z, s.z), 0.0f, 1e-2f);
    }
    // The shortest way to the same end is no turn at all.
    Tweens::KillAll();
    card.transform().SetLocalEulerAngles(Vec3(0.0f));
    Tweens::LocalRotate(card, Vec3(0.0f, 0.0f, 360.0f), 2.0f).SetEase(Ease::Linear);
    // Halfway through the 2 s. A full-angle turn would stand at 180 here.
    h.RunFrames(128, kStep);
    EXPECT_NEAR(AngleBetween(card.transform().localRotation(), IdentityQuat()), 0.0f, 1e-2f);
    // Counter-clockwise: -360 turns the other way.
    Tweens::LocalRotate(card, Vec3(0.0f, 0.0f, -360.0f), 2.0f, RotateMode::FullAngle).SetEase(Ease::Linear);
    // A quarter of the way is -90, which reads back as 270. The shortest-way tween has 1 s left to
    // run, but the later tween decides the result.
    h.RunFrames(64, kStep);
    EXPECT_NEAR(card.transform().localEulerAngles().z, 270.0f, 1e-2f);
}

TEST_F(TweenTest, KillByHandleByTargetOrAllWithOrWithoutCompleting) {
    Object& other = h.Create("Other");
    Image& bg = other.AddComponent<Image>();
    int completions = 0;
    // Resets the three animated values and starts one tween on each: index 0 scales the card, 1
    // colours the image, 2 moves the float. The completion count is not reset, so it carries over
    // to the second round.
    auto start = [&] {
        card.transform().SetLocalScale(Vec3(1.0f));
        bg.colour = Vec4(1.0f);
        value = 0.0f;
        return std::vector<TweenHandle>{
            Tweens::Scale(card, 2.0f, 1.0f).OnComplete([&] { ++completions; }),
            Tweens::Colour(bg, Vec4(0, 0, 0, 1), 1.0f).OnComplete([&] { ++completions; }),
            ValueTween(4.0f, 1.0f).OnComplete([&] { ++completions; }),
        };
    };
    auto tweens = start();
    h.RunFrames(16, kStep);
    // Without completing: the scale stays where it is and OnComplete does not run.
    tweens[0].Kill();  // by handle, where it stands
    const float scaleThen = card.transform().localScale().x;
    // The returned number is how many tweens were killed. Completing writes the end colour and
    // runs OnComplete.
    EXPECT_EQ(Tweens::Kill(&bg, true), 1);  // by target, completing
    EXPECT_EQ(bg.colour, Vec4(0, 0, 0, 1));
    h.RunFrames(16, kStep);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, scaleThen);
    EXPECT_EQ(completions, 1);
    // The float's tween is the one left.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 2);

    tweens = start();
    // The colour tween targets the Image, yet killing by its owning object finds it.
    EXPECT_EQ(Tweens::KillObject(other), 1);  // the object's components' tweens too
    EXPECT_FALSE(tweens[1].IsActive());
    // The card's and the float's tweens, killed without completing, so the count stays at 2.
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(completions, 2);
    tweens[0].Kill(true);  // a dead handle does nothing
    EXPECT_EQ(completions, 2);
}

// A component counting what a value tween writes into it.
class Counter : public Component {
public:
    // Points at a counter owned by the test, so the count can still be read once the component is
    // destroyed.
    int* writes = nullptr;
    void Set(float) { ++*writes; }
};

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
    int writes = 0;
    Counter& counter = card.AddComponent<Counter>();
    counter.writes = &writes;
    Ref<Counter> ref(&counter);
    // The last argument names the component whose life the tween follows. It matters here because
    // the setter goes through ref and would otherwise be called with the component gone.
    Tweens::To([] { return 0.0f; }, [ref](float v) { ref->Set(v); }, 1.0f, 1.0f, &counter);
    TweenHandle scale = Tweens::Scale(card, 3.0f, 1.0f);
    h.RunFrames(4, kStep);
    // One write per frame.
    EXPECT_EQ(writes, 4);
    Destroy(&card);  // at the end of this frame; from now on nothing writes
    h.RunFrames(1, kStep);
    EXPECT_EQ(writes, 4);
    h.RunFrames(8, kStep);
    EXPECT_EQ(writes, 4);
    // The scale tween was started on the object itself and ends with it too.
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnOneTargetWinsWhileBothRun) {
    Tweens::Scale(card, 2.0f, 1.0f).SetEase(Ease::Linear);
    h.RunFrames(64, kStep);  // 1.5 and rising
    // The new one reads its start in its first step, after the older one has
    // moved on by that frame: 1.5 + 1/128.
    Tweens::Scale(card, 0.5f, 0.25f).SetEase(Ease::Linear);
    // Half of 0.25 s. Midway between 1.5 + 1/128 and 0.5 is 1 + 0.5/128.
    h.RunFrames(16, kStep);
    EXPECT_NEAR(card.transform().localScale().x, 1.0f + 0.5f / 128.0f, 1e-4f);  // halfway down
    h.RunFrames(16, kStep);
    EXPECT_NEAR(card.transform().localScale().x, 0.5f, 1e-3f);
    h.RunFrames(16, kStep);  // the later one is done: the first takes over again
    // The first tween kept advancing underneath: 64 + 16 + 16 + 16 = 112 frames of 128.
    EXPECT_NEAR(card.transform().localScale().x, 1.0f + 112.0f / 128.0f, 1e-3f);
}

TEST_F(TweenTest, ShakesAndPunchesStayWithinStrengthAndEndWhereTheyBegan) {
    card.transform().SetLocalPosition(Vec3(5.0f, 6.0f, 7.0f));
    Tweens::ShakePosition(card, 0.5f, Vec3(1.0f), 10, 90.0f, true);
    Tweens::PunchRotation(card, Vec3(0.0f, 0.0f, 10.0f), 1.0f, 5, 1.0f);
    float farthest = 0.0f, widestTurn = 0.0f;
    // 140 frames are about 1.09 s, longer than both the 0.5 s shake and the 1 s punch.
    for (int i = 0; i < 140; ++i) {
        h.RunFrame(kStep);
        const Vec3 off = card.transform().localPosition() - Vec3(5.0f, 6.0f, 7.0f);
        // The strength limits each axis separately, so the length of the offset may exceed 1.
        for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(off[k]), 1.0f + 1e-4f);
        farthest = std::max(farthest, glm::length(off));
        // The signed difference from 0 keeps a small negative swing from being read as nearly 360.
        widestTurn = std::max(widestTurn, std::abs(DeltaAngle(0.0f, card.transform().localEulerAngles().z)));
    }
    EXPECT_GT(farthest, 0.3f);
    // The punch must come close to its full 10 degrees without passing them.
    EXPECT_NEAR(widestTurn, 10.0f, 1.5f);
    EXPECT_LE(widestTurn, 10.0f);
    // Exact equality: the shake has to put the starting position back, without any drift.
    EXPECT_EQ(card.transform().localPosition(), Vec3(5.0f, 6.0f, 7.0f));
    EXPECT_NEAR(AngleBetween(card.transform().localRotation(), IdentityQuat()), 0.0f, 1e-3f);
}

TEST_F(TweenTest, ScrollPositionTweenMovesTheScrollView) {
    // This fixture has no UI rig, so the screen size is set before the canvas is made.
    Input::Get().SetScreenSize(Vec2(1920.0f, 1080.0f));
    Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas", false);
    ScrollRect& scroll = UiFactory::CreateScrollView(canvas.transform(), "Row", Vec2(500.0f, 200.0f), true, false);
    scroll.content->SetSizeDelta(Vec2(2484.0f, 100.0f));  // 2000 to scroll past the 484-wide viewport
    Tweens::ScrollHorizontal(scroll, 0.75f, 0.25f).SetEase(Ease::OutQuad);
    h.RunFrames(16, kStep);
    // OutQuad at one half is 0.75, applied to the target of 0.75: 0.5625.
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.75f * 0.75f, 1e-3f);
    h.RunFrames(32, kStep);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.75f, 1e-4f);
    Tweens::ScrollHorizontal(scroll, 3.0f, 0.25f);  // the view clamps what the tween asks
    // Twice the tween's length, so it has finished. It started at 0.75 and aimed at 3.
    h.RunFrames(64, kStep);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
