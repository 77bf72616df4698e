/*
 * Tests the equipment menu at two levels: SkinSelectorUITest wires a selector by hand to a few
 * made-up records, and EquipmentScreenTest opens the same selector inside the loaded main menu
 * with the catalogue from the content folder. The stored owned ids decide what the list holds, and
 * the stored selected ids decide what the info labels, stat rows and preview kite show. Both are
 * therefore written to the preference store before the scene is built. A list is rebuilt by
 * destroying its cells, so tests run a frame after each change and look the cells up again.
 */
#include "game/Skin/SkinSelectorUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/media/LineRenderer.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/Economy/CurrencyManager.h"
#include "game/LayanganPlayer/EkorLayanganKaku.h"
#include "game/Scenes/KiteRig.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Skin/MenuSelector.h"
#include "game/Skin/RotateOnDrag.h"
#include "game/Skin/Shop.h"
#include "game/Skin/SkinArt.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinManager.h"
#include "game/Skin/SkinUnlockSystem.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SkinRecord.h"

namespace engine::test {
namespace {

using game::BenangSkin;
using game::EkorSkin;
using game::IdleMode;
using game::LayanganSkin;
using game::Rarity;
using game::SkinItemUI;
using game::SkinManager;
using game::SkinSelectorUI;
using game::SkinUnlockSystem;

const std::filesystem::path kContent = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";

// The three stats come back as the Speed, Health and Regen rows. The texture is made for this id
// so that a test can tell from the preview which kite it wears.
LayanganSkin Kite(const char* id, Rarity rarity, float speed = 5.0f, float health = 200.0f, float regen = 10.0f) {
    LayanganSkin s = SkinRecord<LayanganSkin>(id, rarity, std::string("Kite ") + id);
    s.texture = Texture::Solid(std::string("tex-") + id, 2, 2, Vec4(1.0f));
    s.speed = speed;
    s.health = health;
    s.regeneration = regen;
    return s;
}

// Length, sharpness and durability feed the same three rows that a kite uses for its own stats.
BenangSkin String(const char* id, Rarity rarity, float length = 300.0f, float sharpness = 4.0f,
                  float durability = 2.5f) {
    BenangSkin s = SkinRecord<BenangSkin>(id, rarity, std::string("String ") + id);
    s.material = Material::Make(std::string("mat-") + id);
    s.maxLength = length;
    s.sharpness = sharpness;
    s.durability = durability;
    return s;
}

// A tail has no stats. Its material is what the tests look for on the preview's tail lines.
EkorSkin Tail(const char* id, Rarity rarity) {
    EkorSkin s = SkinRecord<EkorSkin>(id, rarity, std::string("Tail ") + id);
    s.material = Material::Make(std::string("mat-") + id);
    return s;
}

// The skin menu on a canvas, wired like the equipment screen: the scene's
// unlock registry, the game's equipment cell template, the info labels, the
// three stat rows and a preview kite with both tails.
class SkinSelectorUITest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Only the store is fetched here. The scene waits for Make, because each test first has to
        // fill the records and the stored selection.
        store = &PreferenceStore::Instance();
    }

    // Owned ids go in before the registry loads; nullAt puts an empty slot in allSkins there.
    SkinSelectorUI& Make(const std::string& owned, bool withRegistry = true, int nullAt = -1) {
        // One comma-separated string for all kinds together, such as "K1,K2,b1,e1".
        store->SetString("UnlockedSkins", owned);
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            Transform& c = canvas.transform();
            // Without a registry the pointer stays null and the menu has to manage alone, which
            // one test asks for.
            if (withRegistry) registry = &h.Create("SkinUnlockSystem").AddComponent<SkinUnlockSystem>();
            Object& menuObject = h.Create("SkinMenu");
            menu = &menuObject.AddComponent<SkinSelectorUI>();
            menu->skinManager = &menuObject.AddComponent<SkinManager>();
            // The menu keeps the addresses of the records. The three deques must therefore be
            // filled before Make and not be assigned again while the menu lives.
            for (const LayanganSkin& r : kites) menu->allSkins.push_back(&r);
            // With kites K1 and K2 and nullAt 1, the menu gets K1, an empty slot, K2. The index
            // must not exceed the number of kites.
            if (nullAt >= 0) menu->allSkins.insert(menu->allSkins.begin() + nullAt, nullptr);
            for (const BenangSkin& r : strings) menu->allBenang.push_back(&r);
            for (const EkorSkin& r : tails) menu->allEkor.push_back(&r);
            menu->skinItemPrefab = game::EquipmentItemCellTemplate(game::SkinScreenLook::Load(kContent));

            RectTransform& list = UiFactory::CreateRect(c, "Content", {1200, 600});
            list.Place({0.5f, 0.5f}, {-300, -150}, {1200, 600});
            auto& grid = list.object().AddComponent<GridLayoutGroup>();
            grid.cellSize = {game::kSkinCellWidth, game::kSkinCellHeight};
            grid.spacing = {20, 20};
            menu->container = &list.object();
            menu->namaSkinText = &UiFactory::CreateLabel(c, "Nama", "", 30, {300, 50});
            menu->kelangkaanText = &UiFactory::CreateLabel(c, "Kelangkaan", "", 30, {300, 50});
            menu->kelangkaanBg = &UiFactory::CreateImage(c, "KelangkaanBg", Sprite(), {300, 50});
            menu->selectedImageLayangan = &UiFactory::CreateImage(c, "EquippedKite", Sprite(), {50, 50});
            menu->selectedImageBenang = &UiFactory::CreateImage(c, "EquippedString", Sprite(), {50, 50});
            menu->selectedImageEkor = &UiFactory::CreateImage(c, "EquippedTail", Sprite(), {50, 50});
            for (int i = 0; i < 3; ++i) {
                const std::string n = std::to_string(i);
                Slider& slider = UiFactory::CreateSlider(c, "Slider" + n, {300, 20}, 0.0f, 1.0f, 0.0f);
                Label& caption = UiFactory::CreateLabel(c, "Caption" + n, "", 24, {200, 40});
                Label& value = UiFactory::CreateLabel(c, "Value" + n, "", 24, {200, 40});
                // The comma operators keep all three assignments under the one condition. Row 0 is
                // speed, row 1 health and row 2 defense, and strings later reuse the same rows
                // under other captions.
                if (i == 0) menu->speedSlider = &slider, menu->speedLabelText = &caption, menu->speedValueText = &value;
                if (i == 1) menu->healthSlider = &slider, menu->healthLabelText = &caption, menu->healthValueText = &value;
                if (i == 2) menu->defenseSlider = &slider, menu->defenseLabelText = &caption, menu->defenseValueText = &value;
            }
            Object& kite = h.Create("Preview");
            preview = game::BuildKiteVisuals(h.scene(), kite, Vec4(1.0f), false);
            menu->targetRenderer = preview.body;
            menu->ekorBesar = preview.ekorBesar;
            menu->ekorNormal = preview.ekorNormal;
            // The normal tail has one line and the big tail four. Fetching them with at() stops
            // the test at once if the built kite has fewer.
            menu->ekorLine = preview.normalTail.at(0)->GetComponent<LineRenderer>();
            menu->ekorB1Line = preview.bigTail.at(0)->GetComponent<LineRenderer>();
            menu->ekorB2Line = preview.bigTail.at(1)->GetComponent<LineRenderer>();
            menu->ekorB3Line = preview.bigTail.at(2)->GetComponent<LineRenderer>();
            menu->ekorB4Line = preview.bigTail.at(3)->GetComponent<LineRenderer>();
        });
        // Takes the menu past its start, which already builds the lists and shows the stored
        // selection. A test that wants the log lines of that first build has to begin its capture
        // before calling Make.
        Frame();
        return *menu;
    }

    // The ids of the cells now in the list, in sibling order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (Transform* child : menu->container->transform().Children()) {
            // A cell replaced during this frame can still hang under the container. It is skipped
            // so that the result shows the newest build only.
            if (child->object().isBeingDestroyed()) continue;
            ids.push_back(IdOf(*child->object().GetComponent<SkinItemUI>()));
        }
        return ids;
    }
    // A cell keeps its record in the member for its kind, so the first one that is set gives the
    // id. "?" stands for a cell that was never set up and makes the comparison of ids fail
    // visibly.
    static std::string IdOf(const SkinItemUI& cell) {
        if (cell.currentSkin) return cell.currentSkin->skinID;
        if (cell.currentBenang) return cell.currentBenang->skinID;
        if (cell.currentEkor) return cell.currentEkor->skinID;
        return "?";
    }
    SkinItemUI& CellOf(const std::string& id) const {
        for (Transform* child : menu->container->transform().Children()) {
            auto* cell = child->object().GetComponent<SkinItemUI>();
            if (!child->object().isBeingDestroyed() && IdOf(*cell) == id) return *cell;
        }
        // A function that returns a reference cannot give up with an ASSERT. It records the
        // failure and hands back the first child, so the container must not be empty.
        ADD_FAILURE() << id << " is not listed";
        return *menu->container->transform().GetChild(0)->object().GetComponent<SkinItemUI>();
    }
    // The selected look is recognised by the button's texture, which works as long as the
    // template's two button sprites use different textures.
    bool Framed(const SkinItemUI& cell) const {
        return cell.buttonImage->sprite.texture == cell.spriteAktif.texture;
    }
    std::shared_ptr<Texture> PreviewTexture() const { return preview.body->sharedMaterial()->mainTexture; }
    // All five lines are gathered, the normal tail's first and then the big tail's four, whether
    // or not that tail is showing. A tail's material has to reach the hidden one as well.
    std::vector<std::shared_ptr<Material>> TailMaterials() const {
        std::vector<std::shared_ptr<Material>> out;
        for (const auto& line : {menu->ekorLine, menu->ekorB1Line, menu->ekorB2Line, menu->ekorB3Line,
                                 menu->ekorB4Line}) {
            out.push_back(line->sharedMaterial());
        }
        return out;
    }

    PreferenceStore* store = nullptr;
    std::deque<LayanganSkin> kites;  // the records outlive the screen, as the catalogue's do
    std::deque<BenangSkin> strings;
    std::deque<EkorSkin> tails;
    SkinSelectorUI* menu = nullptr;
    SkinUnlockSystem* registry = nullptr;
    game::KiteVisuals preview;
};

TEST_F(SkinSelectorUITest, ListsOnlyOwnedRecordsHighestRarityFirstKeepingTheAuthoredOrderOfEqualOnes) {
    // Equal rarities stand apart in the authored order: L1 is second and L2 fifth, C1 first and C2
    // last. The sort has to keep each pair in that order while it moves M1 to the front.
    kites = {Kite("C1", Rarity::Common), Kite("L1", Rarity::Legendary), Kite("R1", Rarity::Rare),
             Kite("M1", Rarity::Mythic), Kite("L2", Rarity::Legendary), Kite("C2", Rarity::Common)};
    strings = {String("b1", Rarity::Common), String("b2", Rarity::Epic), String("b3", Rarity::Rare)};
    tails = {Tail("e1", Rarity::Rare), Tail("e2", Rarity::Rare), Tail("e3", Rarity::Mythic)};
    // R1 and b3 are missing from the owned ids, so one kite and one string have to drop out of
    // their lists.
    Make("C1,L1,M1,L2,C2,b1,b2,e1,e2,e3");
    menu->GenerateSkinList();
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"M1", "L1", "L2", "C1", "C2"}));  // R1 is not owned
    // The three kinds share one container, so building the string list also has to clear away the
    // kite cells.
    menu->GenerateBenangList();
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b2", "b1"}));
    menu->GenerateEkorList();
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"e3", "e1", "e2"}));
    EXPECT_FALSE(CellOf("e1").hargaText);  // the equipment cell has no price
}

TEST_F(SkinSelectorUITest, OnlyTheLastBuildOfAFrameStaysOnScreen) {
    kites = {Kite("K1", Rarity::Common), Kite("K2", Rarity::Rare)};
    tails = {Tail("e1", Rarity::Common)};
    Make("K1,K2,e1");
    // No frame runs between the three calls, so 2 + 1 + 2 = 5 cells are made before any clearing
    // up can finish.
    menu->GenerateSkinList();
    menu->GenerateEkorList();
    menu->GenerateSkinList();
    Frame();
    // Counts the raw children and not Listed, which would skip cells on their way out. A count of
    // 2 shows that the other three are really gone.
    EXPECT_EQ(menu->container->transform().Children().size(), 2u);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"K2", "K1"}));
}

TEST_F(SkinSelectorUITest, AnEmptySlotAmongTheKitesIsReportedAndLeftOut) {
    kites = {Kite("K1", Rarity::Common), Kite("K2", Rarity::Rare)};
    LogCapture log;
    // The capture is already running here, so the report from the menu's own first build is
    // counted as well.
    Make("K1,K2", true, 1);
    EXPECT_EQ(log.Count("Ada skin NULL di allSkins list!"), 1);  // the start's build
    menu->GenerateSkinList();
    Frame();
    EXPECT_EQ(log.Count("Ada skin NULL di allSkins list!"), 2);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"K2", "K1"}));

    menu->allSkins.clear();
    menu->GenerateSkinList();
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "allSkins belum di-assign!"));
    // The failed build still clears the container; the cells of the previous list must not stay
    // behind.
    EXPECT_TRUE(Listed().empty());
}

TEST_F(SkinSelectorUITest, WithoutARegistryEveryListStaysEmptyAndSaysWhy) {
    kites = {Kite("K1", Rarity::Common)};
    strings = {String("b1", Rarity::Common)};
    tails = {Tail("e1", Rarity::Common)};
    // All three selections are stored although no list can be built, so that the info side has
    // something to show.
    SkinManager::ApplySkin("K1");
    SkinManager::ApplyBenang("b1");
    SkinManager::ApplyEkor("e1");
    LogCapture log;
    Make("K1,b1,e1", false);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(log.Count("SkinUnlockSystem.Instance masih null!"), 3);  // one per kind at start
    // The info side still shows the stored selection.
    EXPECT_EQ(menu->namaSkinText->text, "Tail e1");
    // The name label is shared and ends on the tail, the kind shown last, while each kind has an
    // equipped image of its own that keeps its icon.
    EXPECT_EQ(menu->selectedImageLayangan->sprite.texture, kites[0].icon.texture);
}

TEST_F(SkinSelectorUITest, StartShowsEveryStoredSelectionAndLeavesTheTailListUp) {
    kites = {Kite("K1", Rarity::Common), Kite("K2", Rarity::Epic)};
    // These values test the formats: 420 has no decimals, 3.04 becomes "3.0", and 7.25 is exact in
    // binary and so a true tie. Rounding ties to even would give "7.2".
    strings = {String("b1", Rarity::Common), String("b2", Rarity::Rare, 420, 7.25f, 3.04f)};
    tails = {Tail("e1", Rarity::Common), Tail("e2", Rarity::Legendary)};
    // The second record of each kind is selected, so a menu that simply showed the first one would
    // fail.
    SkinManager::ApplySkin("K2");
    SkinManager::ApplyBenang("b2");
    SkinManager::ApplyEkor("e2");
    Make("K1,K2,b1,b2,e1,e2");
    EXPECT_EQ(menu->selectedImageLayangan->sprite.texture, kites[1].icon.texture);
    EXPECT_EQ(menu->selectedImageBenang->sprite.texture, strings[1].icon.texture);
    EXPECT_EQ(menu->selectedImageEkor->sprite.texture, tails[1].icon.texture);
    // The kite and the string are shown as well, although the list that stays up is the one of the
    // tails.
    EXPECT_EQ(PreviewTexture(), kites[1].texture);
    for (const auto& m : TailMaterials()) EXPECT_EQ(m, tails[1].material);

    EXPECT_EQ(Listed(), (std::vector<std::string>{"e2", "e1"}));
    EXPECT_TRUE(Framed(CellOf("e2")));
    EXPECT_FALSE(Framed(CellOf("e1")));
    EXPECT_EQ(menu->namaSkinText->text, "Tail e2");
    EXPECT_EQ(menu->kelangkaanText->text, "Legendary");
    // The stat rows hold the string's captions and values.
    h.RunSeconds(0.5);
    // The tail is shown last but has no stats of its own, so the rows keep what the string put
    // there just before.
    EXPECT_EQ(menu->speedLabelText->text, "Length");
    EXPECT_EQ(menu->speedValueText->text, "420");
    EXPECT_EQ(menu->healthLabelText->text, "Sharpness");
    EXPECT_EQ(menu->healthValueText->text, "7.3");  // 7.25 rounds up
    EXPECT_EQ(menu->defenseLabelText->text, "Durability");
    EXPECT_EQ(menu->defenseValueText->text, "3.0");
}

TEST_F(SkinSelectorUITest, AKiteShowsItsNameRarityPreviewTailAndStatRows) {
    struct Case {
        const char* id;
        bool isBig;
        IdleMode idle;
        bool bigTail, normalTail;
    };
    // The idle mode comes before the size: both Bali kites show no tail at all. With Sumbar, the
    // big kite shows the big tail and the other one the normal tail.
    const Case cases[] = {
        {"BigSumbar", true, IdleMode::Sumbar, true, false},
        {"BigBali", true, IdleMode::Bali, false, false},
        {"NormalBali", false, IdleMode::Bali, false, false},
        {"NormalSumbar", false, IdleMode::Sumbar, false, true},
    };
    for (const Case& c : cases) {
        // Health 450 lies above the slider's top of 400, so the text has to give the true value
        // while the slider stands at its end. The regeneration of 12.5 is a tie that tests the
        // rounding.
        LayanganSkin k = Kite(c.id, Rarity::Mythic, 5.0f, 450.0f, 12.5f);
        k.isBig = c.isBig;
        k.defaultIdleMode = c.idle;
        kites.push_back(k);
    }
    std::shared_ptr<Material> shared = Material::Make("shared body");
    // No id is owned. SetSkinInfoUI is called directly below and has to work from the record
    // alone, without the kite being in the list.
    Make("");
    // Put on after Make, so that showing the kites starts from a material someone else could also
    // be using. Writing a kite's texture into it would change every other user.
    preview.body->SetSharedMaterial(shared);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.id);
        // The four kites are shown one after another on the same preview, so each has to switch
        // off the tail that the one before switched on.
        menu->SetSkinInfoUI(kites[i]);
        EXPECT_EQ(menu->namaSkinText->text, std::string("Kite ") + c.id);
        EXPECT_EQ(menu->kelangkaanText->text, "Mythic");
        EXPECT_EQ(menu->kelangkaanBg->colour, SkinSelectorUI::GetColorByRarity(Rarity::Mythic));
        EXPECT_EQ(PreviewTexture(), kites[i].texture);
        EXPECT_EQ(menu->selectedImageLayangan->sprite.texture, kites[i].icon.texture);
        EXPECT_EQ(preview.ekorBesar->activeSelf(), c.bigTail);
        EXPECT_EQ(preview.ekorNormal->activeSelf(), c.normalTail);
        h.RunSeconds(0.5);
        EXPECT_EQ(menu->speedLabelText->text, "Speed");
        EXPECT_EQ(menu->speedValueText->text, "5.0");
        EXPECT_EQ(menu->healthLabelText->text, "Health");
        EXPECT_EQ(menu->healthValueText->text, "450");
        EXPECT_FLOAT_EQ(menu->healthSlider->value(), 400.0f);  // full from 400 on
        EXPECT_FLOAT_EQ(menu->healthSlider->maxValue(), 400.0f);
        EXPECT_EQ(menu->defenseLabelText->text, "Regen");
        EXPECT_EQ(menu->defenseValueText->text, "13");  // 12.5 rounds away from zero
    }
    // The preview wears its own copy: the material it shared is untouched.
    EXPECT_EQ(shared->mainTexture, nullptr);
}

TEST_F(SkinSelectorUITest, AStringLeavesThePreviewAloneAndATailOnlyDressesItsLines) {
    kites = {Kite("K1", Rarity::Common)};
    // The values lie at the edges of the format: 10.0 needs two digits before the point, and a
    // durability of 0 has to read "0.0", not stay blank.
    strings = {String("b1", Rarity::Rare, 300, 10.0f, 0.0f)};
    tails = {Tail("e1", Rarity::Epic)};
    SkinManager::ApplySkin("K1");
    Make("K1,b1,e1");
    // Noted before anything else is shown, to prove at the end that dressing the lines does not
    // change which tail is visible.
    const bool normalTail = preview.ekorNormal->activeSelf();
    menu->SetBenangInfoUI(strings[0]);
    h.RunSeconds(0.5);
    EXPECT_EQ(menu->speedValueText->text, "300");
    // Strings scale this row differently from kites: a length of 300 against a maximum of 500
    // fills three fifths of the slider.
    EXPECT_FLOAT_EQ(menu->speedSlider->maxValue(), 500.0f);
    EXPECT_EQ(menu->healthValueText->text, "10.0");
    EXPECT_EQ(menu->defenseValueText->text, "0.0");
    EXPECT_EQ(menu->selectedImageBenang->sprite.texture, strings[0].icon.texture);
    // The preview still wears the kite selected at the start, since a string has no picture on it.
    EXPECT_EQ(PreviewTexture(), kites[0].texture);

    menu->SetEkorInfoUI(tails[0]);
    h.RunSeconds(0.5);
    EXPECT_EQ(menu->kelangkaanText->text, "Epic");
    EXPECT_EQ(menu->speedLabelText->text, "Length");  // the rows keep the string's
    EXPECT_EQ(menu->speedValueText->text, "300");
    for (const auto& m : TailMaterials()) EXPECT_EQ(m, tails[0].material);
    EXPECT_EQ(preview.ekorNormal->activeSelf(), normalTail);
}

TEST_F(SkinSelectorUITest, AStatRowCountsUpFromZeroWhileItsSliderMovesFromWhereItStood) {
    kites = {Kite("K1", Rarity::Common)};
    Make("K1");
    Slider& slider = *menu->speedSlider.Get();
    Label& value = *menu->speedValueText.Get();
    // The range has to reach beyond 8, or the slider would stop at its maximum and never show the
    // values passed in below.
    slider.SetMaxValue(10.0f);
    menu->AnimateStat(&slider, &value, 8.0f, "0.0");
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    EXPECT_EQ(value.text, "8.0");

    // A second run on the same row, from a slider at 8 to a target of 6. The number starts again
    // from 0 and rises, while the slider falls, so the two move in opposite directions.
    menu->AnimateStat(&slider, &value, 6.0f, "0.0");
    // Short enough to catch both under way. Together with the 0.4 s further down it makes the same
    // 0.5 s that the first run was given to finish.
    h.RunSeconds(0.1);
    const float label = std::stof(value.text);
    EXPECT_GT(label, 0.0f);
    EXPECT_LT(label, 6.0f);  // counting up from 0
    EXPECT_GT(slider.value(), 6.0f);  // coming down from 8
    EXPECT_LT(slider.value(), 8.0f);
    h.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(slider.value(), 6.0f);
    EXPECT_EQ(value.text, "6.0");
}

TEST_F(SkinSelectorUITest, TappingACellStoresItAndMovesTheSelectedLookToIt) {
    kites = {Kite("K1", Rarity::Common), Kite("K2", Rarity::Rare), Kite("K3", Rarity::Epic)};
    SkinManager::ApplySkin("K1");
    Make("K1,K2,K3");
    // Needed because the menu starts with the tail list up and CellOf would find no kite there.
    menu->setLayangan();
    Frame();
    EXPECT_TRUE(Framed(CellOf("K1")));
    Click(CellOf("K2"));
    // The tap stores the id and the menu rebuilds its list. After this frame the old cells are
    // gone, so every check below looks its cell up again.
    Frame();
    EXPECT_EQ(store->GetString("SelectedSkin"), "K2");
    // The order depends on rarity alone, Epic, Rare, Common. Selecting K2 does not move it to the
    // front.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"K3", "K2", "K1"}));
    EXPECT_TRUE(Framed(CellOf("K2")));
    EXPECT_FALSE(Framed(CellOf("K1")));
    EXPECT_EQ(menu->namaSkinText->text, "Kite K2");
    EXPECT_EQ(menu->selectedImageLayangan->sprite.texture, kites[1].icon.texture);
    EXPECT_EQ(PreviewTexture(), kites[1].texture);
}

TEST_F(SkinSelectorUITest, AStoredSelectionThatIsNotOwnedIsShownButNotListed) {
    kites = {Kite("K1", Rarity::Common), Kite("Gone", Rarity::Legendary)};
    SkinManager::ApplySkin("Gone");
    // "Gone" is a known record whose id is not among the owned ones. The list asks for ownership,
    // while the info side only has to find the record.
    Make("K1");
    menu->setLayangan();
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"K1"}));
    // No cell is framed in this case, since the selected kite has no cell.
    EXPECT_FALSE(Framed(CellOf("K1")));
    EXPECT_EQ(menu->namaSkinText->text, "Kite Gone");

    // A stored id that names no record: the list is built, nothing is shown, and it is said.
    SkinManager::ApplySkin("NoSuchKite");
    LogCapture log;
    menu->setLayangan();
    Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"K1"}));
    // The label still holds the name from the earlier part of the test: an unknown id leaves the
    // info side as it was and does not blank it.
    EXPECT_EQ(menu->namaSkinText->text, "Kite Gone");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchKite"));
}

TEST(SkinSelectorUIColours, RarityColoursAreTheAuthoredHtmlColours) {
    struct Case {
        Rarity rarity;
        const char* hex;
    };
    const Case cases[] = {{Rarity::Common, "#9D9D9D"},
                          {Rarity::Rare, "#0070DD"},
                          {Rarity::Epic, "#A335EE"},
                          {Rarity::Legendary, "#FFD700"},
                          {Rarity::Mythic, "#FF003C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        // The comparison has no tolerance, so the colour in the code has to come to the very
        // floats that parsing the hex text gives.
        EXPECT_EQ(SkinSelectorUI::GetColorByRarity(c.rarity), *game::ParseHexColour(c.hex));
    }
    // The value 7 matches none of the five rarities above and has to fall back to an opaque mid
    // grey.
    EXPECT_EQ(SkinSelectorUI::GetColorByRarity(static_cast<Rarity>(7)), Vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

// The equipment screen of the real main menu, with the shipped catalogue.
class EquipmentScreenTest : public MenuFixture {
protected:
    // The main menu has to be loaded and showing its buttons. A failed ASSERT in here ends only
    // this helper and not the test that called it, so selector may then still be null.
    void Open() {
        Click("ButtonEquipment");
        Frame();
        selector = h.scene().FindFirst<SkinSelectorUI>();
        ASSERT_NE(selector, nullptr);
        ASSERT_TRUE(Panel("Equipment").activeInHierarchy());
    }
    // The pointers are good until the list is rebuilt, which a tap on a cell or on a tab brings
    // about. Call it again after such a change.
    std::vector<SkinItemUI*> Cells() const {
        std::vector<SkinItemUI*> cells;
        for (Transform* child : selector->container->transform().Children()) {
            if (!child->object().isBeingDestroyed()) cells.push_back(child->object().GetComponent<SkinItemUI>());
        }
        return cells;
    }
    std::vector<std::string> KiteIds() const {
        std::vector<std::string> ids;
        // A cell that holds no kite gives "?", so a list of another kind cannot pass for kites
        // when the ids are compared.
        for (SkinItemUI* cell : Cells()) ids.push_back(cell->currentSkin ? cell->currentSkin->skinID : "?");
        return ids;
    }
    // Obtained through Shared with the same folder, so that its textures can be compared by
    // identity with those on the screen. The fixture keeps it alive through the test.
    std::shared_ptr<const game::SkinCatalogue> catalogue = game::SkinCatalogue::Shared(kContent);
    SkinSelectorUI* selector = nullptr;
};

TEST_F(EquipmentScreenTest, MyKitesListsTheOwnedKitesAndATapEquipsOne) {
    // The defaults and one kite more, bought earlier.
    std::vector<std::string> owned = catalogue->defaultLayanganIDs;
    for (const LayanganSkin& k : catalogue->layangan) {
        // Takes the first kite that is not among the defaults and stops there, so exactly one is
        // added.
        if (std::find(owned.begin(), owned.end(), k.skinID) == owned.end()) {
            owned.push_back(k.skinID);
            break;
        }
    }
    // The test needs a second kite to tap. This also fails early if the catalogue has nothing
    // beyond a single default.
    ASSERT_GE(owned.size(), 2u);
    std::string stored;
    for (const std::string& id : owned) stored += (stored.empty() ? "" : ",") + id;
    // Stored before LoadMenu, because the registry reads the owned ids as the scene loads.
    PreferenceStore::Instance().SetString("UnlockedSkins", stored);
    LoadMenu();
    Open();
    std::vector<std::string> listed = KiteIds();
    EXPECT_EQ(listed.size(), owned.size());
    for (const std::string& id : owned) EXPECT_NE(std::find(listed.begin(), listed.end(), id), listed.end()) << id;
    EXPECT_EQ(selector->namaSkinText->text, catalogue->FindLayangan(SkinManager::GetCurrentSkinID())->namaSkin);

    // Tap a kite other than the equipped one.
    SkinItemUI* other = nullptr;
    for (SkinItemUI* cell : Cells()) {
        // With no break, the last kite that is not equipped is kept; any of them would do.
        if (cell->currentSkin->skinID != SkinManager::GetCurrentSkinID()) other = cell;
    }
    ASSERT_NE(other, nullptr);
    // A copy, because the tap rebuilds the list and destroys the cell together with the record it
    // holds. The pointer other must not be used after the click.
    const LayanganSkin chosen = *other->currentSkin;
    Click(other->object());
    Frame();
    EXPECT_EQ(PreferenceStore::Instance().GetString("SelectedSkin"), chosen.skinID);
    EXPECT_EQ(selector->namaSkinText->text, chosen.namaSkin);
    EXPECT_EQ(selector->targetRenderer->sharedMaterial()->mainTexture, chosen.texture);
    for (SkinItemUI* cell : Cells()) {
        // Compares two yes-or-no answers: the chosen kite's cell has to be framed and each other
        // cell has to be unframed, so a frame left on the old kite fails as well.
        EXPECT_EQ(cell->buttonImage->sprite.texture == cell->spriteAktif.texture,
                  cell->currentSkin->skinID == chosen.skinID)
            << cell->currentSkin->skinID;
    }

    // The tail tab hides the stats; leaving and coming back opens on the kite tab again.
    Object& stats = *h.scene().FindFirst<game::MenuSelector>()->Attribut.Get();
    Click(Panel("Equipment"), "ListPanel/TabTail");
    Frame();
    EXPECT_FALSE(stats.activeSelf());
    // Guards the access to the first cell on the next line, which an empty tail list would make
    // invalid.
    ASSERT_FALSE(Cells().empty());
    EXPECT_TRUE(Cells()[0]->currentEkor.has_value());
    Click(Panel("Equipment"), "ButtonBack");
    Frame();
    EXPECT_FALSE(Panel("Equipment").activeSelf());
    Open();
    EXPECT_TRUE(stats.activeSelf());
    // The size shows that the list was built anew for kites and neither kept the tails nor doubled
    // its cells.
    EXPECT_EQ(KiteIds().size(), owned.size());
    EXPECT_EQ(selector->namaSkinText->text, chosen.namaSkin);
}

TEST_F(EquipmentScreenTest, AKiteBoughtInTheShopWaitsInMyKitesUnequipped) {
    // Both purses are filled, since the item picked further down may cost either currency.
    PreferenceStore::Instance().SetInt("PlayerCoins", 1000000);
    PreferenceStore::Instance().SetInt("PlayerDiamonds", 1000000);
    LoadMenu();
    // Noted before the purchase, to show at the end that buying did not change what is equipped.
    const std::string equipped = SkinManager::GetCurrentSkinID();
    Click("ButtonShop");
    Frame();
    game::Shop* shop = h.scene().FindFirst<game::Shop>();
    ASSERT_NE(shop, nullptr);
    SkinItemUI* forSale = nullptr;
    for (Transform* child : shop->container->transform().Children()) {
        auto* cell = child->object().GetComponent<SkinItemUI>();
        if (cell->hargaText->text != "Owned") forSale = cell;  // the last: the rarest, at the bottom
    }
    ASSERT_NE(forSale, nullptr);
    // The cell lies below the visible part of the list; scroll it into view first.
    shop->scrollRect->SetVerticalNormalizedPosition(0.0f);
    // Gives the list a frame to move its cells after the scroll, so that the tap goes to the
    // cell's new place.
    Frame();
    Click(forSale->object());
    Frame();
    // Reads the same cell after the purchase. The shop has to update it in place, unlike the
    // equipment list, which replaces its cells after a tap.
    ASSERT_EQ(forSale->hargaText->text, "Owned");
    std::string bought;
    for (const LayanganSkin& k : catalogue->layangan) {
        // The bought kite is recognised by its icon, the one thing a shop cell and the catalogue
        // share here. That needs each kite to have an icon texture of its own.
        if (k.icon.texture == forSale->icon->sprite.texture) bought = k.skinID;
    }
    ASSERT_FALSE(bought.empty());
    Click(Panel("Shop"), "ButtonBack");
    Frame();

    Open();
    std::vector<std::string> listed = KiteIds();
    EXPECT_NE(std::find(listed.begin(), listed.end(), bought), listed.end());
    // Owning and equipping are separate steps: the new kite appears in the list while the selected
    // id stays what it was.
    EXPECT_EQ(SkinManager::GetCurrentSkinID(), equipped);
}

TEST_F(EquipmentScreenTest, ThePreviewKiteShowsWithTheScreenAndTurnsUnderADrag) {
    LoadMenu();
    game::RotateOnDrag* drag = nullptr;
    // The preview is a root of the scene and not a child of the panel. It is found by name among
    // the roots while it is still inactive.
    for (Object* root : h.scene().Roots()) {
        if (root->name() == "PreviewLayangan") drag = root->GetComponent<game::RotateOnDrag>();
    }
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->object().activeInHierarchy());
    std::vector<Object*> skyKites;
    for (Object* root : h.scene().Roots()) {
        // Searching backwards from position 0 can only match at the very start, so this is a test
        // for names that begin with "KiteFar".
        if (root->name().rfind("KiteFar", 0) == 0) skyKites.push_back(root);
    }
    // A fixed count, because with an empty list the loops over the sky kites below would pass
    // without checking anything.
    ASSERT_EQ(skyKites.size(), 2u);
    Open();
    ASSERT_TRUE(drag->object().activeInHierarchy());
    for (Object* k : skyKites) EXPECT_FALSE(k->activeSelf()) << k->name() << " would stand beside the preview";
    Frame();
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    // The touch starts where the kite's centre appears on screen, since a drag has to begin on the
    // kite.
    const Vec3 at = camera->WorldToScreenPoint(drag->transform().position());
    const Vec2 start{at.x, at.y};
    const Vec3 before = drag->targetRotationEuler;
    // Each change of the finger lands at the start of a frame, as the front end delivers it.
    auto touch = [&](const std::function<void()>& change) {
        Input::Get().BeginFrame();
        change();
        h.RunFrame();
    };
    touch([&] { Input::Get().TouchBegin(0, start); });
    EXPECT_TRUE(drag->isDragging);
    touch([&] { Input::Get().TouchMove(0, start + Vec2(100, 0)); });
    touch([&] { Input::Get().TouchEnd(0, start + Vec2(100, 0)); });
    EXPECT_FALSE(drag->isDragging);
    // A drag of 100 pixels to the right lowers the target angle by 20 degrees, 0.2 per pixel: from
    // 30 it would go to 10. The starting angle is normalised first, because the drag counts from
    // the normalised one.
    EXPECT_NEAR(drag->targetRotationEuler.y, game::RotateOnDrag::NormalizeAngle(before.y) - 20.0f, 1e-3f);
    // The drag only moves the target; the kite follows it over time and needs this long to arrive.
    h.RunSeconds(2.0);
    // Measures the difference around the circle. Angles of 340 and -20 point the same way, though
    // plain subtraction would make them 360 apart.
    EXPECT_NEAR(engine::DeltaAngle(drag->transform().eulerAngles().y, drag->targetRotationEuler.y), 0.0f, 0.01f);

    Click(Panel("Equipment"), "ButtonBack");
    Frame();
    EXPECT_FALSE(drag->object().activeInHierarchy());
    // Leaving the screen has to undo both changes: the preview goes away and the sky kites hidden
    // on opening come back.
    for (Object* k : skyKites) EXPECT_TRUE(k->activeSelf()) << k->name();
}

}  // namespace
}  // namespace engine::test
