/*
 * Checks the custom-match screen, where map buttons and dropdowns write static match settings and
 * Play turns them into a match loaded behind a panel. Those statics outlive the scene and are
 * shared with the story mode, so tests fill them with foreign values to see which are replaced and
 * which survive. Starting the screen rewrites the map, time, opponent count and fight choices. A
 * test that needs its own value for one of these has to set it after OpenScreen.
 */
#include "game/Menu/SimpleMapMenu.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::GameplayMode;
using game::Menu;
using game::SimpleMapMenu;

class SimpleMapMenuTest : public MenuFixture {
protected:
    // The menu with the custom-match screen open, as after a custom match.
    void OpenScreen() {
        // With this flag the menu opens the custom screen as its first panel, so the component is
        // active and has started by the time it is looked up.
        Menu::isCostumGame = true;
        LoadMenu();
        screen = h.scene().FindFirst<SimpleMapMenu>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->object().activeInHierarchy());
    }
    // Walks over all maps, so a highlight left on from the previous choice fails as well as a
    // missing one.
    void ExpectHighlight(int chosen) {
        for (size_t i = 0; i < screen->mapButtons.size(); ++i) {
            EXPECT_EQ(screen->mapButtons[i].activeImage->activeSelf(), static_cast<int>(i) == chosen) << i;
        }
    }
    SimpleMapMenu* screen = nullptr;
};

TEST_F(SimpleMapMenuTest, EachStartChoosesMapZeroAndReReadsTheDropdowns) {
    // Each seeded value differs from what is expected after the start, so one that the screen
    // failed to rewrite would show.
    SimpleMapMenu::SelectedMapIndex = 2;  // as a story level left them
    SimpleMapMenu::SelectedTimeIndex = 3;
    SimpleMapMenu::SelectedAICount = 9;
    SimpleMapMenu::isTarung = false;
    OpenScreen();
    EXPECT_EQ(screen->mapButtons.size(), 3u);
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, 0);
    EXPECT_EQ(SimpleMapMenu::SelectedTimeIndex, 0);
    // This comes from the option preselected in the dropdown, not from the 9 left in the static.
    EXPECT_EQ(SimpleMapMenu::SelectedAICount, 3);
    EXPECT_TRUE(SimpleMapMenu::isTarung);
    ExpectHighlight(0);
    EXPECT_TRUE(screen->playButton->interactable);
    EXPECT_EQ(screen->timeDropdown->options.size(), 4u);
    EXPECT_EQ(screen->timeDropdown->options[3].text, "Night");
}

TEST_F(SimpleMapMenuTest, MapButtonsChooseTheirMapAndMoveTheHighlight) {
    OpenScreen();
    // The screen opens on map 0, so this order makes each click a real change, including a return
    // to map 2.
    for (int i : {2, 1, 0, 2}) {
        SCOPED_TRACE(i);
        Click(screen->mapButtons[static_cast<size_t>(i)].mapButton->object());
        EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, i);
        ExpectHighlight(i);
    }
    LogCapture log;
    // Called directly because no button carries these numbers: 3 is one past the last of the three
    // maps. Both are logged, and the earlier choice of 2 stays.
    screen->OnMapClicked(3);
    screen->OnMapClicked(-1);
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, 2);
    EXPECT_EQ(log.Count("there is no map"), 2);
}

TEST_F(SimpleMapMenuTest, TheDropdownsWriteTimeOpponentsAndFight) {
    OpenScreen();
    // Time is 0 after opening, so 0 comes last, where it is a change from 2 and not a repeat.
    for (int t : {3, 1, 2, 0}) {
        SCOPED_TRACE(testing::Message() << "time " << t);
        screen->timeDropdown->SetValue(t);
        EXPECT_EQ(SimpleMapMenu::SelectedTimeIndex, t);
    }
    for (int option : {0, 5, 3}) {
        SCOPED_TRACE(testing::Message() << "opponents option " << option);
        LogCapture log;
        screen->aiDropdown->SetValue(option);
        // Options count from zero and their texts from one, so option 5 stores 6 opponents.
        EXPECT_EQ(SimpleMapMenu::SelectedAICount, option + 1);
        EXPECT_TRUE(log.Contains("Jumlah AI Custom disimpan: " + std::to_string(option + 1)));
    }
    const struct {
        int option;
        bool fight;
        const char* line;
    } modes[] = {{0, false, "Mode AI Custom: Relax (isTarung = false)"},
                 {1, true, "Mode AI Custom: Agresif (isTarung = true)"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.line);
        LogCapture log;
        screen->aiLevelDropdown->SetValue(m.option);
        EXPECT_EQ(SimpleMapMenu::isTarung, m.fight);
        EXPECT_TRUE(log.Contains(m.line));
    }
    // A value other than zero, so that SetAILevel writing to aiLevel by mistake would be noticed.
    SimpleMapMenu::aiLevel = 4;
    screen->SetAILevel(7);  // any option past free play is a fight, and the template stays
    EXPECT_TRUE(SimpleMapMenu::isTarung);
    EXPECT_EQ(SimpleMapMenu::aiLevel, 4);
}

// Spaces around the number and one leading plus are accepted, and the range is 0 to 10 inclusive.
// The whole text must be the number, so "3x", "2.5" and "0x3" are refused, as is a value too large
// for an int.
TEST_F(SimpleMapMenuTest, OpponentTextsAreWholeNumbersInRangeOrChangeNothing) {
    OpenScreen();
    const struct {
        const char* text;
        int count;  // -1: unchanged
    } cases[] = {{"4", 4},      {"  5 ", 5},  {"\t7\n", 7}, {"+2", 2},     {"0", 0},        {"10", 10},
                 {"-1", -1},    {"11", -1},   {"abc", -1},  {"3x", -1},    {"", -1},        {"+", -1},
                 {"- 3", -1},   {"1 2", -1},  {"--2", -1},  {"2.5", -1},   {"99999999999", -1},
                 {"0x3", -1}};
    Dropdown& d = *screen->aiDropdown;
    // The test texts replace the dropdown's own options, so an option's index is also the index of
    // its case.
    d.options.clear();
    for (const auto& c : cases) d.options.push_back({c.text, {}});
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "'" << cases[i].text << "'");
        // Accepted cases overwrite the count, so it returns to 3 each time; the warning checked
        // below quotes that number.
        SimpleMapMenu::SelectedAICount = 3;
        LogCapture log;
        screen->ConvertAndSaveAICount(static_cast<int>(i));
        EXPECT_EQ(SimpleMapMenu::SelectedAICount, cases[i].count < 0 ? 3 : cases[i].count);
        if (cases[i].count < 0) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "the count stays 3"));
        }
    }
    // One before the first option, one past the last and one far off. The count is still 3 here
    // because the last text above was refused.
    for (int bad : {-1, static_cast<int>(std::size(cases)), 1000}) {
        SCOPED_TRACE(testing::Message() << "option " << bad);
        LogCapture log;
        screen->ConvertAndSaveAICount(bad);
        EXPECT_EQ(SimpleMapMenu::SelectedAICount, 3);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not exist"));
    }
}

TEST_F(SimpleMapMenuTest, PlayIsRefusedWithoutAMap) {
    OpenScreen();
    // Has to follow OpenScreen, since starting the screen selects map 0 and would undo it.
    SimpleMapMenu::SelectedMapIndex = -1;
    SimpleMapMenu::isCostum = false;
    Click(screen->playButton->object());
    EXPECT_FALSE(screen->currentLoad());
    EXPECT_FALSE(SimpleMapMenu::isCostum);
    EXPECT_FALSE(screen->loadingScreenPanel->activeSelf());
    // Longer than the four-second hold, so a load started without a visible sign would still be
    // caught.
    h.RunSeconds(5.0);
    EXPECT_EQ(h.scene().buildIndex(), 0);
}

TEST_F(SimpleMapMenuTest, AScreenWithoutMapsKeepsPlayOffAndTheMapIndex) {
    SimpleMapMenu::SelectedMapIndex = -1;
    SimpleMapMenu* bare = nullptr;
    // This screen gets a play button and nothing else, so it must start and refuse to play without
    // maps, dropdowns or a loading panel.
    h.Build([&] {
        Object& o = h.Create("Costom Mode");
        bare = &o.AddComponent<SimpleMapMenu>();
        bare->playButton = &h.Create("Play").AddComponent<Button>();
    });
    h.RunFrame();
    EXPECT_FALSE(bare->playButton->interactable);
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, -1);
    // Calling it directly goes around the disabled button, so the refusal has to come from
    // StartGame itself.
    bare->StartGame();
    EXPECT_FALSE(bare->currentLoad());
}

TEST_F(SimpleMapMenuTest, PlayWritesACustomMatchAndKeepsTheStoryTargets) {
    // Leftovers of a story level. Play has to replace the mode, the tutorial and dialogue
    // switches, aiLevel and bosLevel, while the targets, level index and dialogue index must come
    // through unchanged.
    SimpleMapMenu::SelectedGameMode = GameplayMode::AmbilTitik;
    SimpleMapMenu::TargetTitikStory = 7;
    SimpleMapMenu::TargetKillStory = 5;
    SimpleMapMenu::ActiveLevelIndex = 4;
    SimpleMapMenu::DialogueIndexStory = 2;
    SimpleMapMenu::bosLevel = 2;
    SimpleMapMenu::aiLevel = 1;
    SimpleMapMenu::IsTutorialStory = true;
    SimpleMapMenu::UseDialogueStory = true;
    OpenScreen();
    // Set against a custom match after the menu has loaded, because loading reads these flags to
    // choose its panel; Play must turn both around.
    Menu::isStoryGame = true;
    Menu::isCostumGame = false;
    Click(screen->mapButtons[1].mapButton->object());
    screen->aiLevelDropdown->SetValue(0);
    Click(screen->playButton->object());
    EXPECT_TRUE(SimpleMapMenu::isCostum);
    EXPECT_FALSE(Menu::isStoryGame);
    EXPECT_TRUE(Menu::isCostumGame);
    EXPECT_EQ(SimpleMapMenu::SelectedGameMode, GameplayMode::KiteFight);
    EXPECT_FALSE(SimpleMapMenu::IsTutorialStory);
    EXPECT_FALSE(SimpleMapMenu::UseDialogueStory);
    EXPECT_EQ(SimpleMapMenu::aiLevel, 0);
    EXPECT_EQ(SimpleMapMenu::bosLevel, 0);
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, 1);
    EXPECT_FALSE(SimpleMapMenu::isTarung);
    EXPECT_EQ(SimpleMapMenu::TargetTitikStory, 7);
    EXPECT_EQ(SimpleMapMenu::TargetKillStory, 5);
    EXPECT_EQ(SimpleMapMenu::ActiveLevelIndex, 4);
    EXPECT_EQ(SimpleMapMenu::DialogueIndexStory, 2);
}

TEST_F(SimpleMapMenuTest, PlayLoadsTheMatchBehindThePanelAfterFourSecondsAtProgressPointNine) {
    OpenScreen();
    const double pressed = Now() + 1.0 / 120.0;  // the release frame
    Click(screen->playButton->object());
    // The shared pointer keeps the load alive for the isDone check, after the screen's scene has
    // been replaced.
    std::shared_ptr<SceneLoad> load = screen->currentLoad();
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->allowSceneActivation);
    EXPECT_TRUE(screen->loadingScreenPanel->activeSelf());
    EXPECT_FALSE(screen->playButton->interactable);
    Frame();
    EXPECT_FLOAT_EQ(load->progress, 0.9f);

    LogCapture log;
    Click(screen->playButton->object());  // pressed again while loading: nothing new
    // The click meets a disabled button, while this call goes past it. Neither may reach the
    // world, whose refusal would put "pending" in the log.
    screen->StartGame();
    EXPECT_EQ(screen->currentLoad(), load);
    EXPECT_FALSE(log.Contains("pending"));

    ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }, 1200));
    EXPECT_GE(Now() - pressed, 4.0 - 1e-5);  // float sums of 1/120 s steps
    EXPECT_LT(Now() - pressed, 4.1);
    EXPECT_TRUE(load->isDone);
}

}  // namespace
}  // namespace engine::test
