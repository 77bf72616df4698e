/*
 * Drives the story screen's page slider through the loaded menu and checks that the shown page,
 * the arrow buttons and the card carousel stay in step. OpenStory stores a level before it loads
 * the menu, because the opening page is chosen from that value. A press starts a 0.3 s slide that
 * needs frames to finish, so the tests look at the state both during it and after Frame(40), which
 * is 1/3 s at 1/120 s a frame. The last test builds a slider without pages instead.
 */
#include "game/Menu/SimplePanelSlider.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Menu/LevelScrollSnap.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::LevelScrollSnap;
using game::Menu;
using game::SimplePanelSlider;

// The chapter pages of the real story screen: four cards a page, thirteen cards.
class SimplePanelSliderTest : public MenuFixture {
protected:
    // The pointers belong to the scene loaded here, so a second call replaces them. A failed
    // ASSERT ends only this helper, not the calling test.
    void OpenStory(int storedLevel) {
        PreferenceStore::Instance().SetInt("level", storedLevel);
        Menu::isStoryGame = true;
        LoadMenu();
        story = &Panel(Menu::kStoryPanel);
        slider = story->GetComponentInChildren<SimplePanelSlider>();
        carousel = story->GetComponentInChildren<LevelScrollSnap>();
        ASSERT_NE(slider, nullptr);
        ASSERT_NE(carousel, nullptr);
        Frame(200);  // the opening run is over
    }
    RectTransform& Page(int i) { return *slider->semuaPanel[static_cast<size_t>(i)]; }
    // The other pages must be inactive, not just moved aside, and the shown one must rest at
    // exactly zero, so a slide that stops a little short fails here.
    void ExpectOnlyPage(int shown) {
        for (int i = 0; i < static_cast<int>(slider->semuaPanel.size()); ++i) {
            EXPECT_EQ(Page(i).object().activeSelf(), i == shown) << "page " << i;
        }
        EXPECT_EQ(slider->indexSekarang, shown);
        EXPECT_EQ(Page(shown).anchoredPosition(), Vec2(0.0f));
    }
    Object* story = nullptr;
    SimplePanelSlider* slider = nullptr;
    LevelScrollSnap* carousel = nullptr;
};

TEST_F(SimplePanelSliderTest, OpensOnThePageOfTheStoredLevel) {
    const struct {
        int stored;
        int page;
        bool prev;
        bool next;
    } cases[] = {{0, 0, false, true}, {5, 1, true, true}, {12, 3, true, false}};
    // With four cards a page, level 5 is on page 5 / 4 = 1, and level 12, the thirteenth card, is
    // alone on page 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        OpenStory(c.stored);
        ASSERT_EQ(slider->semuaPanel.size(), 4u);
        ExpectOnlyPage(c.page);
        EXPECT_EQ(slider->btnPrev->interactable, c.prev);
        EXPECT_EQ(slider->btnNext->interactable, c.next);
    }
}

TEST_F(SimplePanelSliderTest, NextAndPreviousSlideAPageAndSnapTheRow) {
    OpenStory(9);
    ASSERT_EQ(slider->indexSekarang, 2);
    const float width = slider->lebarLayar;
    EXPECT_FLOAT_EQ(width, Page(0).size().x);

    // Going back from page 2 selects card 2 * 4 - 1 = 7, the nearest one, while going forward
    // selects the first card of the new page.
    Click(*story, "ButtonPrev");
    EXPECT_TRUE(slider->sedangAnimasi);
    EXPECT_EQ(carousel->currentIndex, 7);  // the last card of page 1
    EXPECT_EQ(carousel->currentLevel, 7);
    Frame(40);
    ExpectOnlyPage(1);
    EXPECT_EQ(Page(2).anchoredPosition(), Vec2(width, 0.0f));
    EXPECT_FALSE(slider->sedangAnimasi);

    slider->NextPanel();
    EXPECT_EQ(carousel->currentIndex, 8);  // the first card of page 2
    Frame(40);
    slider->NextPanel();
    EXPECT_EQ(carousel->currentIndex, 12);
    EXPECT_EQ(carousel->textButtonPlay->text, "Coming Soon");
    // The carousel index reaches card 12, but currentLevel stays at 8, the card selected before
    // it.
    EXPECT_EQ(carousel->currentLevel, 8);
    Frame(40);
    ExpectOnlyPage(3);
    EXPECT_FALSE(slider->btnNext->interactable);
}

TEST_F(SimplePanelSliderTest, ThePagesFollowASmoothstepAndPressesWaitForTheSlide) {
    OpenStory(0);
    const float width = slider->lebarLayar;
    slider->PrevPanel();  // page 0: nothing
    EXPECT_FALSE(slider->sedangAnimasi);
    slider->NextPanel();
    Frame(17);  // with the press's own frame time, half of the 0.3 s slide
    // 18 frames of 1/120 s are 0.15 s, where smoothstep gives 3 * 0.25 - 2 * 0.125 = 0.5.
    EXPECT_NEAR(Page(0).anchoredPosition().x, -width / 2, 0.5f);
    EXPECT_NEAR(Page(1).anchoredPosition().x, width / 2, 0.5f);
    EXPECT_TRUE(Page(0).object().activeSelf());
    slider->NextPanel();  // ignored mid-slide
    slider->PrevPanel();
    // The index changes at the press, not at the end of the slide, so it is already 1.
    EXPECT_EQ(slider->indexSekarang, 1);
    Frame(20);
    ExpectOnlyPage(1);
    EXPECT_EQ(Page(0).anchoredPosition(), Vec2(-width, 0.0f));
    for (int i = 0; i < 2; ++i) {
        slider->NextPanel();
        Frame(40);
    }
    slider->NextPanel();  // the last page: nothing
    EXPECT_FALSE(slider->sedangAnimasi);
    ExpectOnlyPage(3);
}

TEST_F(SimplePanelSliderTest, ClosingTheScreenMidSlideLeavesThePagesUsable) {
    OpenStory(0);
    slider->NextPanel();
    Frame(5);
    Click(*story, "ButtonBack");
    EXPECT_FALSE(story->activeSelf());
    // A flag left set would make the slider refuse presses after reopening.
    EXPECT_FALSE(slider->sedangAnimasi);
    EXPECT_FALSE(Page(0).object().activeSelf());
    EXPECT_EQ(Page(1).anchoredPosition(), Vec2(0.0f));

    menu->BukaMenu(Menu::kStoryPanel);
    Frame(60);
    ExpectOnlyPage(0);  // the stored level's page again
    slider->NextPanel();
    EXPECT_TRUE(slider->sedangAnimasi);
    Frame(40);
    ExpectOnlyPage(1);
}

TEST_F(SimplePanelSliderTest, WithoutPagesItSaysSoAndIgnoresEveryIndex) {
    LogCapture log;
    SimplePanelSlider* empty = nullptr;
    h.Build([&] { empty = &h.Create("Pages").AddComponent<SimplePanelSlider>(); });
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Panel belum di-drag ke Inspector, bro!"));
    for (int i : {0, 1, -1}) empty->PindahKePanelInstan(i);
    empty->NextPanel();
    empty->PrevPanel();
    h.RunFrame();
    EXPECT_EQ(empty->indexSekarang, 0);
    EXPECT_FALSE(empty->sedangAnimasi);
}

}  // namespace
}  // namespace engine::test
