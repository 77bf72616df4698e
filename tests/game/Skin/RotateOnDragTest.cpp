/*
 * Feeds made-up touches and mouse moves into a small scene, frame by frame, and checks how a
 * dragged box turns. Model builds the camera and the box, and Begin, Move and End each put in one
 * event and run one frame. Two sets of angles matter: the targets, which jump with the finger, and
 * the current angles, which follow over later frames. Input is shared by the whole process, so it
 * is reset before and after each test.
 */
#include "game/Skin/RotateOnDrag.h"

#include <gtest/gtest.h>

#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Input.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::RotateOnDrag;

// A camera looking along +z at a 2 m box 10 m away that carries the turning.
class RotateOnDragTest : public ::testing::Test {
protected:
    // The fixed screen size gives the pixel positions in OnModel and Beside their meaning.
    void SetUp() override {
        Input::Get().Reset();
        Input::Get().SetScreenSize({1280.0f, 720.0f});
    }
    void TearDown() override { Input::Get().Reset(); }

    // The start angles are set before the component is added, and one frame runs before the
    // reference is handed out. The reference is good until Clear destroys the model.
    RotateOnDrag& Model(Vec3 startAngles = Vec3(0.0f)) {
        RotateOnDrag* made = nullptr;
        h.Build([&] {
            Object& cam = h.Create("Main Camera");
            cam.SetTag("MainCamera");
            cam.AddComponent<Camera>();
            Object& model = h.Create("Preview");
            model.transform().SetPosition({0.0f, 0.0f, 10.0f});
            model.transform().SetEulerAngles(startAngles);
            Collider::MakeBox(model.AddComponent<Collider>(), Vec3(2.0f));
            made = &model.AddComponent<RotateOnDrag>();
        });
        Frame();
        return *made;
    }
    // Removes the camera and the model, for the next case.
    void Clear() {
        // Without this, the next Model call in the same test would add a second camera and a
        // second box to the scene.
        for (const char* name : {"Main Camera", "Preview"}) Destroy(h.scene().FindObject(name));
        Frame();
    }
    // The centre of the 1280 by 720 screen, in line with the box straight ahead of the camera.
    Vec2 OnModel() const { return {640.0f, 360.0f}; }
    Vec2 Beside() const { return {100.0f, 100.0f}; }

    void Frame() {
        // The scene runs before BeginFrame, so an event put in just before this call is there for
        // the scene to read.
        h.RunFrame();
        Input::Get().BeginFrame();
    }
    void Begin(int finger, Vec2 at) {
        Input::Get().TouchBegin(finger, at);
        Frame();
    }
    // Takes an absolute position. The distance dragged is the difference from the finger's
    // previous position.
    void Move(int finger, Vec2 to) {
        Input::Get().TouchMove(finger, to);
        Frame();
    }
    void End(int finger, Vec2 at) {
        Input::Get().TouchEnd(finger, at);
        Frame();
    }

    SceneHarness h;
};

void ExpectAngles(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(RotateOnDragTest, FingerMovementTurnsTheTargetsWithinTheirLimits) {
    struct Case {
        const char* name;
        std::vector<Vec2> moves;  // pixels per frame, y up
        Vec3 targets;
    };
    // A pixel right adds -0.2 degrees to y and 0.1 to z; a pixel up adds 0.2 to x and 0.1 to z.
    // Each angle is held within -30 to 30: 200 px right would give y -40 and stops at -30, while z
    // reaches 20. For (-400, -400) the raw values are x -80, y 80 and z -80, all cut to 30
    // degrees.
    const Case cases[] = {
        {"100 px right", {{100, 0}}, {0, -20, 10}},
        {"200 px right, y held at its limit", {{100, 0}, {100, 0}}, {0, -30, 20}},
        {"100 px up", {{0, 100}}, {20, 0, 10}},
        {"far down and left", {{-400, -400}}, {-30, 30, -30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotateOnDrag& drag = Model();
        Vec2 at = OnModel();
        Begin(0, at);
        EXPECT_TRUE(drag.isDragging);
        // `at` keeps the running position, so End lifts the finger where the last move left it.
        for (Vec2 m : c.moves) Move(0, at += m);
        ExpectAngles(drag.targetRotationEuler, c.targets);
        End(0, at);
        EXPECT_FALSE(drag.isDragging);
        // Settles on its targets after the finger is gone.
        h.RunFrames(240);
        ExpectAngles(drag.currentRotationEuler, c.targets);
        Clear();
    }
}

TEST_F(RotateOnDragTest, ATouchThatBeginsBesideTheModelTurnsNothing) {
    RotateOnDrag& drag = Model();
    Begin(0, Beside());
    // The finger slides onto the box here, but a drag has to start with a touch that begins on it.
    Move(0, OnModel());
    Move(0, OnModel() + Vec2(100, 100));
    EXPECT_FALSE(drag.isDragging);
    ExpectAngles(drag.targetRotationEuler, Vec3(0.0f));
}

TEST_F(RotateOnDragTest, TheDragOutlivesLeavingTheModelAndPausesUnderTwoFingers) {
    RotateOnDrag& drag = Model();
    Begin(0, OnModel());
    Move(0, OnModel() + Vec2(50, 0));  // y -10, z 5
    Begin(1, Beside());
    Move(0, OnModel() + Vec2(500, 0));  // two fingers down: nothing
    ExpectAngles(drag.targetRotationEuler, {0, -10, 5});
    End(1, Beside());
    // Just the 50 px from 500 to 550 count. If the 450 px moved under two fingers were caught up,
    // y would stand at its limit of -30 instead of -20.
    Move(0, OnModel() + Vec2(550, 0));  // one finger again, off the model: y -20, z 10
    ExpectAngles(drag.targetRotationEuler, {0, -20, 10});
}

TEST_F(RotateOnDragTest, ADragEndsWhenTheModelIsHiddenUnderTheFinger) {
    RotateOnDrag& drag = Model();
    Begin(0, OnModel());
    drag.object().SetActive(false);
    // This frame runs while the model is inactive, so the component gets no update in which to see
    // the finger lift.
    End(0, OnModel());  // lifted while the model was hidden
    drag.object().SetActive(true);
    Frame();
    EXPECT_FALSE(drag.isDragging);
    Begin(0, Beside());
    Move(0, Beside() + Vec2(100, 0));
    ExpectAngles(drag.targetRotationEuler, Vec3(0.0f));
}

TEST_F(RotateOnDragTest, StartAnglesAreReadAndWrappedAtTheFirstMovement) {
    {
        // Moving 5 px right takes y from 180 to 179, which the limit cuts to 30. Going down from
        // 180 to 30 is 150 degrees; the other way round would be 210.
        RotateOnDrag& drag = Model({0.0f, 180.0f, 0.0f});
        h.RunFrames(30);
        EXPECT_NEAR(drag.targetRotationEuler.y, 180.0f, 1e-3f);  // held until a movement
        Begin(0, OnModel());
        Move(0, OnModel() + Vec2(5, 0));
        EXPECT_FLOAT_EQ(drag.targetRotationEuler.y, 30.0f);  // 179 wraps, then clamps
        Frame();
        // Swings the shorter way round, down from 180 towards 30.
        EXPECT_LT(drag.currentRotationEuler.y, 180.0f);
        EXPECT_GT(drag.currentRotationEuler.y, 30.0f);
        End(0, OnModel() + Vec2(5, 0));
        Clear();
    }
    // Read unwrapped, 350 would lie above the limit and end at 30 instead of near -10.
    RotateOnDrag& drag = Model({350.0f, 0.0f, 0.0f});
    Begin(0, OnModel());
    Move(0, OnModel() + Vec2(0, 5));
    EXPECT_NEAR(drag.targetRotationEuler.x, -9.0f, 1e-3f);  // 350 read as -10, plus 1
}

TEST_F(RotateOnDragTest, WithoutATouchTheModelHoldsItsStartRotation) {
    RotateOnDrag& drag = Model({10.0f, 20.0f, 5.0f});
    h.RunFrames(120);
    ExpectAngles(drag.transform().eulerAngles(), {10, 20, 5});
    // Any other change of its rotation is overwritten.
    drag.transform().SetEulerAngles({0, 90, 0});
    // A single frame has to bring the old rotation back, with no gradual return.
    Frame();
    ExpectAngles(drag.transform().eulerAngles(), {10, 20, 5});
}

TEST_F(RotateOnDragTest, TheMouseTurnsItLikeOneFinger) {
    RotateOnDrag& drag = Model();
    Input& in = Input::Get();
    in.PointerPress(OnModel());
    Frame();
    EXPECT_TRUE(drag.isDragging);
    in.PointerMove(OnModel() + Vec2(100, 0));
    Frame();
    in.PointerMove(OnModel() + Vec2(100, 100));
    Frame();
    // The first move gives y -20 and z 10, the second adds x 20 and another 10 to z.
    ExpectAngles(drag.targetRotationEuler, {20, -20, 20});
    in.PointerRelease(OnModel() + Vec2(100, 100));
    Frame();
    EXPECT_FALSE(drag.isDragging);
    in.PointerPress(Beside());
    Frame();
    in.PointerMove(Beside() + Vec2(100, 0));
    Frame();
    EXPECT_FALSE(drag.isDragging);
    ExpectAngles(drag.targetRotationEuler, {20, -20, 20});
}

TEST(RotateOnDragAngles, NormalizeAngleWrapsByWholeTurns) {
    // Both 180 and -180 stay as they are, so the range includes its two ends. 725 needs two whole
    // turns taken off to reach 5.
    const std::pair<float, float> cases[] = {{190, -170}, {-190, 170}, {180, 180},  {-180, -180},
                                             {540, 180},  {725, 5},    {-30, -30}, {360, 0}};
    for (auto [in, out] : cases) {
        SCOPED_TRACE(in);
        EXPECT_FLOAT_EQ(RotateOnDrag::NormalizeAngle(in), out);
    }
}

}  // namespace
}  // namespace engine::test
