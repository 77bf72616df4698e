// The whole road of a custom match, headless: from the main menu through
// the custom screen into the match, losing it, and back to the menu.
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/GameOverPanel.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::Menu;
using game::SimpleMapMenu;

class MenuRoadTest : public MenuFixture {};

TEST_F(MenuRoadTest, ACustomMatchLostComesBackToTheCustomScreenWithTheCoinsStored) {
    PreferenceStore::Instance().SetInt("PlayerCoins", 30);
    LoadMenu();
    Click("ButtonCustom");
    Object& custom = Panel("Costom Mode");
    ASSERT_TRUE(custom.activeSelf());
    auto* screen = custom.GetComponent<SimpleMapMenu>();
    Click(screen->mapButtons[1].mapButton->object());
    screen->timeDropdown->SetValue(2);
    screen->aiDropdown->SetValue(1);  // "2"
    Click(custom, "ButtonPlay");
    ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }, 1200));

    // The match as configured.
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, 1);
    EXPECT_EQ(SimpleMapMenu::SelectedTimeIndex, 2);
    EXPECT_TRUE(SimpleMapMenu::isCostum);
    Frame(2);
    EXPECT_EQ(h.scene().FindAll<game::LayanganAIMovement>().size(), 2u);
    auto* kite = h.scene().FindFirst<game::LayanganController>();
    ASSERT_NE(kite, nullptr);
    Frame(200);  // past the intro flight

    // Two opponents cut, then the player's kite.
    kite->benang->jumlahkill = 2;
    kite->currentHealth = 0.0f;
    Frame(3);
    EXPECT_TRUE(kite->isPutus);
    Object* defeat = Find("GameOverPanel");
    ASSERT_NE(defeat, nullptr);
    ASSERT_TRUE(defeat->activeSelf());
    auto* over = defeat->GetComponent<game::GameOverPanel>();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->textCoin->text, "+100");
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCoins"), 130);

    Click(*defeat, "ButtonMenu");
    ASSERT_EQ(h.scene().buildIndex(), 0);
    menu = h.scene().FindFirst<Menu>();
    Frame();
    EXPECT_TRUE(Panel("Costom Mode").activeSelf());
    EXPECT_FALSE(Panel("MainMenu").activeSelf());
    EXPECT_FALSE(menu->layanganMenu->activeSelf());
    EXPECT_EQ(PreferenceStore::Instance().GetInt("PlayerCoins"), 130);
    EXPECT_EQ(SimpleMapMenu::SelectedMapIndex, 0);  // the screen starts on map 0 again
}

}  // namespace
}  // namespace engine::test
