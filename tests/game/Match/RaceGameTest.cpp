/*
 * Runs the point-collecting match in a small scene built by hand and reads the outcome from the
 * counter, the labels and the finish panel. Build creates the game with the corners of the box in
 * which points appear, activates it and runs one frame, after which the first point is up unless
 * none are to be reached. Reach then carries the kite to whichever point is live. The menu's
 * static settings outlast a scene, so they are cleared around each test.
 */
#include "game/Match/RaceGame.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Collider.h"
#include "game/Match/TitikPoinGame.h"
#include "game/Menu/SimpleMapMenu.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::RaceGame;
using game::SimpleMapMenu;
using game::TitikPoinGame;

// A target point like the match's: a trigger box and a distance label.
Template PointTemplate() {
    return Template{"TitikPoin", [](Object& root) {
        auto& c = root.AddComponent<Collider>();
        Collider::MakeBox(c, Vec3(4.0f), true);
        auto& p = root.AddComponent<TitikPoinGame>();
        p.textDistance = &root.scene().CreateObject("Distance", &root.transform()).AddComponent<Label>();
    }};
}

class RaceGameTest : public ::testing::Test {
protected:
    // TargetTitikStory is static and would carry a story's count into the next test, so the
    // settings are reset before and after. The fixed seed makes the random positions repeat from
    // run to run.
    void SetUp() override {
        SimpleMapMenu::ResetConfiguration();
        Random::Seed(5);
    }
    void TearDown() override { SimpleMapMenu::ResetConfiguration(); }

    RaceGame& Build(Vec3 lo, Vec3 hi, int total = 10) {
        h.Build([&] {
            Object& root = h.Create("TitikGamePlay");
            // The object stays inactive while its fields are filled, so that it first becomes
            // active with the template, corners and labels all in place.
            root.SetActive(false);
            game = &root.AddComponent<RaceGame>();
            game->titikPrefab = PointTemplate();
            game->batasMinimum = lo;
            game->batasMaksimum = hi;
            game->totalTitikMuncul = total;
            game->textScore = &h.Create("Score").AddComponent<Label>();
            game->textMisi = &h.Create("Misi").AddComponent<Label>();
            panel = &h.Create("LevelSelesai");
            game->uiSelesaiPanel = panel;
            kite = &h.Create("Layangan");
            kite->SetTag("Player");
            Collider::MakeBox(kite->AddComponent<Collider>(), Vec3(1.0f));
            // Parks the kite well below the boxes used here, whose lowest height is 1.8, so that
            // nothing is reached until a test moves it.
            kite->transform().SetPosition({0, -100, 0});
        });
        game->object().SetActive(true);
        h.RunFrame();
        return *game;
    }
    // Flies the kite into the live point and back out.
    void Reach() {
        // Looked up afresh on each call, because a reached point is gone and another takes its
        // place. A failed ASSERT leaves this helper only; the calling test goes on.
        TitikPoinGame* point = h.scene().FindFirst<TitikPoinGame>();
        ASSERT_NE(point, nullptr);
        kite->transform().SetPosition(point->transform().position());
        h.RunFrames(2);
        kite->transform().SetPosition({0, -100, 0});
        h.RunFrames(2);
    }

    SceneHarness h;
    RaceGame* game = nullptr;
    Object* panel = nullptr;
    Object* kite = nullptr;
};

TEST_F(RaceGameTest, StoryCountReplacesTheAuthoredOne) {
    SimpleMapMenu::TargetTitikStory = 3;
    // The total is left at Build's 10, so a 3 in the texts can only have come from
    // TargetTitikStory.
    RaceGame& g = Build({0, 30, 20}, {10, 40, 60});
    EXPECT_EQ(g.textMisi->text, "Sky Navigation: Reach all 3 target points");
    EXPECT_EQ(g.textScore->text, "target points : 0 / 3");
    EXPECT_FALSE(panel->activeSelf());
    // Three points are wanted, but they come up one at a time.
    EXPECT_EQ(h.scene().FindAll<TitikPoinGame>().size(), 1u);
}

TEST_F(RaceGameTest, ReachingEveryPointCompletesTheLevel) {
    SimpleMapMenu::TargetTitikStory = 3;
    // A wide box, so that no point comes up where the kite still is.
    RaceGame& g = Build({-200, 30, 20}, {200, 90, 260});
    LogCapture log;
    for (int i = 0; i < 3; ++i) Reach();
    EXPECT_EQ(g.titikSekarang, 3);
    EXPECT_EQ(g.textScore->text, "target points : 3 / 3");
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(log.Contains("Permainan Selesai! Semua titik acak sudah berhasil diambil."));
    EXPECT_EQ(h.scene().FindFirst<TitikPoinGame>(), nullptr);
}

TEST_F(RaceGameTest, OnlyThePlayersKiteCountsForAPoint) {
    RaceGame& g = Build({0, 30, 30}, {0, 30, 30});
    TitikPoinGame* point = h.scene().FindFirst<TitikPoinGame>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->transform().position(), Vec3(0, 30, 30));  // equal corners: that corner
    h.Build([&] {
        Object& ai = h.Create("LayanganAI");
        // Same place and same collider size as a kite that would count; the missing "Player" tag
        // is the only thing that keeps this one out.
        Collider::MakeBox(ai.AddComponent<Collider>(), Vec3(1.0f));
        ai.transform().SetPosition({0, 30, 30});
    });
    h.RunFrames(3);
    EXPECT_EQ(g.titikSekarang, 0);
    EXPECT_NE(h.scene().FindFirst<TitikPoinGame>(), nullptr);
}

TEST_F(RaceGameTest, APointCountsOnceEvenWithTwoKitesInsideIt) {
    // With five points wanted, the first one does not finish the match, so a double count would
    // show as 2.
    RaceGame& g = Build({0, 30, 30}, {0, 30, 30}, 5);
    h.Build([&] {
        Object& second = h.Create("LayanganKedua");
        second.SetTag("Player");
        Collider::MakeBox(second.AddComponent<Collider>(), Vec3(1.0f));
        second.transform().SetPosition({0, 30, 30});
    });
    kite->transform().SetPosition({0, 30, 30});
    // One frame only: with equal corners the next point comes up around the same two kites and
    // could be counted as well.
    h.RunFrame();
    EXPECT_EQ(g.titikSekarang, 1);
}

TEST_F(RaceGameTest, NoPointsToReachFinishesAtOnce) {
    RaceGame& g = Build({0, 30, 30}, {0, 30, 30}, 0);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(h.scene().FindFirst<TitikPoinGame>(), nullptr);
    EXPECT_EQ(g.titikSekarang, 0);
}

TEST_F(RaceGameTest, PointShowsItsDistanceFromTheStandingPlace) {
    Build({0, 1.8f, 40}, {0, 1.8f, 40});
    TitikPoinGame* point = h.scene().FindFirst<TitikPoinGame>();
    ASSERT_NE(point, nullptr);
    // Measured from the origin the text would read about 40.0 m, and from the parked kite over 100
    // m, so 5.0 shows that neither is the reference.
    EXPECT_EQ(point->textDistance->text, "Distance: 5.0 m");
    // Its face looks away from the flyer.
    EXPECT_GT(point->transform().forward().z, 0.99f);
}

TEST_F(RaceGameTest, MissingTemplateIsLoggedAndNoPointAppears) {
    LogCapture log;
    // Build is bypassed because it fills in titikPrefab, which has to stay empty here.
    h.Build([&] {
        Object& root = h.Create("TitikGamePlay");
        game = &root.AddComponent<RaceGame>();
    });
    h.RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefab belum dimasukkan di Inspector!"));
    EXPECT_EQ(h.scene().FindFirst<TitikPoinGame>(), nullptr);
}

}  // namespace
}  // namespace engine::test
