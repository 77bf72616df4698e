/*
 * Checks the cut string and the kite's tail, two chains of points that follow a kite and move on
 * with each frame. Objects are created and wired together inside Build, then frames are stepped
 * with a chosen time step and the points are read back from the component. The rope is tested for
 * its starting layout, ground contact and length under motion, the tail for its spacing and lag.
 */
#include "game/LayanganPlayer/BenangPutus.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/LayanganPlayer/EkorLayanganKaku.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::BenangPutus;
using game::EkorLayanganKaku;

class BenangPutusTest : public ::testing::Test {
protected:
    SceneHarness h;
    MatchRig rig{h};  // for the main camera
};

TEST_F(BenangPutusTest, StartHangsTheChainStraightUpFromAFreeEndBelowThePin) {
    BenangPutus* rope = nullptr;
    Object* pin = nullptr;
    Object* loose = nullptr;
    h.Build([&] {
        pin = &h.Create("Kite");
        pin->transform().SetPosition({0, 10, 0});
        loose = &h.Create("PosisiPutus");
        loose->transform().SetPosition({3, 4, 0});
        rope = &h.Create("KiteToTangleRenderer").AddComponent<BenangPutus>();
        rope->titikAwal = pin;
        rope->titikPutus = loose;
        rope->jumlahSegmen = 5;
    });
    ASSERT_TRUE(rope->lr);  // brings its own line
    h.RunFrame(0.0);  // start only: no time passes
    ASSERT_EQ(rope->segmenPos.size(), 5u);
    // The position (3, 4, 0) given above is discarded: the free end goes one unit under the pin,
    // 10 - 1 = 9. Five points 0.2 apart from there put index 4 at 9.8, one step short of the pin.
    EXPECT_NEAR(Distance(loose->transform().position(), Vec3(0, 9, 0)), 0.0f, 1e-4f);
    // Drawn as laid out; the pin then takes the last point to the kite.
    EXPECT_NEAR(Distance(rope->lr->GetPosition(4), Vec3(0, 9.8f, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(Distance(rope->segmenPos[4], Vec3(0, 10, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(rope->lr->positionCount(), 5);
}

TEST_F(BenangPutusTest, FreeEndBelowTheGroundIsHeldAtZero) {
    BenangPutus* rope = nullptr;
    Object* loose = nullptr;
    h.Build([&] {
        Object& pin = h.Create("Kite");
        // One unit below this pin is -0.5, so the free end would hang under the ground if nothing
        // held it.
        pin.transform().SetPosition({0, 0.5f, 0});
        loose = &h.Create("PosisiPutus");
        rope = &h.Create("Rope").AddComponent<BenangPutus>();
        rope->titikAwal = &pin;
        rope->titikPutus = loose;
    });
    h.RunSeconds(2.0);
    EXPECT_GE(loose->transform().position().y, 0.0f);
    // The speed must be cleared along with the height; otherwise gravity would keep adding to it
    // while the end rests on the ground.
    EXPECT_EQ(rope->titikPutusVelocity.y, 0.0f);
}

TEST_F(BenangPutusTest, RopeHangsNearItsRestLengthUnderGravity) {
    BenangPutus* rope = nullptr;
    Object* pin = nullptr;
    h.Build([&] {
        pin = &h.Create("Kite");
        pin->transform().SetPosition({0, 20, 0});
        Object& loose = h.Create("PosisiPutus");
        rope = &h.Create("Rope").AddComponent<BenangPutus>();
        rope->titikAwal = pin;
        rope->titikPutus = &loose;
        // As a string cuts it: five points, stiff links, a soft pull on the free end.
        rope->jumlahSegmen = 5;
        rope->stiffness = 100.0f;
        rope->putusStiffness = 50.0f;
    });
    // Ten seconds at 60 frames per second. The pin sinks from 20 to about 14 while swinging 2
    // units to each side, so the ground plays no part.
    for (int frame = 0; frame < 600; ++frame) {
        // The kite drifts while it falls; the rope must follow without coming apart.
        pin->transform().SetPosition({std::sin(frame * 0.02f) * 2.0f, 20.0f - frame * 0.01f, 0});
        h.RunFrame(1.0 / 60.0);
        float length = 0.0f;
        for (size_t i = 1; i < rope->segmenPos.size(); ++i) {
            float d = Distance(rope->segmenPos[i], rope->segmenPos[i - 1]);
            ASSERT_TRUE(std::isfinite(d)) << "frame " << frame;
            length += d;
        }
        // The first two seconds are left for settling: until then links need only be finite.
        // Afterwards the summed length must stay in a band around the one-unit drop, neither
        // collapsing nor stretching away.
        if (frame > 120) {
            EXPECT_GT(length, 0.4f) << "frame " << frame;
            EXPECT_LT(length, 3.0f) << "frame " << frame;
        }
    }
}

TEST_F(BenangPutusTest, TailKeepsItsSpacingWhileItsKiteMoves) {
    Object* kite = nullptr;
    EkorLayanganKaku* tail = nullptr;
    h.Build([&] {
        kite = &h.Create("Kite");
        kite->transform().SetPosition({0, 20, 0});
        tail = &h.Create("Tail").AddComponent<EkorLayanganKaku>();
        tail->layangan = kite;
    });
    for (int i = 0; i < 240; ++i) {
        // This is 3 units per second along x, 12 units in all, which gives the tail a clear
        // direction to trail in.
        kite->transform().SetPosition(kite->transform().position() + Vec3(0.05f, 0, 0));
        h.RunFrame(1.0 / 60.0);
    }
    ASSERT_EQ(tail->segments.size(), 20u);
    float length = 0.0f;
    for (size_t i = 1; i < tail->segments.size(); ++i) {
        float d = Distance(tail->segments[i], tail->segments[i - 1]);
        EXPECT_NEAR(d, 0.3f, 1e-4f);
        length += d;
    }
    // Twenty points have 19 gaps, and 19 × 0.3 = 5.7.
    EXPECT_NEAR(length, 5.7f, 1e-3f);
    EXPECT_LT(tail->segments.back().x, kite->transform().position().x);  // trails behind
    EXPECT_LT(tail->segments.back().y, 20.0f);                           // and sags
}

}  // namespace
}  // namespace engine::test
