// The match's set-up and its two end panels.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Environment.h"
#include "engine/store/PreferenceStore.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Match/GameOverPanel.h"
#include "game/Match/LevelSelesai.h"
#include "game/Match/MapInGameLoader.h"
#include "game/Match/MatchOutcome.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/MapBuilder.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::SimpleMapMenu;

// Gives each test a default menu configuration, an empty in-memory store and an undecided match.
// All three are shared static state, so a test would otherwise inherit the choices, coins or
// result of the one before.
class MatchRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SimpleMapMenu::ResetConfiguration();
        PreferenceStore::OpenInMemory();
        game::MatchOutcome::Reset();
    }
    void TearDown() override {
        SimpleMapMenu::ResetConfiguration();
        PreferenceStore::Close();
    }
};

class MapInGameLoaderTest : public MatchRulesTest {
protected:
    SceneHarness h;
    // Builds a loader with the given number of maps and skies but runs no frame, so a test can
    // open a log capture before the loader starts. The number of skies must not exceed what
    // TimeOfDaySkies returns, as the index is not checked.
    game::MapInGameLoader* Build(int maps, int skies) {
        game::MapInGameLoader* loader = nullptr;
        h.Build([&] {
            h.Create("Environment").AddComponent<Environment>();
            loader = &h.Create("GameManager").AddComponent<game::MapInGameLoader>();
            for (int i = 0; i < maps; ++i) loader->gameplayMaps.push_back(&h.Create("Map" + std::to_string(i)));
            auto all = game::TimeOfDaySkies();
            for (int i = 0; i < skies; ++i) loader->timeSkyboxes.push_back(all[static_cast<size_t>(i)]);
            Object& points = h.Create("TitikGamePlay");
            // The points and the chat panel begin switched off, so finding them on proves that the
            // loader did it.
            points.SetActive(false);
            loader->TitikGamePlay = &points;
            Object& chat = h.Create("PanelChat");
            chat.SetActive(false);
            loader->panelChatPercakapan = &chat;
        });
        return loader;
    }
};

TEST_F(MapInGameLoaderTest, ShowsTheChosenMapOrMapZero) {
    struct Case {
        int selected;
        int shown;
    };
    // With three maps the valid choices are 0 to 2. The unset value -1, the first index past the
    // end, 3, and the distant 99 all fall back to map 0.
    const Case cases[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 0}, {99, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // Each case gets its own scene, so maps switched on or off by the previous case cannot
        // affect the result.
        SceneHarness local;
        SimpleMapMenu::SelectedMapIndex = c.selected;
        game::MapInGameLoader* loader = nullptr;
        std::vector<Object*> maps;
        local.Build([&] {
            loader = &local.Create("GameManager").AddComponent<game::MapInGameLoader>();
            for (int i = 0; i < 3; ++i) {
                maps.push_back(&local.Create("Map" + std::to_string(i)));
                loader->gameplayMaps.push_back(maps.back());
            }
        });
        local.RunFrame();
        // Checks every map, since the loader must hide the others as well as show the chosen one.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(maps[static_cast<size_t>(i)]->activeSelf(), i == c.shown) << i;
    }
}

TEST_F(MapInGameLoaderTest, SetsTheSkyOfTheTimeOfDayOrWarnsAndKeepsIt) {
    SimpleMapMenu::SelectedTimeIndex = 2;
    game::MapInGameLoader* loader = Build(1, 4);
    LogCapture log;
    h.RunFrame();
    // With four skies, index 2 is valid and selects the third one.
    EXPECT_EQ(Environment::Current()->skyMaterial, loader->timeSkyboxes[2]);
    EXPECT_TRUE(log.Contains("Skybox berhasil diubah ke waktu index: 2"));
}

TEST_F(MapInGameLoaderTest, TimeIndexPastTheSkiesWarns) {
    SimpleMapMenu::SelectedTimeIndex = 2;
    // Two skies have the indices 0 and 1, so index 2 is the first one past the end. It must give a
    // warning and leave the sky material null, as it was.
    Build(1, 2);
    LogCapture log;
    h.RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Gagal memuat Skybox: Index di luar jangkauan atau Material kosong."));
    EXPECT_EQ(Environment::Current()->skyMaterial, nullptr);
}

TEST_F(MapInGameLoaderTest, PointLevelWithADialogueSwitchesBothOn) {
    SimpleMapMenu::SelectedGameMode = game::GameplayMode::AmbilTitik;
    SimpleMapMenu::UseDialogueStory = true;
    game::MapInGameLoader* loader = Build(1, 4);
    h.RunFrame();
    EXPECT_TRUE(loader->TitikGamePlay->activeSelf());
    EXPECT_TRUE(loader->panelChatPercakapan->activeSelf());
}

class EndPanelTest : public MatchRulesTest {
protected:
    // A store without the key reads as 0 coins, which the tests that start from an empty store
    // rely on.
    int Coins() { return PreferenceStore::Instance().GetInt("PlayerCoins"); }
};

TEST_F(EndPanelTest, DefeatPaysFiftyCoinsAKillOnceWhenFirstShown) {
    struct Case {
        int kills;
        const char* killText;
        const char* coinText;
        int paid;
    };
    // Each kill pays 50, so 3 kills show +150 and raise the balance from 40 to 190. The texts are
    // compared exactly, including the missing space after "Got".
    const Case cases[] = {{0, "You Got0 Kill", "+0", 0}, {3, "You Got3 Kill", "+150", 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        game::MatchOutcome::Reset();
        // Opens a fresh store for each case, so coins paid in the previous one are not counted.
        PreferenceStore::OpenInMemory();
        PreferenceStore::Instance().SetInt("PlayerCoins", 40);
        SceneHarness local;
        game::GameOverPanel* p = nullptr;
        Label* killLabel = nullptr;
        Label* coinLabel = nullptr;
        Object* panelObject = nullptr;
        local.Build([&] {
            auto& s = local.Create("BenangPlayer").AddComponent<game::Benang>();
            s.jumlahkill = c.kills;
            panelObject = &local.Create("Panel");
            // The panel must be inactive while it is put together, so that switching it on later
            // is its first showing and its references are already set.
            panelObject->SetActive(false);
            p = &panelObject->AddComponent<game::GameOverPanel>();
            p->benangPlayer = &s;
            p->textKill = killLabel = &local.Create("Kill").AddComponent<Label>();
            p->textCoin = coinLabel = &local.Create("Coin").AddComponent<Label>();
        });
        panelObject->SetActive(true);
        local.RunFrame();
        EXPECT_EQ(killLabel->text, c.killText);
        EXPECT_EQ(coinLabel->text, c.coinText);
        EXPECT_EQ(Coins(), 40 + c.paid);
        panelObject->SetActive(false);
        // Closing and reopening the panel must not pay again.
        panelObject->SetActive(true);
        local.RunFrame();
        EXPECT_EQ(Coins(), 40 + c.paid);
    }
}

TEST_F(EndPanelTest, DefeatShowsThePortraitOfMapsZeroToTwoOnly) {
    // Map 3 has no portrait among the three, so all of them must be off. Maps 0 and 2 show exactly
    // their own.
    for (int map : {0, 2, 3}) {
        SCOPED_TRACE(map);
        SimpleMapMenu::SelectedMapIndex = map;
        SceneHarness local;
        game::GameOverPanel* p = nullptr;
        Object* panelObject = nullptr;
        std::vector<Object*> portraits;
        local.Build([&] {
            panelObject = &local.Create("Panel");
            panelObject->SetActive(false);
            p = &panelObject->AddComponent<game::GameOverPanel>();
            for (int i = 0; i < 3; ++i) {
                portraits.push_back(&local.Create("Boss" + std::to_string(i)));
                p->bosImage.push_back(portraits.back());
            }
        });
        panelObject->SetActive(true);
        local.RunFrame();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(portraits[static_cast<size_t>(i)]->activeSelf(), i == map);
    }
}

TEST_F(EndPanelTest, LevelCompleteRecordsProgressAndPays) {
    struct Case {
        int played;
        int stored;  // -1: no key yet
        int after;
        int paid;
        const char* coinText;
    };
    // Progress moves on when the level played equals the stored one: 4 with 4 stored gives 5 and
    // pays 1000. Replaying level 2 with 4 stored keeps the 4 and pays half. With no key stored,
    // progress counts as 0, so finishing level 0 stores 1.
    const Case cases[] = {{4, 4, 5, 1000, "+1000"}, {2, 4, 4, 500, "+500"},
                          {11, 11, 12, 1000, "+1000"}, {0, -1, 1, 1000, "+1000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        game::MatchOutcome::Reset();
        PreferenceStore::OpenInMemory();
        // For -1 the key is left out altogether, which tests the first run rather than a stored
        // number.
        if (c.stored >= 0) PreferenceStore::Instance().SetInt("level", c.stored);
        SimpleMapMenu::ActiveLevelIndex = c.played;
        SceneHarness local;
        Object* panelObject = nullptr;
        Label* coinLabel = nullptr;
        local.Build([&] {
            panelObject = &local.Create("Panel");
            panelObject->SetActive(false);
            auto& p = panelObject->AddComponent<game::LevelSelesai>();
            p.textCoin = coinLabel = &local.Create("Coin").AddComponent<Label>();
        });
        panelObject->SetActive(true);
        local.RunFrame();
        EXPECT_EQ(PreferenceStore::Instance().GetInt("level"), c.after);
        EXPECT_EQ(Coins(), c.paid);
        EXPECT_EQ(coinLabel->text, c.coinText);
    }
}

TEST_F(EndPanelTest, TheFirstPanelToOpenDecidesTheMatchAndTheOtherStaysShut) {
    for (bool defeatFirst : {true, false}) {
        SCOPED_TRACE(defeatFirst ? "defeat first" : "level complete first");
        // The outcome is static, so without the reset the second pass would begin with the match
        // already decided.
        game::MatchOutcome::Reset();
        PreferenceStore::OpenInMemory();
        SimpleMapMenu::ActiveLevelIndex = 0;
        SceneHarness local;
        Object* defeat = nullptr;
        Object* complete = nullptr;
        local.Build([&] {
            auto& s = local.Create("BenangPlayer").AddComponent<game::Benang>();
            s.jumlahkill = 2;
            defeat = &local.Create("GameOverPanel");
            defeat->SetActive(false);
            // The labels are left unset, so both panels must also cope without them.
            defeat->AddComponent<game::GameOverPanel>().benangPlayer = &s;
            complete = &local.Create("LevelSelesai");
            complete->SetActive(false);
            complete->AddComponent<game::LevelSelesai>();
        });
        (defeatFirst ? defeat : complete)->SetActive(true);
        // This frame lets the first panel settle the match before the second is switched on.
        local.RunFrame();
        (defeatFirst ? complete : defeat)->SetActive(true);
        local.RunFrame();
        // The late panel was switched on as well, so finding it inactive shows that it was shut
        // again.
        EXPECT_EQ(defeat->activeSelf(), defeatFirst);
        EXPECT_EQ(complete->activeSelf(), !defeatFirst);
        // One payment must arrive, not the sum of 1100: 2 kills * 50 = 100 for defeat, or 1000 for
        // completing level 0 for the first time.
        EXPECT_EQ(Coins(), defeatFirst ? 100 : 1000);
    }
}

}  // namespace
}  // namespace engine::test
