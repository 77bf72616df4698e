// The out-of-zone warning, the line width scaler and the texture switch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/Input.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/LineRendererScaler.h"
#include "game/Match/TextureSwitcher3D.h"
#include "game/Match/ZonaKedipVisualizer.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::LayanganController;
using game::LineRendererScaler;
using game::TextureSwitcher3D;
using game::ZonaKedipVisualizer;

// --- Out-of-zone warning ---------------------------------------------------------

class ZonaKedipVisualizerTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.125;  // exact in binary: eight make one second

    void SetUp() override {
        rig.AddPlayer();
        kite = rig.player.kite->GetComponent<LayanganController>();
        // The kite's own zone check stands still; the tests say where it is.
        LayanganController::isPaused = true;
    }

    // Wires a visualizer to the kite and runs one frame, so its line exists before a test reads
    // it. The resolution is set before that frame, which is how a bad value reaches the start-up
    // check. Each call adds a new set of objects, and the fixture's pointers move to the newest.
    ZonaKedipVisualizer& Build(int resolution = ZonaKedipVisualizer::kDefaultResolution) {
        h.Build([&] {
            auto controller = AnimatorController::Make("Notice");
            controller->AddParameter("isNotif");
            notice = &h.Create("NotifPanel").AddComponent<Animator>(controller);
            text = &h.Create("NotifText").AddComponent<Label>();
            Object& o = h.Create("ZonaVisualizer");
            zona = &o.AddComponent<ZonaKedipVisualizer>();
            zona->layangan = kite;
            zona->animatorNotif = notice;
            zona->notifText = text;
            zona->resolution = resolution;
        });
        h.RunFrame(kStep);
        return *zona;
    }
    LineRenderer& Line() { return *zona->lr; }
    // Shown and Hidden each need the flag, the notice and the line to agree, so one is not the
    // negation of the other. With the notice up and the line off, both are false.
    bool Shown() { return zona->showZona && notice->GetBool("isNotif") && Line().enabled(); }
    bool Hidden() { return !zona->showZona && !notice->GetBool("isNotif") && !Line().enabled(); }
    // Sets the flag by hand and runs one frame. The flag stays as written because the kite's own
    // check is paused.
    void Leave() {
        kite->isOutOfBounds = true;
        h.RunFrame(kStep);
    }
    // Brings the kite back and lets the given number of eighth-second frames pass, so 8 covers the
    // whole one-second hold.
    void Return(int frames) {
        kite->isOutOfBounds = false;
        h.RunFrames(frames, kStep);
    }
    // The outline is centred on the object the controller calls player, not on the kite.
    Transform& Flyer() { return kite->player->transform(); }

    // The harness must stay declared before the rig, since members are initialised in declaration
    // order and the rig is built from it.
    SceneHarness h;
    MatchRig rig{h};
    LayanganController* kite = nullptr;
    ZonaKedipVisualizer* zona = nullptr;
    Animator* notice = nullptr;
    Label* text = nullptr;
};

TEST_F(ZonaKedipVisualizerTest, LeavingTheZoneRaisesNoticeAndOutlineInThatFrame) {
    Build();
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(text->text, "");
    Leave();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text, "Out of zone! Taking damage");
    // The resolution counts the steps along the raised edge, which gives one more point than
    // steps. One further point at each end sits at the flyer's height, hence plus 3.
    EXPECT_EQ(Line().positionCount(), ZonaKedipVisualizer::kDefaultResolution + 3);
}

TEST_F(ZonaKedipVisualizerTest, WarningOutlastsTheReturnByOneSecondOfFrameTime) {
    Build();
    Leave();
    // Seven frames of 0.125 s make 0.875 s, just short of the one-second hold. The eighth reaches
    // 1.0 and takes the warning down.
    Return(7);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(zona->hilangDelayTimer, 0.875f);
    h.RunFrame(kStep);
    EXPECT_TRUE(Hidden());
}

TEST_F(ZonaKedipVisualizerTest, LeavingAgainBeforeTheHoldEndsStartsTheHoldAfresh) {
    Build();
    Leave();
    Return(4);
    Leave();
    // Leaving again must clear the half second gathered by the first four frames. If it were kept,
    // the next seven would bring the timer to 1.375 s and the warning would already be gone.
    EXPECT_FLOAT_EQ(zona->hilangDelayTimer, 0.0f);
    Return(7);
    EXPECT_TRUE(Shown());
    h.RunFrame(kStep);
    EXPECT_TRUE(Hidden());
}

TEST_F(ZonaKedipVisualizerTest, OutlineRunsAlongTheZoneEdgeAtTheStringLength) {
    struct Case {
        float h, v, distance, yaw;
        Vec3 flyer;
        int resolution;
    };
    // The cases cover a turned and moved flyer, a zone wider than a half circle, the smallest
    // resolution of 1, and a vertical limit of 0, where the raised edge lies level with the end
    // points.
    const Case cases[] = {
        {60.0f, 30.0f, 50.0f, 0.0f, {0, 0, 0}, 32},
        {80.0f, 80.0f, 35.0f, 40.0f, {12, 1.5f, -7}, 4},
        {150.0f, 5.0f, 20.0f, -100.0f, {-3, 0, 9}, 1},
        {20.0f, 0.0f, 80.0f, 180.0f, {0, 0, 0}, 6},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "H " << c.h << " V " << c.v << " d " << c.distance
                                        << " res " << c.resolution);
        // The limits, distance and resolution change after the visualizer has started, so the
        // outline has to follow the current values rather than ones kept from the first frame.
        kite->maxHorizontalAngle = c.h;
        kite->maxVerticalAngle = c.v;
        kite->kecepatan.distance = c.distance;
        zona->resolution = c.resolution;
        Flyer().SetPosition(c.flyer);
        Flyer().SetEulerAngles({0.0f, c.yaw, 0.0f});
        Leave();
        const Vec3 p = Flyer().position();
        const Vec3 f = Flyer().forward();
        // The height comes from the string length taken as ground distance: 50 at 30 degrees gives
        // 50 * tan(30) = 28.87. The edge therefore stands on an upright cylinder around the flyer,
        // not on a sphere.
        const float lift = c.distance * std::tan(c.v * kDeg2Rad);
        const int n = Line().positionCount();
        ASSERT_EQ(n, c.resolution + 3);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "point " << i);
            const Vec3 q = Line().GetPosition(i) - p;
            // Height is dropped before measuring, so the radius and the heading are checked in the
            // ground plane alone.
            const Vec3 flat(q.x, 0.0f, q.z);
            const bool end = i == 0 || i == n - 1;
            EXPECT_NEAR(q.y, end ? 0.0f : lift, 1e-3f);
            EXPECT_NEAR(Length(flat), c.distance, 1e-3f);
            // Measured from the flyer's forward, so the same limits hold at any yaw. The sign
            // shows the direction of travel: the line starts at minus the horizontal limit and
            // finishes at plus the limit.
            const float heading = SignedAngle(f, flat, axis::kUp);
            EXPECT_LE(std::fabs(heading), c.h + 1e-3f);
            // The first two points share one heading, as do the last two, so each side of the
            // outline is a vertical line.
            if (i <= 1) {
                EXPECT_NEAR(heading, -c.h, 1e-3f);
            }
            if (i >= n - 2) {
                EXPECT_NEAR(heading, c.h, 1e-3f);
            }
        }
        // Eight frames use up the hold, so the next case starts with the warning down.
        Return(8);
    }
    EXPECT_NEAR(50.0f * std::tan(30.0f * kDeg2Rad), 28.87f, 0.01f);
}

TEST_F(ZonaKedipVisualizerTest, VerticalLimitOfNinetyDrawsAFiniteOutlineAboveTheFlyer) {
    // Opened before Build, so a warning from the very first frame is caught too.
    LogCapture log;
    kite->maxVerticalAngle = 90.0f;
    kite->kecepatan.distance = 50.0f;
    Build();
    Leave();
    ASSERT_TRUE(Shown());
    // The tangent has no finite value at 90 degrees, so the drawn angle is capped and the height
    // follows from the cap.
    const float top = 50.0f * std::tan(ZonaKedipVisualizer::kMaxDrawnVerticalAngle * kDeg2Rad);
    // Skips the first and last points, which stay at the flyer's height.
    for (int i = 1; i < Line().positionCount() - 1; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Line().GetPosition(i).y - kite->player->transform().position().y, top, 0.01f);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no finite outline height"));
}

TEST_F(ZonaKedipVisualizerTest, OutlineThatIsNotFiniteIsHiddenWhileTheNoticeStays) {
    LogCapture log;
    Build();
    // An infinite string length makes the points infinite. Just the line is dropped: the player is
    // still out of the zone, so the flag and the notice must stay, and neither Shown nor Hidden
    // would be true here.
    kite->kecepatan.distance = std::numeric_limits<float>::infinity();
    Leave();
    EXPECT_TRUE(zona->showZona);
    EXPECT_TRUE(notice->GetBool("isNotif"));
    EXPECT_FALSE(Line().enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not finite"));
}

TEST_F(ZonaKedipVisualizerTest, KiteThatIsGoneTakesTheWarningDown) {
    Build();
    Leave();
    ASSERT_TRUE(Shown());
    Destroy(&kite->object());  // as a landed kite removes itself
    // Two frames are 0.25 s, far less than the hold, so losing the kite ends the warning without
    // waiting for the timer. The fixture's kite pointer is dead from here on.
    h.RunFrames(2, kStep);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(zona->layangan);
}

TEST_F(ZonaKedipVisualizerTest, ResolutionBelowOneIsRefused) {
    // Zero and a negative count are both replaced by the default with a warning, and the outline
    // then has the default number of points.
    for (int bad : {0, -4}) {
        SCOPED_TRACE(bad);
        LogCapture log;
        Build(bad);
        EXPECT_EQ(zona->resolution, ZonaKedipVisualizer::kDefaultResolution);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "resolution"));
        Leave();
        EXPECT_EQ(Line().positionCount(), ZonaKedipVisualizer::kDefaultResolution + 3);
    }
}

TEST_F(ZonaKedipVisualizerTest, KiteFlyingAboveItsLimitRaisesTheWarning) {
    Build();
    // Here the kite's own zone check runs and raises the flag, where the other tests write it. The
    // intro has to be over first.
    LayanganController::isPaused = false;
    rig.FinishIntros();
    ASSERT_FALSE(kite->isIntro);
    h.RunFrames(2, kStep);
    EXPECT_TRUE(Hidden());
    kite->maxVerticalAngle = 1.0f;  // the kite flies far higher than that
    h.RunFrames(2, kStep);
    EXPECT_TRUE(kite->isOutOfBounds);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->text, "Out of zone! Taking damage");
}

// --- Line width --------------------------------------------------------------------

class LineRendererScalerTest : public ::testing::Test {
protected:
    SceneHarness h;
    MatchRig rig{h};
};

// The width is the distance from the camera times the width per metre: 10 * 0.02 = 0.2 and 40 *
// 0.005 = 0.2. At distance 0 it is 0.
TEST_F(LineRendererScalerTest, WidthGrowsWithTheCameraDistanceAlongTheWholeLine) {
    LineRenderer* line = nullptr;
    LineRendererScaler* scaler = nullptr;
    h.Build([&] {
        Object& o = h.Create("String");
        line = &o.AddComponent<LineRenderer>();
        // A taper left in place would make the far end narrower than the near one, so the scaler
        // has to override it for all three points to match.
        line->widthCurve = Curve::Line(0.0f, 1.0f, 1.0f, 0.2f);  // tapered before
        scaler = &o.AddComponent<LineRendererScaler>();
        scaler->lineRenderer = line;
        scaler->cam = rig.camera;
    });
    line->SetPositionCount(3);
    const Vec3 eye = rig.camera->transform().position();
    const struct {
        float distance, perMetre;
    } cases[] = {{10.0f, 0.02f}, {250.0f, 0.02f}, {40.0f, 0.005f}, {0.0f, 0.02f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        scaler->widthAtDistance = c.perMetre;
        // The vector (0, 0.6, 0.8) has length 1, so the line sits exactly the case's distance from
        // the camera.
        line->transform().SetPosition(eye + Vec3(0.0f, 0.6f, 0.8f) * c.distance);
        h.RunFrame();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(line->WidthAt(i), c.distance * c.perMetre, 1e-4f);
    }
}

TEST_F(LineRendererScalerTest, MissingCameraFallsBackToTheMainCamera) {
    LogCapture log;
    LineRenderer* line = nullptr;
    h.Build([&] {
        Object& o = h.Create("String");
        // The offset (30, 0, 40) is 50 long, so the expected width of 1.0 also pins the default of
        // 0.02 per metre.
        o.transform().SetPosition(rig.camera->transform().position() + Vec3(30.0f, 0.0f, 40.0f));
        line = &o.AddComponent<LineRenderer>();
        // The line renderer is not assigned either, so the scaler has to find the one on its own
        // object.
        o.AddComponent<LineRendererScaler>();  // neither reference set
    });
    h.RunFrame();
    EXPECT_NEAR(line->widthMultiplier, 1.0f, 1e-4f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "main camera used"));
}

// --- Texture switch ---------------------------------------------------------------

class TextureSwitcher3DTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Get().Reset(); }
    void TearDown() override { Input::Get().Reset(); }

    // Sets the start index before the first frame, so an index outside the list is corrected at
    // start-up. Textures are appended to the fixture's list, so a test that builds again must
    // clear it first.
    TextureSwitcher3D& Build(int textureCount, int startIndex = 0) {
        for (int i = 0; i < textureCount; ++i) {
            textures.push_back(Texture::Solid("T" + std::to_string(i), 2, 2, Vec4(1.0f)));
        }
        h.Build([&] {
            Object& o = h.Create("Layangan");
            shared = Material::Make("Skin");
            body = &o.AddComponent<MeshRenderer>(Mesh::Quad(), shared);
            switcher = &o.AddComponent<TextureSwitcher3D>();
            switcher->targetRenderer = body;
            switcher->textures = textures;
            switcher->currentIndex = startIndex;
        });
        h.RunFrame();
        return *switcher;
    }
    // A full key stroke over two frames, down and then up. Without the release, the next call
    // would find the key still held and not count as a new press.
    void PressN() {
        Input::Get().BeginFrame();
        Input::Get().KeyPress("n");
        h.RunFrame();
        Input::Get().BeginFrame();
        Input::Get().KeyRelease("n");
        h.RunFrame();
    }
    // Finds the texture by pointer, since all of them look alike. Returns -1 when the material
    // shows none of the list.
    int Shown() const {
        for (size_t i = 0; i < textures.size(); ++i) {
            if (body->sharedMaterial()->mainTexture == textures[i]) return static_cast<int>(i);
        }
        return -1;
    }

    SceneHarness h;
    std::vector<std::shared_ptr<Texture>> textures;
    std::shared_ptr<Material> shared;
    MeshRenderer* body = nullptr;
    TextureSwitcher3D* switcher = nullptr;
};

TEST_F(TextureSwitcher3DTest, EachPressOfNShowsTheNextTextureRoundAndRound) {
    Build(3);
    EXPECT_EQ(Shown(), 0);
    for (int expected : {1, 2, 0, 1}) {
        PressN();
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(switcher->currentIndex, expected);
    }
    // The switch must work on the renderer's own copy of the material, or every object sharing the
    // skin would change with it.
    EXPECT_EQ(shared->mainTexture, nullptr);  // the shared material is untouched
}

TEST_F(TextureSwitcher3DTest, HoldingNSwitchesOnce) {
    Build(3);
    Input::Get().BeginFrame();
    Input::Get().KeyPress("n");
    h.RunFrame();
    // A new input frame without a release keeps the key held for five more frames, and the index
    // must still be 1.
    Input::Get().BeginFrame();  // still held
    h.RunFrames(5);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(TextureSwitcher3DTest, EmptyListIgnoresTheKey) {
    Build(0);
    PressN();
    // An empty list has no length to wrap around, so the index stays 0 and no private material is
    // made.
    EXPECT_EQ(switcher->currentIndex, 0);
    EXPECT_FALSE(body->hasOwnMaterial());
}

TEST_F(TextureSwitcher3DTest, IndexOutsideTheListWrapsIntoIt) {
    const struct {
        int start, shownAtStart, afterPress;
    } cases[] = {{-1, 2, 0}, {-4, 2, 0}, {5, 2, 0}, {7, 1, 2}, {-3, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        LogCapture log;
        // Without this the second pass would hold six textures, and the range would be 0..5.
        textures.clear();
        Build(3, c.start);
        EXPECT_EQ(Shown(), c.shownAtStart);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "out of 0..2"));
        PressN();
        EXPECT_EQ(Shown(), c.afterPress);
    }
}

TEST_F(TextureSwitcher3DTest, SetTextureWithoutATargetChangesNothing) {
    Build(2);
    LogCapture log;
    switcher->targetRenderer = nullptr;
    switcher->SetTexture(1);
    switcher->NextTexture();
    // The index must not move when nothing can be shown, or it would no longer match the texture
    // on the body.
    EXPECT_EQ(switcher->currentIndex, 0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no target"));
}

}  // namespace
}  // namespace engine::test
