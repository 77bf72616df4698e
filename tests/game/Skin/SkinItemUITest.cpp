/*
 * Checks single shop, equipment and gacha cells: each test puts a cell on a canvas, calls one of
 * its setup methods and reads back the sprites, colours, texts and active flags it left. Several
 * tests set the same cell up repeatedly, because a setup has to undo whatever the one before it
 * did. The selected look depends on ids stored through SkinManager, so those are written before
 * the setup that reads them. Taps go through the fixture's Click and are judged by callbacks,
 * captured log lines and the preference store. The last test needs no cell and feeds look
 * descriptions as text to the parser that supplies the colours.
 */
#include "game/Skin/SkinItemUI.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Skin/SkinManager.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

using game::BenangSkin;
using game::CurrencyType;
using game::EkorSkin;
using game::LayanganSkin;
using game::Rarity;
using game::SkinItemUI;

// The macro has to expand to the source folder, so the tests read the content kept beside the code
// and not a copy of it.
const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

// The id also serves as the name and as the texture's label. The tests compare textures to tell
// whose icon a cell is showing.
LayanganSkin Kite(const char* id, Rarity rarity) {
    LayanganSkin s;
    s.skinID = id;
    s.namaSkin = id;
    s.kelangkaan = rarity;
    s.icon = Sprite::FromTexture(Texture::Solid(id, 4, 4, Vec4(1.0f)));
    return s;
}

// A canvas holding cells made from the game's own templates, and a pointer that taps them.
class SkinItemUITest : public ScreenFixture {
protected:
    void SetUp() override {
        // The base runs first because the harness h, used on the next line, is inherited from it.
        ScreenFixture::SetUp();
        h.Build([&] { canvas = &UiFactory::CreateCanvas(h.scene(), "Canvas"); });
        look = game::SkinScreenLook::Load(kContent);
    }
    // The template needs a SkinItemUI on its root object, since the result is dereferenced at
    // once. One frame runs before the cell is handed out, so a test starts from a cell that has
    // already lived through a frame. The scene owns the cell; the caller gets a plain reference.
    SkinItemUI& Cell(const Template& tmpl) {
        Object& o = h.scene().Instantiate(tmpl, &canvas->transform());
        Frame();
        return *o.GetComponent<SkinItemUI>();
    }
    SkinItemUI& ShopCell() { return Cell(game::ShopItemCellTemplate(look)); }
    SkinItemUI& EquipmentCell() { return Cell(game::EquipmentItemCellTemplate(look)); }
    // Unlike the other two, this cell is built straight under the canvas and reads the content
    // folder itself, without using look. It gets the same single frame.
    SkinItemUI& GachaCell() {
        SkinItemUI* cell = game::BuildSkinItemCell(canvas->transform(), kContent).GetComponent<SkinItemUI>();
        Frame();
        return *cell;
    }

    // Not owned. It is set inside the build step of SetUp and points into the harness's scene.
    Canvas* canvas = nullptr;
    game::SkinScreenLook look;
};

// Rare is listed twice, red first and blue later, and has to give red. Common is not listed and
// has to give white, which is Vec4(1.0f).
TEST_F(SkinItemUITest, BackgroundTakesTheFirstColourOfItsRarityElseWhite) {
    SkinItemUI& cell = ShopCell();
    const Vec4 red{1, 0, 0, 1};
    const Vec4 blue{0, 0, 1, 1};
    cell.rarityColors = {{Rarity::Rare, red}, {Rarity::Epic, blue}, {Rarity::Rare, blue}};
    struct Case {
        Rarity rarity;
        Vec4 expected;
    };
    const Case cases[] = {{Rarity::Rare, red}, {Rarity::Epic, blue}, {Rarity::Common, Vec4(1.0f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::RarityName(c.rarity));
        // A colour fade still running on the background does not win over the setup.
        Tweens::Colour(*cell.bg.Get(), {0, 1, 0, 1}, 5.0f);
        // This frame gets the fade under way. With 5 seconds to run it is nowhere near its end
        // when the setup comes.
        Frame();
        cell.SetupShop("x", Sprite(), 10, c.rarity, false, CurrencyType::Coin);
        // A fade that survived the setup would write the background again during this frame, so
        // the colour is checked after it and not before.
        Frame();
        EXPECT_EQ(cell.bg->colour, c.expected);
        EXPECT_EQ(cell.GetColorFromSettings(c.rarity), c.expected);
    }
}

TEST_F(SkinItemUITest, OnlyMythicItemsGlowInEverySetup) {
    SkinItemUI& shop = ShopCell();
    SkinItemUI& equipment = EquipmentCell();
    SkinItemUI& gacha = GachaCell();
    // The order matters because the cells are reused: Mythic lights the glow, Legendary has to put
    // it out again, and the closing Mythic has to bring it back.
    const Rarity rarities[] = {Rarity::Mythic, Rarity::Legendary, Rarity::Common, Rarity::Mythic};
    for (Rarity r : rarities) {
        SCOPED_TRACE(game::RarityName(r));
        const bool glows = r == Rarity::Mythic;
        LayanganSkin kite = Kite("K1", r);
        shop.SetupShop("K1", kite.icon, 10, r, false, CurrencyType::Coin);
        equipment.SetupLayangan(kite, nullptr);
        gacha.SetupLayangangGacha(kite, false);
        // The three setup methods are separate entry points, so each cell is held to the same glow
        // and icon rule.
        for (SkinItemUI* cell : {&shop, &equipment, &gacha}) {
            EXPECT_EQ(cell->glowVf->activeSelf(), glows);
            EXPECT_EQ(cell->glowVf2->activeSelf(), glows);
            EXPECT_EQ(cell->icon->sprite.texture, kite.icon.texture);
        }
    }
}

TEST_F(SkinItemUITest, ShopCellShowsThePriceWithItsCurrencyOrTheOwnedBadge) {
    SkinItemUI& cell = ShopCell();
    struct Case {
        const char* name;
        int harga;
        CurrencyType currency;
        bool owned;
        const char* text;
        // Points at a sprite of the cell under test, so the expected badge is whatever the
        // template assigned and no asset name is repeated here.
        const Sprite* badge;
        Vec4 plate;
    };
    // One cell goes through the cases in turn. "for sale again" follows "owned" and so has to
    // restore the number, the coin and the buy colour. Its price of 0 is written as "0", not
    // hidden.
    const Case cases[] = {
        {"coins", 12500, CurrencyType::Coin, false, "12500", &cell.coinSprite, SkinItemUI::kBuyColour},
        {"diamonds", 80, CurrencyType::Diamond, false, "80", &cell.diamondSprite, SkinItemUI::kBuyColour},
        {"owned", 80, CurrencyType::Diamond, true, "Owned", &cell.voradoOwned, Vec4(1.0f)},
        {"for sale again", 0, CurrencyType::Coin, false, "0", &cell.coinSprite, SkinItemUI::kBuyColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cell.SetupShop("x", Sprite(), c.harga, Rarity::Rare, c.owned, c.currency);
        // The price label stays active for an owned item too, because the word "Owned" is written
        // into that same label.
        EXPECT_TRUE(cell.hargaText->object().activeSelf());
        EXPECT_EQ(cell.hargaText->text, c.text);
        EXPECT_EQ(cell.currencyIconImage->sprite.texture, c.badge->texture);
        EXPECT_EQ(cell.buyImage->colour, c.plate);
    }
}

TEST_F(SkinItemUITest, ShopCellSetUpAgainAnswersEachTapOnce) {
    SkinItemUI& cell = ShopCell();
    int bought = 0;
    cell.SetupShop("x", Sprite(), 10, Rarity::Common, false, CurrencyType::Coin, [&] { ++bought; });
    // The same callback is given a second time. If the setup added a listener without dropping the
    // earlier one, the single tap below would count 2.
    cell.SetupShop("x", Sprite(), 10, Rarity::Common, false, CurrencyType::Coin, [&] { ++bought; });
    Click(cell);
    EXPECT_EQ(bought, 1);

    // Owned now: a tap only reports it, even with a callback given.
    LogCapture log;
    cell.SetupShop("x", Sprite(), 10, Rarity::Common, true, CurrencyType::Coin, [&] { ++bought; });
    Click(cell);
    Click(cell);
    EXPECT_EQ(bought, 1);
    // Two taps give two log lines: the report is made for each tap, while bought stays at the 1
    // reached earlier.
    EXPECT_EQ(log.Count("Item ini sudah kamu miliki!"), 2);
}

// The callback argument may be left out. The tap then has to pass quietly, and it must not be
// mistaken for a tap on an owned item, hence the count of 0.
TEST_F(SkinItemUITest, ShopCellWithoutACallbackIgnoresTheTap) {
    SkinItemUI& cell = ShopCell();
    LogCapture log;
    cell.SetupShop("x", Sprite(), 10, Rarity::Common, false, CurrencyType::Coin);
    Click(cell);
    EXPECT_EQ(log.Count("Item ini sudah kamu miliki!"), 0);
}

TEST_F(SkinItemUITest, EquipmentCellFramesTheStoredSelectionAndHidesThePrice) {
    // Stored before any setup, because a cell picks its frame while it is being set up and does
    // not follow later changes.
    game::SkinManager::ApplySkin("K2");
    game::SkinManager::ApplyBenang("b1");
    game::SkinManager::ApplyEkor("e1");
    SkinItemUI& cell = ShopCell();  // a template with a price label, to see it hidden
    struct Case {
        const char* name;
        std::function<void()> setup;
        bool selected;
    };
    BenangSkin b1;
    b1.skinID = "b1";
    EkorSkin e2;
    e2.skinID = "e2";
    // The id "K2 " ends in a space and has to count as a different kite, so ids are matched
    // exactly, without trimming. The tail e2 is compared with the stored e1 and is likewise not
    // selected.
    const Case cases[] = {
        {"selected kite", [&] { cell.SetupLayangan(Kite("K2", Rarity::Rare), nullptr); }, true},
        {"other kite", [&] { cell.SetupLayangan(Kite("K2 ", Rarity::Rare), nullptr); }, false},
        {"selected string", [&] { cell.SetupBenang(b1, nullptr); }, true},
        {"other tail", [&] { cell.SetupEkor(e2, nullptr); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has hidden the label. Without switching it on again, the later cases
        // would pass even if their setup did nothing to it.
        cell.hargaText->object().SetActive(true);
        c.setup();
        EXPECT_FALSE(cell.hargaText->object().activeSelf());
        const Sprite& expected = c.selected ? cell.spriteAktif : cell.spriteNonaktif;
        EXPECT_EQ(cell.buttonImage->sprite.texture, expected.texture);
    }
}

TEST_F(SkinItemUITest, EquipmentTapStoresAndSavesTheSelectionThenCallsBack) {
    TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.sqlite";
    // The store is opened on a real file before anything is tapped, so that the test can close it
    // and read the selection back.
    PreferenceStore::Open(file);
    SkinItemUI& kiteCell = EquipmentCell();
    SkinItemUI& benangCell = EquipmentCell();
    SkinItemUI& ekorCell = EquipmentCell();
    // The kite and tail cells move apart so that no cell covers another and each tap lands on the
    // one it is meant for. Their positions differ by 600 and each is 220 wide, which leaves 380
    // between them.
    kiteCell.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {-300, 0}, {220, 270});
    ekorCell.GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {300, 0}, {220, 270});
    Frame();
    BenangSkin benang;
    benang.skinID = "b07";
    EkorSkin ekor;
    ekor.skinID = "e09";
    std::string calledWith;
    kiteCell.SetupLayangan(Kite("Naga01", Rarity::Epic), nullptr);  // no callback
    benangCell.SetupBenang(benang, nullptr, [&](const BenangSkin& s) { calledWith = s.skinID; });
    ekorCell.SetupEkor(ekor, nullptr);
    Click(kiteCell);
    Click(benangCell);
    Click(ekorCell);
    EXPECT_EQ(calledWith, "b07");
    // The cell does not reframe itself: the list rebuilds it.
    EXPECT_EQ(kiteCell.buttonImage->sprite.texture, kiteCell.spriteNonaktif.texture);

    // Reading the open store would only prove that the values are in memory. Closing it and
    // opening the file again proves that the taps saved them.
    PreferenceStore::Close();
    PreferenceStore& reopened = PreferenceStore::Open(file);
    EXPECT_EQ(reopened.GetString("SelectedSkin", ""), "Naga01");
    EXPECT_EQ(reopened.GetString("SelectedBenang", ""), "b07");
    EXPECT_EQ(reopened.GetString("SelectedEkor", ""), "e09");
}

TEST_F(SkinItemUITest, GachaCardPulsesWhileNewAndStopsWhenShownAsNotNew) {
    SkinItemUI& cell = GachaCell();
    Object& label = *cell.newLabel.Get();
    EXPECT_FALSE(label.activeSelf());
    cell.SetupLayangangGacha(Kite("K1", Rarity::Epic), true);
    EXPECT_TRUE(label.activeSelf());
    // 30 frames for 0.25 s means the harness steps 120 frames a second. Halfway through the swell
    // the scale has to lie strictly between its start and its peak, whatever the easing.
    h.RunFrames(30);  // 0.25 s of the 0.5 s swell
    const float swelled = label.transform().localScale().x;
    EXPECT_GT(swelled, 1.05f);
    EXPECT_LT(swelled, 1.2f);
    EXPECT_NE(label.transform().localEulerAngles().z, 0.0f);

    // Set up as new again: the pulse starts over from scale 1.
    cell.SetupLayangangGacha(Kite("K1", Rarity::Epic), true);
    // No frame runs between the setup and this check, so the setup itself has to put the scale
    // back and not leave it to the first step of the new pulse.
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.0f);

    h.RunFrames(30);
    cell.SetupLayangangGacha(Kite("K2", Rarity::Common), false);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_FALSE(Tweens::IsTweening(&label));
    // The scale is noted after the pulse was stopped in mid-swell. Being equal 30 frames later
    // shows that nothing drives the label any more.
    const Vec3 left = label.transform().localScale();
    h.RunFrames(30);
    EXPECT_EQ(label.transform().localScale(), left);  // kept as it stood
}

TEST_F(SkinItemUITest, GachaSetupKeepsTheTemplatesTapAndPrice) {
    SkinItemUI& cell = ShopCell();
    int bought = 0;
    cell.SetupShop("x", Sprite(), 25, Rarity::Common, false, CurrencyType::Coin, [&] { ++bought; });
    // The shop template is used on purpose: it has a price and a tap handler that the gacha setup
    // has to leave alone, and the setup has to cope with asking for a label that is not there.
    cell.SetupLayangangGacha(Kite("K1", Rarity::Mythic), true);  // no label on this template
    EXPECT_EQ(cell.hargaText->text, "25");
    Click(cell);
    EXPECT_EQ(bought, 1);
}

TEST(SkinScreenLook, TheShippedLookLoadsCleanlyAndADamagedOneFallsBackPartByPart) {
    {
        LogCapture log;
        const game::SkinScreenLook shipped = game::SkinScreenLook::Load(kContent);
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "Skin screens"));
        EXPECT_FALSE(log.Contains(LogLevel::Error, "Skin screens"));
        EXPECT_EQ(shipped.rarityColors.size(), 5u);
    }
    const game::SkinScreenLook builtIn = game::SkinScreenLook::Parse("", "none");
    // Gives the first entry for a rarity. A missing one yields -1 in every channel, which no
    // parsed colour has, so a gap shows up as a mismatch against the built-in look.
    auto colourOf = [](const game::SkinScreenLook& look, Rarity r) {
        for (const auto& entry : look.rarityColors) {
            if (entry.rarity == r) return entry.color;
        }
        return Vec4(-1.0f);
    };
    struct Case {
        const char* name;
        const char* text;
        const char* logged;    // a fragment of the line that reports it
        Vec4 rare;             // the Rare colour that results
        bool builtInTab;       // the chosen tab keeps the built-in yellow
    };
    const Vec4 red{1, 0, 0, 1};
    const Vec4 builtInRare = colourOf(builtIn, Rarity::Rare);
    // Each case damages one part and checks that the rest survives. With "Shiny" beside it, the
    // valid Rare entry still turns red; with a number as the tab colour, Rare is red and only the
    // tab falls back.
    const Case cases[] = {
        {"not JSON", "{\"rarityColors\": ", "not a JSON object", builtInRare, true},
        {"no colours", "{\"shopTabActive\": \"#ff0000\"}", "no \"rarityColors\"", builtInRare, false},
        {"unknown rarity", "{\"rarityColors\": {\"Rare\": \"#ff0000\", \"Shiny\": \"#00ff00\"}}", "Shiny", red,
         true},
        {"bad colour", "{\"rarityColors\": {\"Rare\": \"red\"}}", "\"Rare\"", builtInRare, true},
        {"bad tab colour", "{\"rarityColors\": {\"Rare\": \"#ff0000\"}, \"shopTabActive\": 7}", "shopTabActive",
         red, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const game::SkinScreenLook look = game::SkinScreenLook::Parse(c.text, "look.json");
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(colourOf(look, Rarity::Rare), c.rare);
        // Every rarity keeps a colour: the ones left out take the built-in colours.
        for (Rarity r : {Rarity::Common, Rarity::Epic, Rarity::Legendary, Rarity::Mythic}) {
            EXPECT_EQ(colourOf(look, r), colourOf(builtIn, r)) << game::RarityName(r);
        }
        // Compared in both directions: with "no colours" the tab's #ff0000 is valid, so the tab
        // has to differ from the built-in one although the rarity colours all fall back.
        EXPECT_EQ(look.tabActive == builtIn.tabActive, c.builtInTab);
    }
}

}  // namespace
}  // namespace engine::test
