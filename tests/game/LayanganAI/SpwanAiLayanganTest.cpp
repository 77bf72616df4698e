/*
 * Drives the AI kite spawner one frame at a time and checks how many kites it keeps alive, where
 * they appear and what they wear. Its settings travel through static SimpleMapMenu fields, which
 * are written before the scene is built. Most tests use bare templates whose names tell the
 * opening batch from the refills, so counting scene objects by name is enough to follow the
 * spawner. The last test swaps in dressed templates made from the content folder.
 */
#include "game/LayanganAI/SpwanAiLayangan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "game/LayanganAI/AIWardrobe.h"
#include "game/LayanganAI/LoadSkinAi.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/KiteRig.h"
#include "game/Skin/SkinCatalogue.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::SimpleMapMenu;
using game::SpwanAiLayangan;

class SpwanAiLayanganTest : public ::testing::Test {
protected:
    // The configuration is static, so a count or level set by one test would otherwise leak into
    // the next. The fixed seed makes draws from Random repeat from run to run.
    void SetUp() override {
        SimpleMapMenu::ResetConfiguration();
        Random::Seed(11);
    }
    void TearDown() override { SimpleMapMenu::ResetConfiguration(); }

    // A spawner with bare templates: "First" at start, "Refill" afterwards.
    SpwanAiLayangan& MakeSpawner(int count, int level = 0, int templates = 3) {
        SimpleMapMenu::SelectedAICount = count;
        SimpleMapMenu::aiLevel = level;
        h.Build([&] {
            spawner = &h.Create("SpawnerAI").AddComponent<SpwanAiLayangan>();
            for (int i = 0; i < templates; ++i) {
                // An instance takes its template's name plus "(Clone)", which is what Live matches
                // on; the empty callback leaves the object bare.
                spawner->aiPrefab.push_back(Template{"First", [](Object&) {}});
                spawner->aiPrefabBaru.push_back(Template{"Refill", [](Object&) {}});
            }
        });
        return *spawner;
    }
    // Counts from the scene and not from the spawner's aiList, so the result does not rest on the
    // spawner's own bookkeeping. Without a name both batches count; with "Refill(Clone)" only
    // replacements do.
    std::vector<Object*> Live(const char* name = nullptr) {
        std::vector<Object*> out;
        for (Object* o : h.scene().AllObjects()) {
            bool spawned = o->name() == "First(Clone)" || o->name() == "Refill(Clone)";
            if (spawned && (!name || o->name() == name)) out.push_back(o);
        }
        return out;
    }
    // Runs frames until a refill appears; the seconds it took, or -1.
    double SecondsUntilRefills(size_t refills, double limit) {
        double t = 0.0;
        // Time starts at zero on every call, so the result is the wait from the call onward. A
        // frame counts as 1/120 s: a refill seen on the 240th frame gives 2.0.
        while (t < limit) {
            h.RunFrame();
            t += 1.0 / 120.0;
            if (Live("Refill(Clone)").size() >= refills) return t;
        }
        return -1.0;
    }

    SceneHarness h;
    SpwanAiLayangan* spawner = nullptr;
};

TEST_F(SpwanAiLayanganTest, TheConfiguredCountIsSpawnedInTheFirstFrame) {
    for (int count : {0, 1, 3}) {
        SCOPED_TRACE(count);
        SceneHarness fresh;
        SimpleMapMenu::SelectedAICount = count;
        SpwanAiLayangan* s = nullptr;
        LogCapture log;
        fresh.Build([&] {
            s = &fresh.Create("SpawnerAI").AddComponent<SpwanAiLayangan>();
            s->aiPrefab = {Template{"First", [](Object&) {}}};
            s->aiPrefabBaru = {Template{"Refill", [](Object&) {}}};
        });
        fresh.RunFrame();
        EXPECT_EQ(s->aiList.size(), static_cast<size_t>(count));
        EXPECT_TRUE(log.Contains(fmt::format("Memulai Spawner dengan target AI: {}", count)));
        // Twenty seconds spans several of the spawner's waits, so a spawner that added kites
        // without a removal would be caught here.
        fresh.RunSeconds(20.0);
        EXPECT_EQ(s->aiList.size(), static_cast<size_t>(count));  // nothing was removed
    }
}

TEST_F(SpwanAiLayanganTest, KitesAppearAtGroundHeightInTheFourSquares) {
    // With equally likely squares, the chance that 40 kites miss one of them is about 4 × 0.75^40,
    // or 0.00004, so finding all four is a fair demand.
    SpwanAiLayangan& s = MakeSpawner(40);
    h.RunFrame();
    std::set<std::pair<bool, bool>> squares;
    for (const Ref<Object>& kite : s.aiList) {
        Vec3 p = kite->transform().position();
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_GE(std::fabs(p.x), 20.0f);
        EXPECT_LE(std::fabs(p.x), 80.0f);
        EXPECT_GE(std::fabs(p.z), 20.0f);
        EXPECT_LE(std::fabs(p.z), 80.0f);
        // The signs of x and z name the square: (-35, 0, 60) gives {false, true}. The set keeps
        // each pair once, so its size is the number of squares used.
        squares.insert({p.x > 0.0f, p.z > 0.0f});
    }
    EXPECT_EQ(squares.size(), 4u);
}

TEST_F(SpwanAiLayanganTest, ARemovedKiteIsReplacedFromTheRefillTemplatesWithinOneWait) {
    SpwanAiLayangan& s = MakeSpawner(3, 1);
    h.RunFrame();
    Destroy(s.aiList[0].Get());
    double took = SecondsUntilRefills(1, 9.0);
    EXPECT_GT(took, 0.0);
    // The removal falls inside a wait already running, so the delay is at most one whole wait. The
    // search limit of 9 s lies above this bound, so a slightly late refill is reported with its
    // time and not as -1.
    EXPECT_LE(took, 8.0 + 1e-3);
    EXPECT_EQ(Live().size(), 3u);
}

TEST_F(SpwanAiLayanganTest, TwoRemovalsInOneWaitAreRefilledOnePerCheck) {
    SpwanAiLayangan& s = MakeSpawner(3);
    h.RunFrame();
    Destroy(s.aiList[0].Get());
    Destroy(s.aiList[1].Get());
    double first = SecondsUntilRefills(1, 9.0);
    ASSERT_GT(first, 0.0);
    EXPECT_EQ(Live("Refill(Clone)").size(), 1u);
    // Measured from the first refill. A spawner that replaced the second kite on the very next
    // frame would return about 0.008 here and fail the check below.
    double second = SecondsUntilRefills(2, 9.0);
    EXPECT_GE(second, 2.0 - 1e-3);  // a whole wait later
    EXPECT_EQ(Live().size(), 3u);
}

TEST_F(SpwanAiLayanganTest, LiveKitesNeverOutnumberTheCountAndTheSpawnerRemovesNone) {
    MakeSpawner(4);
    h.RunFrame();
    int removed = 0;
    for (int frame = 0; frame < 120 * 90; ++frame) {
        // Removes a kite about every 4.2 s over 90 s, on frames 0, 500, 1000 and so on, while the
        // limit is checked on every frame.
        if (frame % 500 == 0 && !Live().empty()) {
            Destroy(Live().front());
            ++removed;
        }
        h.RunFrame();
        ASSERT_LE(Live().size(), 4u) << "frame " << frame;
    }
    EXPECT_GT(removed, 10);
    // Kites come back one per wait, so four missing ones need four waits; 40 s is enough for waits
    // of up to 10 s.
    h.RunSeconds(40.0);
    EXPECT_EQ(Live().size(), 4u);  // refilled back to the count
}

TEST_F(SpwanAiLayanganTest, ALevelWithoutATemplateIsLoggedOnceAndSpawnsNothing) {
    LogCapture log;
    // Three templates cover levels 0 to 2, so level 5 lies past the end of both lists. The run
    // lasts several waits, which shows that the message is not repeated at each one.
    MakeSpawner(3, 5, 3);
    h.RunSeconds(20.0);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(log.Count("has no template for AI level 5"), 1);
}

TEST_F(SpwanAiLayanganTest, EveryLevelSpawnsDressedOpponentsFromTheCatalogue) {
    PreferenceStore::OpenInMemory();
    const std::filesystem::path content = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";
    auto catalogue = game::SkinCatalogue::Shared(content);
    const game::AIWardrobe wardrobe = game::AIWardrobe::Load(content / "tuning" / "aiskins.json");
    game::KiteTuningData tuning = game::KiteTuningData::Defaults();
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        SceneHarness fresh;
        SimpleMapMenu::SelectedAICount = 6;
        SimpleMapMenu::aiLevel = level;
        SpwanAiLayangan* s = nullptr;
        fresh.Build([&] {
            // Each level's templates wearing that level's gear, as the match makes them.
            s = &fresh.Create("SpawnerAI").AddComponent<SpwanAiLayangan>();
            // The position in both lists is the level, so the templates must be pushed in AILevels
            // order.
            for (size_t i = 0; i < game::AILevels().size(); ++i) {
                auto dressed = wardrobe.Dress(catalogue, static_cast<int>(i));
                s->aiPrefab.push_back(
                    game::SkinnedAIKiteTemplate(tuning, game::AILevels()[i], dressed, false));
                s->aiPrefabBaru.push_back(
                    game::SkinnedAIKiteTemplate(tuning, game::AILevels()[i], dressed, true));
            }
        });
        fresh.RunFrame();
        ASSERT_EQ(s->aiList.size(), 6u);
        std::set<const Texture*> worn;
        for (const Ref<Object>& root : s->aiList) {
            EXPECT_EQ(root->name(), "LayanganAI(Clone)");
            auto* loader = root->GetComponentInChildren<game::LoadSkinAi>(true);
            ASSERT_NE(loader, nullptr);
            EXPECT_TRUE(loader->randomBenang.has_value());
            auto* movement = root->GetComponentInChildren<game::LayanganAIMovement>(true);
            worn.insert(movement->layanganRenderer->sharedMaterial()->mainTexture.get());
            // Its own start health, which regeneration then raises toward the skin's.
            EXPECT_NEAR(movement->currentHealth, game::AILevels()[static_cast<size_t>(level)].startHealth, 1.0f);
        }
        // Textures are compared by pointer, so kites sharing a skin count once; six kites may
        // repeat skins but must not all match.
        EXPECT_GE(worn.size(), 2u);  // differently dressed
    }
}

}  // namespace
}  // namespace engine::test
