/*
 * Checks what starting a practice flight from the story screen writes into the static match
 * settings, and what it leaves alone. OpenPractice walks the real route of button presses to the
 * list, and the tests then start a flight with its button or by calling MainkanLevel with an
 * index. An accepted start writes the settings at once, shows the loading panel and switches to
 * scene 1 no sooner than 3 s later. Because the settings are static, the tests can read them
 * directly, without waiting for the match.
 */
#include "game/Menu/StoryModeMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Menu/LevelScrollSnap.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::GameplayMode;
using game::LevelScrollSnap;
using game::Menu;
using game::SimpleMapMenu;
using game::StoryModeMenu;

// The practice list of the real story screen.
class StoryModeMenuTest : public MenuFixture {
protected:
    // Opens the list as a player would, so that the menu's own start code has run before a test
    // changes the settings.
    void OpenPractice() {
        LoadMenu();
        Click("ButtonStory");
        Object& story = Panel(Menu::kStoryPanel);
        ASSERT_TRUE(story.activeSelf());
        Frame(60);
        Click(story, "ButtonPractice");
        practice = story.GetComponentInChildren<StoryModeMenu>();
        ASSERT_NE(practice, nullptr);
        ASSERT_TRUE(practice->object().activeInHierarchy());
        loading = practice->loadingScreenPanel.Get();  // hidden, so not found by name
        ASSERT_NE(loading, nullptr);
        ASSERT_FALSE(loading->activeSelf());
    }
    StoryModeMenu* practice = nullptr;
    Object* loading = nullptr;
};

TEST_F(StoryModeMenuTest, AFlightWritesOnlyItsFourSettingsAndLoadsTheMatch) {
    OpenPractice();
    // What earlier launchers left behind (the flags are read only when the menu starts).
    SimpleMapMenu::SelectedGameMode = GameplayMode::AmbilTitik;
    SimpleMapMenu::TargetTitikStory = 12;
    SimpleMapMenu::bosLevel = 2;
    SimpleMapMenu::aiLevel = 2;
    SimpleMapMenu::TargetKillStory = 3;
    SimpleMapMenu::IsTutorialStory = true;
    SimpleMapMenu::ActiveLevelIndex = 7;
    SimpleMapMenu::UseDialogueStory = true;
    SimpleMapMenu::DialogueIndexStory = 4;
    SimpleMapMenu::isCostum = true;
    // These two flags are set opposite to each other, so an overwrite of either by the start shows
    // up below.
    Menu::isStoryGame = false;
    Menu::isCostumGame = true;
    // Guards the access to index 3 on the next line; the buttons count from 1, so ButtonPractice4
    // starts daftarLevel[3].
    ASSERT_GE(practice->daftarLevel.size(), 4u);
    const StoryModeMenu::DataLevel level = practice->daftarLevel[3];

    LogCapture log;
    Click(practice->object(), "ButtonPractice4");
    // Taken after the click, so the 3 s measured at the end do not include the frames the click
    // itself used.
    const double pressed = Now();
    EXPECT_TRUE(log.Contains(fmt::format("Memulai {}: Map={}, AI={}, Agresif={}", level.namaLevel, level.mapIndex,
                                         level.jumlahAI, level.aiAgresif ? "True" : "False")));
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, level.mapIndex);
    EXPECT_EQ(SimpleMapMenu::SelectedTimeIndex, level.timeIndex);
    EXPECT_EQ(SimpleMapMenu::SelectedAICount, level.jumlahAI);
    EXPECT_EQ(SimpleMapMenu::isTarung, level.aiAgresif);
    EXPECT_FALSE(SimpleMapMenu::isCostum);
    EXPECT_TRUE(loading->activeSelf());
    // Everything else is kept.
    EXPECT_EQ(SimpleMapMenu::SelectedGameMode, GameplayMode::AmbilTitik);
    EXPECT_EQ(SimpleMapMenu::TargetTitikStory, 12);
    EXPECT_EQ(SimpleMapMenu::bosLevel, 2);
    EXPECT_EQ(SimpleMapMenu::aiLevel, 2);
    EXPECT_EQ(SimpleMapMenu::TargetKillStory, 3);
    EXPECT_TRUE(SimpleMapMenu::IsTutorialStory);
    EXPECT_EQ(SimpleMapMenu::ActiveLevelIndex, 7);
    EXPECT_TRUE(SimpleMapMenu::UseDialogueStory);
    EXPECT_EQ(SimpleMapMenu::DialogueIndexStory, 4);
    EXPECT_FALSE(Menu::isStoryGame);
    EXPECT_TRUE(Menu::isCostumGame);

    practice->MainkanLevel(0);  // a second start while loading is refused
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already loading"));
    // The refusal has to come before any setting is written, or the match being loaded would get
    // the map of another level.
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, level.mapIndex);

    ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }, 1200));
    // The small allowance covers rounding in the summed frame times. The limit of 1200 frames
    // above is 10 s at 1/120 s a frame.
    EXPECT_GE(Now() - pressed, 3.0 - 1e-6);
}

TEST_F(StoryModeMenuTest, RightAfterStartAFlightIsAPlainKiteFight) {
    OpenPractice();
    // Nothing is set beforehand here, so these are the values a flight inherits when the menu has
    // just started.
    practice->MainkanLevel(1);
    EXPECT_EQ(SimpleMapMenu::SelectedGameMode, GameplayMode::KiteFight);
    EXPECT_EQ(SimpleMapMenu::bosLevel, 0);
    EXPECT_EQ(SimpleMapMenu::aiLevel, 0);
    EXPECT_EQ(SimpleMapMenu::TargetKillStory, 0);
    EXPECT_FALSE(SimpleMapMenu::UseDialogueStory);
    EXPECT_FALSE(SimpleMapMenu::IsTutorialStory);
    EXPECT_FALSE(Menu::isStoryGame);
    EXPECT_FALSE(Menu::isCostumGame);
}

TEST_F(StoryModeMenuTest, AnIndexOutsideTheListIsLoggedAndStartsNothing) {
    OpenPractice();
    const int size = static_cast<int>(practice->daftarLevel.size());
    // The two nearest indices outside the list: one before the first entry and one past the last.
    for (int index : {-1, size}) {
        SCOPED_TRACE(index);
        LogCapture log;
        practice->MainkanLevel(index);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Level dengan index " + std::to_string(index) +
                                                      " belum di-setting di Inspector!"));
        EXPECT_FALSE(practice->currentLoad());
    }
    // The map is still unchosen, which shows that the index is checked before the settings are
    // touched.
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, -1);
    EXPECT_FALSE(loading->activeSelf());
}

TEST_F(StoryModeMenuTest, CloseLeavesTheStoryScreenOpen) {
    OpenPractice();
    Object* overlay = Find("StoryPractice");
    ASSERT_NE(overlay, nullptr);
    Click(practice->object(), "ButtonClose");
    // Only the overlay closes; the story panel under it stays active and no load has begun.
    EXPECT_FALSE(overlay->activeSelf());
    EXPECT_TRUE(Panel(Menu::kStoryPanel).activeSelf());
    EXPECT_FALSE(practice->currentLoad());
}

}  // namespace
}  // namespace engine::test
