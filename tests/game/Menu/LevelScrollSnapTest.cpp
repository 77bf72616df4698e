/*
 * Tests the story level carousel twice over: on a small panel built by hand, where single rules
 * and timings can be checked, and in the game's own scenes, where a level is picked, played and
 * won. In the hand-built tests Build makes a hidden panel, Open stores the progress and shows it,
 * and Track steps frames while noting which card is current; they have to be called in that order.
 * The preference store and the static fields of Menu and SimpleMapMenu are shared by the whole
 * process, so the fixtures reset them around each test.
 */
#include "game/Menu/LevelScrollSnap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Dialog/ChatDisplayManager.h"
#include "game/LayanganAI/SpwanAiLayangan.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/BosLevelLoad.h"
#include "game/Match/MapInGameLoader.h"
#include "game/Menu/LevelItemButton.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Menu/SimplePanelSlider.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::GameplayMode;
using game::LevelItemButton;
using game::LevelScrollSnap;
using game::Menu;
using game::SimpleMapMenu;
using game::SimplePanelSlider;

// A story screen of its own: a row of cards in a scroll view, Play with its
// caption, the title label and one page per `perPage` cards; hidden until
// Open, as the panel is in the menu. Scene 1 is an empty stand-in match.
class LevelScrollSnapTest : public ::testing::Test {
protected:
    // The harness already exists here, since its member initialiser runs before SetUp. The static
    // flags would otherwise carry over from whichever test ran before.
    void SetUp() override {
        PreferenceStore::OpenInMemory();
        SimpleMapMenu::ResetConfiguration();
        Menu::isStoryGame = false;
        Menu::isCostumGame = false;
    }
    // A new world and store, for each case of a table.
    void Fresh() {
        // The old world is destroyed while its store is still open, and the new one is made only
        // once the new store is there. The pointers to panel, carousel and slider dangle from here
        // until the next Build, and the static configuration is not reset.
        harness.reset();
        PreferenceStore::Close();
        PreferenceStore::OpenInMemory();
        harness = std::make_unique<SceneHarness>();
    }
    void RegisterMatch() {
        // Index 1 is what the tests wait for through buildIndex(). Until this is called, a load of
        // the match fails, which AFailedLoadGivesTheMenuBack relies on.
        h().world().RegisterScene(1, "Match", [](Scene& s) { s.CreateObject("MatchMarker"); });
    }
    void TearDown() override {
        SimpleMapMenu::ResetConfiguration();
        Menu::isStoryGame = false;
        Menu::isCostumGame = false;
        PreferenceStore::Close();
    }

    // perPage must be above 0, or the page loop below would not end. Tests that need a page size
    // of 0 set it on the carousel afterwards.
    void Build(int cards, int perPage = 5) {
        h().Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h().scene(), "Canvas");
            panel = &UiFactory::CreateRect(canvas.transform(), "StoryLevel", {1920, 1080}).object();
            ScrollRect& scroll = UiFactory::CreateScrollView(panel->transform(), "Row", {1000, 300}, true, false);
            // The content is wider than the 1000 unit view by 200 for each card, so there is
            // something to scroll even with one card. With 13 cards it is 3600 wide.
            scroll.content->SetSizeDelta({1000.0f + 200.0f * static_cast<float>(cards), 300.0f});
            carousel = &scroll.object().AddComponent<LevelScrollSnap>();
            carousel->scrollRect = &scroll;
            carousel->jumlahItemPerPanel = perPage;
            for (int i = 0; i < cards; ++i) {
                Button& b = UiFactory::CreateButton(scroll.content->transform(), "Card" + std::to_string(i), "",
                                                    {180, 260});
                auto& card = b.object().AddComponent<LevelItemButton>();
                card.index = i;
                card.scrollSnap = carousel;
                card.judulLevel = "Title " + std::to_string(i);
                card.lockLevel = &h().Create("Lock", &b.transform());
                card.textJudul = &UiFactory::CreateLabel(b.transform(), "Title", "", 30);
                // The values differ from card to card so that a test can tell whose settings were
                // used: card 6 gets map 0, time 2, 2 opponents and a kill target of 7.
                card.mapIndex = i % 3;
                card.timeIndex = i % 4;
                card.jumlahAI = 1 + i % 5;
                card.targetKill = i + 1;
                carousel->levelItems.push_back(&card);
            }
            Button& play = UiFactory::CreateButton(panel->transform(), "Play", "", {300, 100});
            carousel->playButton = &play;
            carousel->textButtonPlay = play.GetComponentInChildren<Label>();
            carousel->textJudulLevel = &UiFactory::CreateLabel(panel->transform(), "LevelTitle", "", 40);
            loading = &h().Create("Loading", &panel->transform());
            loading->SetActive(false);
            carousel->loadingScreen = loading;
            RectTransform& strip = UiFactory::CreateRect(panel->transform(), "Pages", {1000, 100});
            slider = &strip.object().AddComponent<SimplePanelSlider>();
            // The page count is rounded up, so a part-filled last page still counts: 13 cards at 5
            // a page give pages starting at cards 0, 5 and 10.
            for (int p = 0; p * perPage < cards; ++p) {
                slider->semuaPanel.push_back(&UiFactory::CreateRect(strip.transform(), "Page", {1000, 100}));
            }
            slider->scrollSnapScript = carousel;
            carousel->panelSlider = slider;
            // The panel is hidden before anything runs, so the carousel first becomes active in
            // Open, with its fields wired and the progress stored.
            panel->SetActive(false);
        });
    }
    // The level has to be stored first, because the carousel reads it while the panel is being
    // activated: the title is already right before a frame has run.
    void Open(int storedLevel) {
        PreferenceStore::Instance().SetInt("level", storedLevel);
        panel->SetActive(true);
    }
    // Steps `seconds` of 1/120 s frames, noting the time of each new card snapped to.
    struct Snap {
        int index;
        double at;
    };
    // Only changes of currentIndex are noted, starting from its value at the call. A snap to the
    // card that is already current leaves no entry, and of two snaps within one frame only the
    // last is seen.
    std::vector<Snap> Track(double seconds) {
        std::vector<Snap> snaps;
        int last = carousel->currentIndex;
        // Rounding keeps a floating point error from costing a frame: 0.1 + 2/120 seconds is 14
        // frames, even if the product comes out just below 14.
        const int frames = static_cast<int>(std::lround(seconds * 120.0));
        for (int f = 0; f < frames; ++f) {
            h().RunFrame();
            if (carousel->currentIndex != last) {
                last = carousel->currentIndex;
                snaps.push_back({last, h().clock().frame().time});
            }
        }
        return snaps;
    }
    float Scroll() const { return carousel->scrollRect->horizontalNormalizedPosition(); }
    float CardScale(int i) const { return carousel->levelItems[static_cast<size_t>(i)]->transform().localScale().x; }
    Button& Card(int i) const { return *carousel->levelItems[static_cast<size_t>(i)]->GetComponent<Button>(); }
    // Gives the index of the page when exactly one is active, -1 when none is and -2 when several
    // are, so a comparison with a page number also proves that the others are hidden.
    int ShownPage() const {
        int shown = -1;
        for (size_t p = 0; p < slider->semuaPanel.size(); ++p) {
            if (slider->semuaPanel[p]->object().activeSelf()) shown = shown == -1 ? static_cast<int>(p) : -2;
        }
        return shown;
    }

    // Held by pointer so that Fresh can replace the whole world in the middle of a test.
    std::unique_ptr<SceneHarness> harness = std::make_unique<SceneHarness>();
    SceneHarness& h() const { return *harness; }
    // These point into the scene made by Build and own nothing.
    Object* panel = nullptr;
    Object* loading = nullptr;
    LevelScrollSnap* carousel = nullptr;
    SimplePanelSlider* slider = nullptr;
};

// Positions are spread as i / (n - 1), so five cards lie a quarter apart. A single card has no gap
// to divide by and gets position 0.
TEST_F(LevelScrollSnapTest, CardsGetEvenScrollPositionsAndMissingEntriesAreDropped) {
    Build(5);
    // An empty reference in the middle has to go before the positions are worked out; counted as a
    // sixth card, it would put the cards a fifth apart.
    carousel->levelItems.insert(carousel->levelItems.begin() + 2, Ref<LevelItemButton>());
    Open(0);
    ASSERT_EQ(carousel->levelItems.size(), 5u);
    EXPECT_EQ(carousel->itemPositions, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));

    Fresh();
    Build(1);
    Open(0);
    EXPECT_EQ(carousel->itemPositions, std::vector<float>{0.0f});
}

// The run starts from card index 0, which is current from the beginning, so the first step noted
// is 1. Stored level 12 lies past the last playable index, 11, so its run ends on a card that
// cannot be played while currentLevel stays at 11.
TEST_F(LevelScrollSnapTest, OpeningRunStepsFromCardOneToTheStoredLevel) {
    const struct {
        int stored;
        int page;
        std::vector<int> steps;
        const char* play;
        bool interactable;
    } cases[] = {
        {3, 0, {1, 2, 3}, "Play", true},
        {7, 1, {1, 2, 3, 4, 5, 6, 7}, "Play", true},
        {12, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "Coming Soon", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored level " << c.stored);
        Fresh();
        Build(13);
        Open(c.stored);
        // Page and title are checked before any frame runs: they show the stored level at once and
        // do not follow the steps. Level 7 at 5 cards a page is on page 1, level 12 on page 2.
        EXPECT_EQ(ShownPage(), c.page);
        EXPECT_EQ(carousel->textJudulLevel->text, "Level " + std::to_string(c.stored + 1) + ": Title " +
                                                        std::to_string(c.stored));
        // A tenth of a second for each step, and half a second more for the last scroll and
        // scaling to finish. Seven steps give 1.2 seconds.
        const std::vector<Snap> snaps = Track(0.1 * static_cast<double>(c.steps.size()) + 0.5);
        ASSERT_EQ(snaps.size(), c.steps.size());
        for (size_t i = 0; i < snaps.size(); ++i) {
            EXPECT_EQ(snaps[i].index, c.steps[i]);
            // Times are taken from the first snap, so the delay before it does not matter. A step
            // can only land on a frame, hence the tolerance of one frame.
            EXPECT_NEAR(snaps[i].at - snaps[0].at, 0.1 * static_cast<double>(i), 1.0 / 120.0 + 1e-9) << i;
        }
        EXPECT_EQ(carousel->textButtonPlay->text, c.play);
        EXPECT_EQ(carousel->playButton->interactable, c.interactable);
        EXPECT_EQ(carousel->currentLevel, std::min(c.stored, 11));
        EXPECT_EQ(carousel->textJudulLevel->text, "Level " + std::to_string(c.stored + 1) + ": Title " +
                                                        std::to_string(c.stored));
        EXPECT_FLOAT_EQ(Scroll(), carousel->itemPositions[static_cast<size_t>(c.stored)]);
        EXPECT_FLOAT_EQ(CardScale(c.stored), 1.0f);
        // Card 0 was current when the run began, so this shows that a card shrinks again once the
        // row has moved on.
        EXPECT_FLOAT_EQ(CardScale(0), 0.8f);
    }
}

// With level 0 there is nothing to step through and currentIndex stays 0, so Track would note no
// snap. The scales show that the first card was picked out all the same.
TEST_F(LevelScrollSnapTest, StoredLevelZeroIsOneSnapToTheFirstCard) {
    Build(13);
    Open(0);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 1: Title 0");
    EXPECT_EQ(carousel->textButtonPlay->text, "Play");
    Track(0.25);
    EXPECT_EQ(carousel->currentIndex, 0);
    EXPECT_FLOAT_EQ(CardScale(0), 1.0f);
    EXPECT_FLOAT_EQ(CardScale(1), 0.8f);
    EXPECT_TRUE(carousel->playButton->interactable);
}

// The second argument of SnapToIndex tells a passing step from a real choice. A step scrolls
// within 0.1 seconds and leaves the title alone; a choice is still scrolling at that point,
// arrives by about 0.27 seconds and rewrites the title.
TEST_F(LevelScrollSnapTest, SnapsThatSetTheLevelScrollSlowerThanTheRunsSteps) {
    Build(13);
    Open(0);
    Track(0.5);
    const double settle = 2.0 / 120.0;  // a tween made in a frame starts with the next
    carousel->SnapToIndex(5, false);
    Track(0.1 + settle);
    EXPECT_FLOAT_EQ(Scroll(), carousel->itemPositions[5]);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 1: Title 0");  // a step leaves the title alone
    carousel->SnapToIndex(7, true);
    Track(0.1 + settle);
    // The margin means that the scroll is clearly short of card 7, not just a rounding error away
    // from it.
    EXPECT_LT(Scroll(), carousel->itemPositions[7] - 1e-3f);
    Track(0.15);
    EXPECT_FLOAT_EQ(Scroll(), carousel->itemPositions[7]);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 8: Title 7");
}

// Stored level 4 unlocks cards 0 to 4. Pressing card 6 moves the row and the title, but
// currentLevel, which Play uses, stays at 2 from the press before.
TEST_F(LevelScrollSnapTest, ALockedCardSaysLockedAndPlayKeepsTheLastUnlockedCard) {
    Build(13);
    Open(4);
    // Four steps take about 0.4 seconds. The run must be over before a card is pressed, or its
    // later steps could move the row away again.
    Track(0.8);
    ASSERT_EQ(carousel->currentLevel, 4);
    Card(2).Press();
    EXPECT_EQ(carousel->currentLevel, 2);
    Card(6).Press();  // locked, but the row still snaps to it
    Track(0.3);
    EXPECT_EQ(carousel->currentIndex, 6);
    EXPECT_EQ(carousel->textButtonPlay->text, "Locked");
    EXPECT_FALSE(carousel->playButton->interactable);
    EXPECT_EQ(carousel->currentLevel, 2);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 7: Title 6");
    EXPECT_FLOAT_EQ(Scroll(), carousel->itemPositions[6]);
    carousel->PlayStory();  // refused: nothing loads
    EXPECT_FALSE(carousel->currentLoad());
    EXPECT_FALSE(Menu::isStoryGame);

    // An unlocked card brings Play back, so the refusal does not outlast the locked card.
    Card(3).Press();
    EXPECT_EQ(carousel->textButtonPlay->text, "Play");
    EXPECT_TRUE(carousel->playButton->interactable);
    EXPECT_EQ(carousel->currentLevel, 3);
}

// Level 14 is the last card of the row, so no card is locked by progress and the index alone
// decides. Card 11 comes last to show that Play returns after three cards that refuse it.
TEST_F(LevelScrollSnapTest, CardsPastTheTwelfthAreComingSoonWhateverTheProgress) {
    Build(15);
    Open(14);
    Track(1.8);
    for (int i : {12, 13, 14, 11}) {
        SCOPED_TRACE(i);
        carousel->OnClickItem(i);
        const bool soon = i > 11;
        EXPECT_EQ(carousel->textButtonPlay->text, soon ? "Coming Soon" : "Play");
        EXPECT_EQ(carousel->playButton->interactable, !soon);
        EXPECT_EQ(carousel->currentLevel, 11);
    }
}

// A page snap goes to page * 5 for the first card or page * 5 + 4 for the last, held within 0 to
// 11. Page 2's last card would be 14 and becomes 11, page 5's first would be 25 and becomes 11,
// and page -1's last would be -1 and becomes 0.
TEST_F(LevelScrollSnapTest, PageSnapsPickTheFirstOrLastCardClampedToTheRow) {
    Build(12);
    // With level 11 stored all twelve cards are unlocked, so currentLevel can follow currentIndex
    // in each case.
    Open(11);
    Track(1.5);
    const struct {
        int page;
        bool first;
        int card;
    } cases[] = {{1, true, 5}, {0, false, 4}, {2, false, 11}, {2, true, 10}, {5, true, 11}, {-1, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << (c.first ? " first" : " last"));
        carousel->PindahKeLevelDiPanel(c.page, c.first);
        EXPECT_EQ(carousel->currentIndex, c.card);
        EXPECT_EQ(carousel->currentLevel, c.card);
    }
    // A page size of 0 must still land on a real card: page 1 then gives card 0.
    carousel->jumlahItemPerPanel = 0;
    carousel->PindahKeLevelDiPanel(1, true);
    EXPECT_EQ(carousel->currentIndex, 0);
}

// The title is put together in two ways. On opening the separator is written even when the card
// has no title; once the run has reached the card, the separator is dropped with it.
TEST_F(LevelScrollSnapTest, AnEmptyTitleNamesTheLevelByNumberAfterTheRun) {
    Build(5);
    carousel->levelItems[2]->judulLevel.clear();
    Open(2);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 3: ");
    Track(0.5);
    EXPECT_EQ(carousel->textJudulLevel->text, "Level 3");
}

TEST_F(LevelScrollSnapTest, ClosingThePanelStopsTheRunAndShrinksEveryCard) {
    Build(13);
    Open(8);
    Track(0.25);
    // The full run to card 8 needs about 0.8 seconds, so after 0.25 it is under way. The two
    // assertions below make sure of that, since a finished run would prove nothing about stopping.
    const int reached = carousel->currentIndex;
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 8);
    panel->SetActive(false);
    // One second is longer than the rest of the run would have taken, so an unchanged index means
    // that it really stopped.
    h().RunFrames(120);
    EXPECT_EQ(carousel->currentIndex, reached);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(carousel->levelItems[static_cast<size_t>(i)]->transform().localScale(), Vec3(0.8f, 0.8f, 1.0f))
            << i;
    }
}

// A stored level outside the row is brought to the nearest card: -3 opens card 0, and 40 opens
// card 12, the last of 13. Card 12 is not playable, so currentLevel is held at 11 there.
TEST_F(LevelScrollSnapTest, DamagedProgressOpensOnARealCard) {
    const struct {
        int stored;
        int opening;
        int currentLevel;
        const char* warning;
    } cases[] = {
        {-3, 0, 0, "below 0"},
        {40, 12, 11, "has no card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Fresh();
        Build(13);
        // The capture has to exist before Open, because the warning is logged while the panel is
        // being activated.
        LogCapture log;
        Open(c.stored);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        EXPECT_EQ(carousel->currentLevel, c.currentLevel);
        Track(2.0);
        EXPECT_EQ(carousel->currentIndex, c.opening);
        // Even a negative level must leave the first card unlocked, or the player would have
        // nothing to play.
        EXPECT_FALSE(carousel->levelItems[0]->lockLevel->activeSelf());
        EXPECT_EQ(PreferenceStore::Instance().GetInt("level"), c.stored);  // the save is left as it is
    }
}

// After 0.3 seconds the row is passing one of the first cards, yet Play must start currentLevel,
// which is 11 from the moment of opening. The kill target of 12 is the one Build gave to card 11,
// so the card's settings are used too.
TEST_F(LevelScrollSnapTest, PlayDuringTheOpeningRunOfAFinishedStoryStartsTheLastLevel) {
    Build(13);
    Open(12);
    Track(0.3);  // the run is still under way: Play reads "Play"
    ASSERT_TRUE(carousel->playButton->interactable);
    carousel->PlayStory();
    // The configuration is written during the press itself, so no frame is needed before it is
    // read.
    EXPECT_EQ(SimpleMapMenu::ActiveLevelIndex, 11);
    EXPECT_EQ(SimpleMapMenu::TargetKillStory, 12);
}

TEST_F(LevelScrollSnapTest, PlayWritesTheCardIntoTheConfigurationAndLoadsTheMatch) {
    Build(13);
    // The card's fields are set before Open and read back from the static configuration, which is
    // how the level's settings reach the match scene.
    auto& card = *carousel->levelItems[3];
    card.judulLevel = "Boss of the Beach";
    card.modeGameplay = GameplayMode::AmbilTitik;
    card.mapIndex = 1;
    card.timeIndex = 3;
    card.jumlahAI = 4;
    card.levelAi = 2;
    card.bosAI = 2;
    card.aiAgresif = false;
    card.targetKill = 6;
    card.targetTitik = 9;
    card.isTutorial = true;
    card.useDialogue = true;
    card.dialogueIndex = 5;
    // Both custom game flags start as true so that the test can see Play clear them. Left set,
    // they would stand beside isStoryGame.
    SimpleMapMenu::isCostum = true;
    Menu::isCostumGame = true;
    RegisterMatch();
    // Level 5 leaves card 3 unlocked, so it can be chosen below.
    Open(5);
    Track(1.0);
    carousel->OnClickItem(3);
    // One frame into the click's scroll its tween is still running, which gives the check for no
    // active tweens something to prove.
    h().RunFrame();
    EventSystem* events = EventSystem::Current();
    ASSERT_NE(events, nullptr);

    LogCapture log;
    carousel->PlayStory();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(log.Contains("[Story Mode] Boss of the Beach | Chat Awal: True"));
    EXPECT_TRUE(Menu::isStoryGame);
    EXPECT_FALSE(Menu::isCostumGame);
    EXPECT_FALSE(SimpleMapMenu::isCostum);
    EXPECT_EQ(SimpleMapMenu::SelectedGameMode, GameplayMode::AmbilTitik);
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, 1);
    EXPECT_EQ(SimpleMapMenu::SelectedTimeIndex, 3);
    EXPECT_EQ(SimpleMapMenu::SelectedAICount, 4);
    EXPECT_EQ(SimpleMapMenu::aiLevel, 2);
    EXPECT_EQ(SimpleMapMenu::bosLevel, 2);
    EXPECT_FALSE(SimpleMapMenu::isTarung);
    EXPECT_EQ(SimpleMapMenu::TargetKillStory, 6);
    EXPECT_EQ(SimpleMapMenu::TargetTitikStory, 9);
    EXPECT_TRUE(SimpleMapMenu::IsTutorialStory);
    EXPECT_TRUE(SimpleMapMenu::UseDialogueStory);
    EXPECT_EQ(SimpleMapMenu::DialogueIndexStory, 5);
    EXPECT_EQ(SimpleMapMenu::ActiveLevelIndex, 3);
    EXPECT_TRUE(loading->activeSelf());
    // Input is switched off for the whole load, so the player cannot press anything else in the
    // menu.
    EXPECT_FALSE(events->enabled());

    // A second press while loading starts nothing more.
    carousel->PlayStory();
    const double pressed = h().clock().frame().time;
    ASSERT_TRUE(h().RunUntil([&] { return h().scene().buildIndex() == 1; }, 1000));
    const double waited = h().clock().frame().time - pressed;
    // The match appears 3.3 seconds after the press, not at once. The lower bound allows only for
    // rounding, the upper one for the three frames in which the wait and the scene change may
    // fall.
    EXPECT_GE(waited, 3.3 - 1e-6);
    EXPECT_LE(waited, 3.3 + 3.0 / 120.0);
}

TEST_F(LevelScrollSnapTest, AFailedLoadGivesTheMenuBack) {
    Build(3);  // no match scene registered: its load fails
    Open(0);
    Track(0.3);
    EventSystem* events = EventSystem::Current();
    ASSERT_NE(events, nullptr);
    carousel->PlayStory();
    EXPECT_FALSE(events->enabled());
    // A failure is known after one frame and does not sit through the 3.3 seconds of a load that
    // works.
    h().RunFrame();
    ASSERT_TRUE(carousel->currentLoad());
    EXPECT_TRUE(carousel->currentLoad()->failed);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_TRUE(events->enabled());

    // The same index can be loaded from here on, so the second press shows that the failed load
    // has not left the carousel refusing to start.
    RegisterMatch();
    carousel->PlayStory();  // a new press is taken
    ASSERT_TRUE(h().RunUntil([&] { return h().scene().buildIndex() == 1; }, 1000));
}

// The story in the real game: the main menu's Story button, the carousel,
// Play, the match as the level asks, its win, and the menu again.
class LevelScrollSnapRoadTest : public MenuFixture {
protected:
    // The story screen, from the main menu or as reopened after a story match.
    LevelScrollSnap& OpenStory() {
        // After a story match the menu reopens this panel by itself, and the button is then not
        // needed.
        if (!Panel(Menu::kStoryPanel).activeSelf()) Click("ButtonStory");
        auto* carousel = Panel(Menu::kStoryPanel).GetComponentInChildren<LevelScrollSnap>();
        // ASSERT_NE cannot be used here, since it returns without a value and this function has to
        // return one.
        EXPECT_NE(carousel, nullptr);
        Frame(240);  // the opening run is over
        return *carousel;
    }
    // A failed assertion in here ends only this helper, not the test that called it.
    void PlayIntoTheMatch() {
        Click(Panel(Menu::kStoryPanel), "ButtonPlay");
        ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }, 1200));
        Frame(2);
    }
    // Presses anywhere until the opening dialogue has ended.
    void ReadTheDialogue() {
        // Each press takes two frames, one down and one up, so that both edges are seen. The limit
        // of 40 presses keeps a stuck dialogue from looping forever; the assertion after the loop
        // then reports it.
        for (int i = 0; i < 40 && h.scene().FindFirst<game::ChatDisplayManager>(); ++i) {
            for (bool down : {true, false}) {
                Input::Get().BeginFrame();
                if (down) {
                    Input::Get().PointerPress({640.0f, 360.0f});
                } else {
                    Input::Get().PointerRelease({640.0f, 360.0f});
                }
                h.RunFrame();
            }
        }
        ASSERT_EQ(h.scene().FindFirst<game::ChatDisplayManager>(), nullptr);
    }
};

// The stored level doubles as the choice of level: the carousel opens on it, so Play can be
// pressed without clicking a card.
TEST_F(LevelScrollSnapRoadTest, EachKindOfLevelSetsUpTheMatchItAsksFor) {
    const struct {
        int level;
        int map;
        size_t opponents;
        int boss;           // 0: none
        bool pointGame;
        bool dialogue;
        const char* mission;  // null: the point game's own
    } cases[] = {
        {0, 0, 0, 0, false, true, "Tutorial"},
        {2, 0, 2, 0, true, false, nullptr},
        {3, 0, 2, 1, false, true, "Boss Duel: Destroy boss shield."},
        {4, 1, 3, 0, false, true, "Sky Duel : Cut down 3 enemy kites"},
        {11, 2, 4, 3, false, true, "Boss Duel: Destroy boss shield."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        // Stored before the menu loads, since the carousel reads it when the story panel opens.
        PreferenceStore::Instance().SetInt("level", c.level);
        LoadMenu();
        LevelScrollSnap& carousel = OpenStory();
        ASSERT_EQ(carousel.currentLevel, c.level);
        PlayIntoTheMatch();

        EXPECT_EQ(SimpleMapMenu::ActiveLevelIndex, c.level);
        auto* maps = h.scene().FindFirst<game::MapInGameLoader>();
        ASSERT_NE(maps, nullptr);
        for (size_t m = 0; m < maps->gameplayMaps.size(); ++m) {
            // Exactly one map may be active, so each of the others is checked to be off as well.
            EXPECT_EQ(maps->gameplayMaps[m]->activeSelf(), static_cast<int>(m) == c.map) << "map " << m;
        }
        auto* spawner = h.scene().FindFirst<game::SpwanAiLayangan>();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->aiList.size(), c.opponents);
        auto* bosses = h.scene().FindFirst<game::BosLevelLoad>();
        ASSERT_NE(bosses, nullptr);
        for (size_t b = 0; b < bosses->bosLayangan.size(); ++b) {
            // Bosses are numbered from 1 in the table and from 0 in the list: boss 3 is entry 2.
            // With 0 no entry matches and all have to be inactive.
            EXPECT_EQ(bosses->bosLayangan[b]->activeSelf(), static_cast<int>(b) + 1 == c.boss) << "boss " << b;
        }
        EXPECT_EQ(maps->TitikGamePlay->activeSelf(), c.pointGame);
        EXPECT_EQ(maps->panelChatPercakapan->activeSelf(), c.dialogue);
        if (c.mission) {
            game::Benang* string = game::Benang::CariBenangPlayer();
            ASSERT_NE(string, nullptr);
            EXPECT_EQ(string->textMisi->text, c.mission);
        }
        h.world().LoadScene(0);  // as the back-to-menu button does
        Frame(2);
    }
}

TEST_F(LevelScrollSnapRoadTest, WinningTheHighestLevelUnlocksTheNextAndAReplayDoesNot) {
    PreferenceStore::Instance().SetInt("level", 4);
    PreferenceStore::Instance().SetInt("PlayerCoins", 0);
    LoadMenu();
    // A pointer and not a reference, because the menu scene is loaded again after the match and
    // the carousel has to be looked up anew.
    LevelScrollSnap* carousel = &OpenStory();
    EXPECT_TRUE(carousel->levelItems[5]->lockLevel->activeSelf());
    PlayIntoTheMatch();

    // The match is won: the level-complete panel comes up, and its button leads home.
    ReadTheDialogue();
    auto* kite = h.scene().FindFirst<game::LayanganController>();
    ASSERT_NE(kite, nullptr);
    Object* complete = kite->selesaiUi.Get();
    ASSERT_NE(complete, nullptr);
    // Showing the level-complete panel is what counts as the win: it raises the stored level and
    // pays the coins, so no fight has to be played out.
    complete->SetActive(true);
    Frame(2);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("level"), 5);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCoins"), 1000);
    Click(*complete, "ButtonMenu");
    ASSERT_EQ(h.scene().buildIndex(), 0);
    // The way back did not go through LoadMenu, so the fixture's pointer still belongs to the
    // destroyed scene and Panel() would read it.
    menu = h.scene().FindFirst<Menu>();
    ASSERT_NE(menu, nullptr);
    Frame(240);

    // The story screen is open again, on the newly unlocked level.
    ASSERT_TRUE(Panel(Menu::kStoryPanel).activeSelf());
    EXPECT_FALSE(Panel("MainMenu").activeSelf());
    EXPECT_EQ(menu->levelMenu->text, "5");
    carousel = Panel(Menu::kStoryPanel).GetComponentInChildren<LevelScrollSnap>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->currentLevel, 5);
    EXPECT_EQ(carousel->textButtonPlay->text, "Play");
    EXPECT_FALSE(carousel->levelItems[5]->lockLevel->activeSelf());
    EXPECT_TRUE(carousel->levelItems[6]->lockLevel->activeSelf());

    // A replay of an earlier level pays less and unlocks nothing.
    Click(carousel->levelItems[4]->object());
    // Gives the click's snap time to finish before Play is pressed.
    Frame(60);
    ASSERT_EQ(carousel->currentLevel, 4);
    PlayIntoTheMatch();
    EXPECT_EQ(SimpleMapMenu::ActiveLevelIndex, 4);
    // The second match has a kite of its own; the earlier pointer died with the first match.
    kite = h.scene().FindFirst<game::LayanganController>();
    ASSERT_NE(kite, nullptr);
    kite->selesaiUi->SetActive(true);
    Frame(2);
    EXPECT_EQ(PreferenceStore::Instance().GetInt("level"), 5);
    // The first win paid 1000 and the replay adds 500. The level stays at 5 because level 4 was no
    // longer the highest one unlocked.
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCoins"), 1500);
}

}  // namespace
}  // namespace engine::test
