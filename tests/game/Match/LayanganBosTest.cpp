/*
 * Loads the real match scene at a chosen boss level and checks which boss appears, how its shield
 * falls at the kill target, when the level completes and that the opening flight stays untangled.
 * Load writes the static menu configuration before it loads the scene, then looks up the boss
 * controller and the player's string. The tests drive the match by writing kills or health
 * straight into those objects and running frames. TearDown clears the static configuration and
 * closes the store, which would otherwise outlive the scene.
 */
#include "game/Match/LayanganBos.h"

#include <gtest/gtest.h>

#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/Dialog/ChatDisplayManager.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganAI/LoadSkinAi.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::Benang;
using game::LayanganBos;
using game::SimpleMapMenu;

// The real match scene of a boss level.
class LayanganBosTest : public ::testing::Test {
protected:
    void Load(int bosLevel, bool withDialogue = false) {
        SimpleMapMenu::ResetConfiguration();
        SimpleMapMenu::bosLevel = bosLevel;
        SimpleMapMenu::TargetKillStory = 3;
        SimpleMapMenu::UseDialogueStory = withDialogue;
        PreferenceStore::OpenInMemory();
        Input::Get().Reset();
        game::RegisterGameScenes(h.world(), std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
        h.world().LoadScene(1);
        h.RunFrames(2);
        boss = h.scene().FindFirst<LayanganBos>();
        // Opponents have strings in the live list too, so the flag picks out the player's.
        for (Benang* b : Benang::Live()) {
            if (b->isPlayer) player = b;
        }
    }
    void TearDown() override {
        SimpleMapMenu::ResetConfiguration();
        PreferenceStore::Close();
    }
    SceneHarness h;
    LayanganBos* boss = nullptr;
    Benang* player = nullptr;
};

TEST_F(LayanganBosTest, NoBossLevelKeepsEveryBossAway) {
    Load(0);
    EXPECT_EQ(boss, nullptr);
    // The lookup by name covers the boss objects themselves, not just the missing controller.
    for (const char* name : {"Bos1", "Bos2", "Bos3"}) EXPECT_EQ(h.scene().FindObject(name), nullptr);
}

TEST_F(LayanganBosTest, TheLevelsBossGrowsAndItsShieldBreaksAtTheThirdKill) {
    Load(2);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->object().name(), "Bos2");
    EXPECT_EQ(boss->transform().localScale(), Vec3(4.0f));
    ASSERT_NE(player, nullptr);
    // One and two kills are below the target of 3 set in Load, so the shield and the shielded
    // attack of 100 must hold.
    for (int kills : {1, 2}) {
        player->jumlahkill = kills;
        h.RunFrame();
        EXPECT_TRUE(boss->BosShield->activeSelf());
        EXPECT_FLOAT_EQ(boss->benangBos->defaultAttact, 100.0f);
    }
    player->jumlahkill = 3;
    h.RunFrame();
    EXPECT_FALSE(boss->BosShield->activeSelf());
    // Once the shield is gone the attack falls from 100 to the sharpness rolled for the skin. The
    // optional is asserted first because reading an empty one is undefined.
    ASSERT_TRUE(boss->skinData->randomBenang.has_value());
    EXPECT_FLOAT_EQ(boss->benangBos->defaultAttact, boss->skinData->randomBenang->sharpness);
    EXPECT_EQ(boss->textMisi->text, "Shield broken! Attack the boss!");
    EXPECT_FALSE(boss->panelKill->activeSelf());
    EXPECT_FALSE(boss->panelSukses->activeSelf());
}

TEST_F(LayanganBosTest, ABossCutWhileShieldedCompletesTheLevelAtTheThirdKill) {
    Load(1);
    ASSERT_NE(boss, nullptr);
    // The controller destroys itself during this test, so the raw boss pointer must not be used
    // after that. The Ref reports the loss, and the panel is fetched now because it cannot be
    // reached through boss later.
    Ref<LayanganBos> controller = boss;
    Ref<Object> panel = boss->panelSukses;
    boss->layanganBos->SetHealth(0.0f);
    h.RunFrames(2);
    EXPECT_TRUE(controller);
    EXPECT_FALSE(panel->activeSelf());
    player->jumlahkill = 3;
    h.RunFrame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(controller);  // done: the controller removes itself
}

TEST_F(LayanganBosTest, EveryBossStartsClearOfThePlayersString) {
    // A shielded boss's string takes 88 to 98 health a tick: a boss flying
    // on the player's own line would cut the kite as soon as its intro ends.
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        Load(level, true);
        ASSERT_NE(boss, nullptr);
        ASSERT_NE(player, nullptr);
        // The boss is up in the sky by the end of the opening chat.
        h.RunFrames(600);
        auto* chat = h.scene().FindFirst<game::ChatDisplayManager>();
        ASSERT_NE(chat, nullptr);
        chat->EndAllStories();
        bool tangled = false;
        // Stops at the first tangle, so a later release cannot hide it.
        for (int frame = 0; frame < 480 && !tangled; ++frame) {  // the intro and 2.5 s more
            h.RunFrame();
            tangled = boss->benangBos->isTangled;
        }
        EXPECT_FALSE(tangled);
        h.world().LoadScene(0);
        h.RunFrames(2);
    }
}

}  // namespace
}  // namespace engine::test
