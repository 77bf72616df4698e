/*
 * Builds a shop from records made up by each test, taps its cells and tabs, and checks list order,
 * payment, ownership and the refusal notice. MakeShop wires the shop, wallet and unlock registry
 * into one scene and returns once the list is filled; Press and CellOf then act on what is shown.
 * Balances and unlocked ids live in the preference store, which tests also write directly, either
 * before MakeShop or between taps. A last test repeats a purchase in the real menu with the
 * shipped catalogue.
 */
#include "game/Skin/Shop.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinUnlockSystem.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SkinRecord.h"

namespace engine::test {
namespace {

using game::BenangSkin;
using game::CurrencyManager;
using game::CurrencyType;
using game::EkorSkin;
using game::LayanganSkin;
using game::Rarity;
using game::Shop;
using game::SkinItemUI;
using game::SkinUnlockSystem;

// Built from the source directory given at compile time, so the tests do not depend on the working
// directory.
const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

// Takes the remaining fields from SkinRecord, so a test spells out just what it is about: id,
// rarity and price.
template <class Skin>
Skin Record(const char* id, Rarity rarity, int harga) {
    Skin s = SkinRecord<Skin>(id, rarity);
    s.harga = harga;
    return s;
}

// The one record helper with a choice of currency; strings and tails keep the one SkinRecord gives
// them.
LayanganSkin Kite(const char* id, Rarity rarity, int harga = 100,
                  CurrencyType currency = CurrencyType::Coin) {
    LayanganSkin s = Record<LayanganSkin>(id, rarity, harga);
    s.tipeMataUang = currency;
    return s;
}
BenangSkin String(const char* id, Rarity rarity, int harga = 100) {
    return Record<BenangSkin>(id, rarity, harga);
}
EkorSkin Tail(const char* id, Rarity rarity, int harga = 100) {
    return Record<EkorSkin>(id, rarity, harga);
}

// A shop on a canvas with the scene's wallet and unlock registry, its cells
// made from the game's shop cell template, and a pointer that taps them.
class ShopTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        store = &PreferenceStore::Instance();
    }

    // The lists are taken by value and moved into the shop. Anything the shop should find at its
    // start, such as stored unlocks, has to be in the store before this call.
    Shop& MakeShop(std::vector<LayanganSkin> kites, std::vector<BenangSkin> strings = {},
                   std::vector<EkorSkin> tails = {}) {
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            wallet = &h.Create("CurrencyManager").AddComponent<CurrencyManager>();
            registry = &h.Create("SkinUnlockSystem").AddComponent<SkinUnlockSystem>();
            Image& panel = UiFactory::CreatePanel(canvas.transform(), "Shop", {1920, 1080});
            panel.GetComponent<RectTransform>()->Stretch();
            shop = &panel.object().AddComponent<Shop>();
            RectTransform& list = UiFactory::CreateRect(panel.transform(), "Content", {1900, 700});
            list.Place({0.5f, 0.5f}, {0, -150}, {1900, 700});
            auto& grid = list.object().AddComponent<GridLayoutGroup>();
            grid.cellSize = {game::kSkinCellWidth, game::kSkinCellHeight};
            grid.spacing = {20, 20};
            shop->container = &list.object();
            shop->skinItemPrefab = game::ShopItemCellTemplate(game::SkinScreenLook::Load(kContent));
            for (int i = 0; i < 3; ++i) {
                Button& tab = UiFactory::CreateButton(panel.transform(), "Tab" + std::to_string(i), "", {200, 80});
                tab.GetComponent<RectTransform>()->Place({0.5f, 1}, {-300.0f + 300.0f * i, -60}, {200, 80});
                // Tab i passes its own number to the shop, at x -300, 0 and 300. With a width of
                // 200, that leaves gaps of 100 between them.
                tab.onClick.AddBinding({shop, "Shop.SetButtonActive", i});
                shop->groupButtons.push_back(&tab);
            }
            notice = &h.Create("NotifGagal", &panel.transform());
            // Hidden from the start, so finding it active proves that a purchase was refused.
            notice->SetActive(false);
            shop->notifGagal = notice;
            shop->allSkins = std::move(kites);
            shop->allBenang = std::move(strings);
            shop->allEkor = std::move(tails);
        });
        // The tabs name their action by text, so the actions are registered before a test can
        // press one.
        Shop::RegisterActions();
        // The list is filled during these frames, so tests can read cells as soon as this returns.
        Frame(2);
        return *shop;
    }

    // The cells now in the list, in sibling order, by the id their icon was painted for.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (Transform* child : shop->container->transform().Children()) {
            // After a tab change the old cells can still hang under the container until their
            // destruction is complete.
            if (child->object().isBeingDestroyed()) continue;
            // The id is read back from the name of the icon's texture, so records in one test need
            // distinct ids.
            ids.push_back(child->object().GetComponent<SkinItemUI>()->icon->sprite.texture->name);
        }
        return ids;
    }
    // A missing id is reported as a failure, and the first child stands in because a reference
    // must be returned. The container therefore needs at least one child.
    SkinItemUI& CellOf(const std::string& id) const {
        for (Transform* child : shop->container->transform().Children()) {
            auto* cell = child->object().GetComponent<SkinItemUI>();
            if (!child->object().isBeingDestroyed() && cell->icon->sprite.texture->name == id) return *cell;
        }
        ADD_FAILURE() << id << " is not listed";
        return *shop->container->transform().GetChild(0)->object().GetComponent<SkinItemUI>();
    }
    // The extra frame lets the old cells go and the new list take their place before a test reads
    // it.
    void Press(int tab) {
        Click(*shop->groupButtons[static_cast<size_t>(tab)].Get());
        Frame();
    }

    // Apart from the store, these point into the scene and are null until MakeShop has run.
    PreferenceStore* store = nullptr;
    Shop* shop = nullptr;
    CurrencyManager* wallet = nullptr;
    SkinUnlockSystem* registry = nullptr;
    Object* notice = nullptr;
};

TEST_F(ShopTest, ListsEveryRecordByRarityKeepingTheAuthoredOrderOfEqualOnes) {
    // Stored before the shop is built, so R2 is already owned when its cell is made.
    store->SetString("UnlockedSkins", "R2");
    MakeShop({Kite("M1", Rarity::Mythic), Kite("C1", Rarity::Common), Kite("R1", Rarity::Rare),
              Kite("R2", Rarity::Rare), Kite("C2", Rarity::Common), Kite("L1", Rarity::Legendary)});
    EXPECT_EQ(Listed(), (std::vector<std::string>{"C1", "C2", "R1", "R2", "L1", "M1"}));
    EXPECT_EQ(CellOf("R2").hargaText->text, "Owned");  // owned items stay in their place
    EXPECT_EQ(CellOf("R1").hargaText->text, "100");
}

TEST_F(ShopTest, TabsTintTheirButtonsAndFillTheListWithTheirKind) {
    MakeShop({Kite("K1", Rarity::Common), Kite("K2", Rarity::Rare)}, {String("b1", Rarity::Epic)},
             {Tail("e1", Rarity::Common), Tail("e2", Rarity::Mythic), Tail("e3", Rarity::Rare)});
    struct Case {
        int index;
        size_t listed;
    };
    // The three kinds have different counts (2 kites, 1 string, 3 tails), so the size alone tells
    // which list is up. Numbers without a tab, 3 and -1, empty the list and leave the three
    // buttons in the inactive colour; the final 2 shows that the shop recovers from that.
    const Case cases[] = {{1, 1}, {2, 3}, {0, 2}, {3, 0}, {-1, 0}, {2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        shop->SetButtonActive(c.index);
        Frame();
        EXPECT_EQ(Listed().size(), c.listed);
        for (int i = 0; i < 3; ++i) {
            const Vec4 expected = i == c.index ? shop->colorAktif : shop->colorTidakAktif;
            // Compared exactly and after one frame, so the tint has to switch at once and not
            // fade.
            EXPECT_EQ(shop->groupButtons[static_cast<size_t>(i)]->GetComponent<Image>()->colour, expected);
        }
    }
    // The tab buttons themselves switch the list.
    Press(1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b1"}));
}

TEST_F(ShopTest, BuyingPaysInTheItemsCurrencyAndMakesOnlyThatCellOwned) {
    struct Case {
        const char* id;
        int coins, diamonds;            // before the tap
        int coinsAfter, diamondsAfter;  // after it
    };
    const Case cases[] = {
        {"Exact", 500, 30, 0, 30},     // 500 coins: the whole balance
        {"Gems", 1000, 100, 1000, 20},  // 80 diamonds: coins untouched
        {"Free", 0, 0, 0, 0},          // a price of 0 always buys
    };
    MakeShop({Kite("Exact", Rarity::Common, 500), Kite("Gems", Rarity::Rare, 80, CurrencyType::Diamond),
              Kite("Free", Rarity::Epic, 0), Kite("Other", Rarity::Epic, 10)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The balance changes behind the wallet's back between taps, so the wallet has to read the
        // store each time and not keep its own copy.
        store->SetInt("PlayerCoins", c.coins);
        store->SetInt("PlayerDiamonds", c.diamonds);
        Click(CellOf(c.id));
        EXPECT_EQ(wallet->GetCoins(), c.coinsAfter);
        EXPECT_EQ(wallet->GetDiamonds(), c.diamondsAfter);
        EXPECT_TRUE(registry->IsSkinUnlocked(c.id));
        // A plain search in the joined list of ids works because none of the ids in this test is
        // part of another.
        EXPECT_NE(store->GetString("UnlockedSkins").find(c.id), std::string::npos);
        EXPECT_EQ(CellOf(c.id).hargaText->text, "Owned");
        EXPECT_FALSE(notice->activeSelf());
    }
    // The list was neither rebuilt nor re-sorted, and the other cell is still for sale.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Exact", "Gems", "Free", "Other"}));
    // Still showing its price proves that the taps did not turn neighbouring cells into owned
    // ones.
    EXPECT_EQ(CellOf("Other").hargaText->text, "10");

    // A bought cell only reports that it is owned.
    LogCapture log;
    // Ten times the price, so a lack of coins cannot be what stops a second payment.
    store->SetInt("PlayerCoins", 5000);
    Click(CellOf("Exact"));
    EXPECT_EQ(wallet->GetCoins(), 5000);
    EXPECT_EQ(log.Count("Item ini sudah kamu miliki!"), 1);
}

TEST_F(ShopTest, ARefusedPurchaseShowsTheNoticeAndTheSameCellSellsOnceTheBalanceCovers) {
    MakeShop({Kite("K1", Rarity::Rare, 500)});
    // One coin short of the price; adding a single coin below makes it exactly enough, so both
    // sides of the limit are tested.
    store->SetInt("PlayerCoins", 499);
    Click(CellOf("K1"));
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(wallet->GetCoins(), 499);
    EXPECT_FALSE(registry->IsSkinUnlocked("K1"));
    EXPECT_EQ(CellOf("K1").hargaText->text, "500");

    // Hidden by hand, so the check after the second tap shows whether the successful purchase
    // brought it up again.
    notice->SetActive(false);
    wallet->AddCoins(1);
    Click(CellOf("K1"));
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(wallet->GetCoins(), 0);
    EXPECT_TRUE(registry->IsSkinUnlocked("K1"));
}

TEST_F(ShopTest, ABoughtStringIsListedAsOwnedAfterChangingTabs) {
    store->SetInt("PlayerCoins", 100);
    MakeShop({Kite("K1", Rarity::Common)}, {String("b1", Rarity::Common), String("b2", Rarity::Rare)});
    Press(1);
    Click(CellOf("b2"));
    // Leaving the tab discards the cell that was bought. When the strings are listed again,
    // "Owned" has to come from the recorded unlock and not from the old cell.
    Press(0);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"K1"}));
    Press(1);
    EXPECT_EQ(CellOf("b2").hargaText->text, "Owned");
    EXPECT_EQ(CellOf("b1").hargaText->text, "100");
}

TEST_F(ShopTest, NothingIsPaidWhenThePurchaseCannotBeRecorded) {
    store->SetInt("PlayerCoins", 1000);
    MakeShop({Kite("K1", Rarity::Common, 300)});
    // Without the registry an unlock has nowhere to go. The shop has to find that out before it
    // takes coins, or the 300 would be lost with nothing gained.
    Destroy(&registry->object());
    Frame();
    LogCapture log;
    Click(CellOf("K1"));
    // Read from the store itself, so the check covers what would be kept and not just what is
    // shown.
    EXPECT_EQ(store->GetInt("PlayerCoins"), 1000);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "K1 is not bought"));
    EXPECT_EQ(CellOf("K1").hargaText->text, "300");
}

TEST_F(ShopTest, AnItemOwnedSinceItsCellWasBuiltIsNeverPaidForAndShowsOwnedAtTheNextOpening) {
    store->SetInt("PlayerCoins", 1000);
    MakeShop({Kite("K1", Rarity::Common, 300)}, {String("b1", Rarity::Common, 300), String("b2", Rarity::Rare)});
    // Won elsewhere while the shop shows it for sale: a tap turns the cell owned and pays nothing.
    registry->UnlockSkin("K1");
    // The cell was built before the unlock and still offers K1 for 300, which the balance covers.
    // Ownership has to be checked again at the tap, not taken from the cell.
    Click(CellOf("K1"));
    EXPECT_EQ(wallet->GetCoins(), 1000);
    EXPECT_EQ(CellOf("K1").hargaText->text, "Owned");
    EXPECT_FALSE(notice->activeSelf());

    // Won while the shop is closed: the list is fresh when it opens again, on the tab left up.
    Press(1);
    shop->object().SetActive(false);
    Frame();
    // Unlocked while the shop is inactive, so the change can reach the cells just by the list
    // being filled again on activation.
    registry->UnlockSkin("b1");
    shop->object().SetActive(true);
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b1", "b2"}));
    EXPECT_EQ(CellOf("b1").hargaText->text, "Owned");
    EXPECT_EQ(CellOf("b2").hargaText->text, "100");
    // Reopening keeps tab 1 selected, unlike a fresh start, which lists the kites.
    EXPECT_EQ(shop->groupButtons[1]->GetComponent<Image>()->colour, shop->colorAktif);
    Click(CellOf("b1"));
    EXPECT_EQ(wallet->GetCoins(), 1000);
}

// The shop of the real main menu, with the shipped catalogue.
class ShopScreenTest : public MenuFixture {};

TEST_F(ShopScreenTest, TheMenusShopSellsTheCatalogue) {
    // Set before the menu loads, so the balance is in place when the scene starts.
    PreferenceStore::Instance().SetInt("PlayerCoins", 1000);
    LoadMenu();
    Click("ButtonShop");
    Frame();
    Shop* shop = h.scene().FindFirst<Shop>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->object().activeInHierarchy());
    auto catalogue = game::SkinCatalogue::Shared(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
    // Collects the cells afresh on each call, because changing tabs replaces them and pointers
    // from an earlier call would go stale.
    auto live = [&] {
        std::vector<SkinItemUI*> cells;
        for (Transform* child : shop->container->transform().Children()) {
            if (!child->object().isBeingDestroyed()) cells.push_back(child->object().GetComponent<SkinItemUI>());
        }
        return cells;
    };
    EXPECT_EQ(live().size(), catalogue->layangan.size());

    // The first string for sale that costs coins within the balance: tap it, it is owned.
    Click(Panel("Shop"), "TabStrings");
    Frame();
    ASSERT_EQ(live().size(), catalogue->benang.size());
    for (SkinItemUI* cell : live()) {
        // Owned cells have to be passed over before the price is parsed, since std::stoi throws on
        // "Owned". The currency is told by the icon: a cell that shows its own coin texture is
        // priced in coins.
        if (cell->hargaText->text == "Owned" || cell->currencyIconImage->sprite.texture != cell->coinSprite.texture) {
            continue;
        }
        const int price = std::stoi(cell->hargaText->text);
        if (price > 1000) continue;
        Click(cell->object());
        // Still reading through the same pointer is fine, because a purchase updates the cell in
        // place and does not rebuild the list.
        EXPECT_EQ(cell->hargaText->text, "Owned");
        EXPECT_EQ(CurrencyManager::Instance->GetCoins(), 1000 - price);
        Label* coins = Panel("Shop").transform().Find("Balances/CoinText")->object().GetComponent<Label>();
        // The balance label is given a frame to pick up the new amount.
        Frame();
        EXPECT_EQ(coins->text, FormatNumber(1000 - price, "N0"));
        return;
    }
    // Reached when no cell qualified. Without it the test would pass without having bought
    // anything.
    ADD_FAILURE() << "no string costs 1000 coins or less";
}

}  // namespace
}  // namespace engine::test
