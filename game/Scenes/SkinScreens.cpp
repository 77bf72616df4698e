#include "game/Scenes/SkinScreens.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/core/TextFormat.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/Economy/CurrencyManager.h"
#include "game/LayanganPlayer/EkorLayanganKaku.h"
#include "game/Scenes/KiteRig.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/MenuWidgets.h"
#include "game/Skin/MenuSelector.h"
#include "game/Skin/RotateOnDrag.h"
#include "game/Skin/Shop.h"
#include "game/Skin/SkinArt.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinManager.h"
#include "game/Skin/SkinSelectorUI.h"

namespace game {

using engine::Alignment;
using engine::Button;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::RectTransform;
using engine::Sprite;
using engine::Transform;
using engine::UiFactory;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

using namespace menu_ui;

namespace {

// Index: the look file, painted sprites, the cell, small screen helpers,
// the shop, the equipment screen.

// --- The look file ----------------------------------------------------------

SkinScreenLook BuiltInLook() {
    SkinScreenLook look;
    look.rarityColors = {{Rarity::Common, {0.36f, 0.42f, 0.52f, 1.0f}},
                         {Rarity::Rare, {0.17f, 0.44f, 0.82f, 1.0f}},
                         {Rarity::Epic, {0.55f, 0.25f, 0.85f, 1.0f}},
                         {Rarity::Legendary, {0.85f, 0.60f, 0.08f, 1.0f}},
                         {Rarity::Mythic, {0.83f, 0.16f, 0.33f, 1.0f}}};
    return look;
}

// --- Painted sprites ---------------------------------------------------------

float Coverage(float signedDistance) { return std::clamp(0.5f - signedDistance, 0.0f, 1.0f); }

Sprite Paint(const std::string& name, int size, const std::function<Vec4(float, float)>& at) {
    auto t = engine::Texture::Generate(name, size, size, [&](int px, int py) {
        const float x = (static_cast<float>(px) + 0.5f) - static_cast<float>(size) / 2;
        const float y = static_cast<float>(size) / 2 - (static_cast<float>(py) + 0.5f);  // up
        return at(x, y);
    });
    t->wrap = engine::TextureWrap::Clamp;
    return Sprite::FromTexture(t);
}

Sprite CoinSprite() {
    static Sprite s = Paint("CoinIcon", 64, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        const float a = Coverage(r - 30.0f);
        Vec4 c = r > 24.0f ? Vec4(0.80f, 0.52f, 0.05f, 1) : Vec4(1.0f, 0.80f, 0.20f, 1);
        if (r < 13.0f && r > 8.0f) c = Vec4(0.88f, 0.60f, 0.08f, 1);  // the stamped ring
        c.w *= a;
        return c;
    });
    return s;
}

Sprite DiamondSprite() {
    static Sprite s = Paint("DiamondIcon", 64, [](float x, float y) {
        const float d = std::abs(x) / 24.0f + std::abs(y) / 30.0f;
        const float a = Coverage((d - 1.0f) * 26.0f);
        Vec4 c = x < 0 ? Vec4(0.55f, 0.92f, 1.0f, 1) : Vec4(0.25f, 0.70f, 0.98f, 1);
        if (y > 8.0f) c = glm::mix(c, Vec4(1, 1, 1, 1), 0.35f);
        c.w *= a;
        return c;
    });
    return s;
}

Sprite OwnedSprite() {
    static Sprite s = Paint("OwnedBadge", 64, [](float x, float y) {
        const float r = std::sqrt(x * x + y * y);
        Vec4 c(0.26f, 0.72f, 0.34f, Coverage(r - 30.0f));
        // The tick: two strokes from (-14, 0) to (-4, -11) and on to (15, 12).
        auto stroke = [&](Vec2 a, Vec2 b) {
            const Vec2 p(x, y);
            const Vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            return glm::length(p - (a + ab * t));
        };
        const float tick = std::min(stroke({-14, 0}, {-4, -11}), stroke({-4, -11}, {15, 12}));
        const float w = Coverage(tick - 4.5f);
        c = Vec4(glm::mix(Vec3(c), Vec3(1.0f), w), c.w);
        return c;
    });
    return s;
}

// A rounded frame for 9-slicing: `thickness` pixels of `colour` inside the edge.
Sprite FrameSprite(const std::string& name, Vec4 colour, float thickness) {
    Sprite s = Paint(name, 64, [&](float x, float y) {
        const float half = 32.0f;
        const float radius = 20.0f;
        const Vec2 q = glm::abs(Vec2(x, y)) - Vec2(half - radius);
        const float outside = glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        const float a = Coverage(outside + 0.5f) * Coverage(-(outside + thickness));
        return Vec4(Vec3(colour), colour.w * a);
    });
    s.border = Vec4(24.0f);
    return s;
}

// --- The cell ------------------------------------------------------------------

enum class CellUse { Shop, Equipment, Gacha };

Image& Plain(Transform& parent, const std::string& name, Vec2 size, Vec4 colour, float radius) {
    Image& image = UiFactory::CreatePanel(parent, name, size);
    image.colour = colour;
    image.cornerRadius = radius;
    image.outlineWidth = 0.0f;
    image.shadowColour = Vec4(0.0f);
    image.raycastTarget = false;
    return image;
}

engine::Template CellTemplate(const SkinScreenLook& look, CellUse use) {
    return engine::Template{"SkinItem", [look, use](Object& root) {
        Transform& t = root.transform();
        auto& rect = root.AddComponent<RectTransform>();
        rect.Place({0.5f, 0.5f}, {0, 0}, {kSkinCellWidth, kSkinCellHeight});
        Image& bg = root.AddComponent<Image>();
        bg.colour = Vec4(1.0f);
        bg.cornerRadius = 26.0f;
        bg.shadowColour = {0, 0, 0, 0.35f};
        Button& button = root.AddComponent<Button>();
        button.targetGraphic = &bg;
        auto& cell = root.AddComponent<SkinItemUI>();
        cell.bg = &bg;
        cell.pilihButton = &button;
        cell.rarityColors = look.rarityColors;

        // Behind the icon: a soft light and, for Mythic items, the two glows.
        Image& shine = Plain(t, "Shine", {kSkinCellWidth - 24, kSkinCellHeight * 0.55f}, {1, 1, 1, 0.16f}, 20);
        Rect(shine).Place({0.5f, 1}, {0, -12 - kSkinCellHeight * 0.275f}, {kSkinCellWidth - 24, kSkinCellHeight * 0.55f});
        Image& glow = Plain(t, "GlowVf", {kSkinCellWidth + 16, kSkinCellHeight + 16}, {1, 1, 1, 0}, 32);
        Rect(glow).Stretch(-8, -8, -8, -8);
        glow.outlineColour = {1.0f, 0.50f, 0.72f, 0.95f};  // pink: never the gold of the selected frame
        glow.outlineWidth = 7.0f;
        Image& glow2 = Plain(t, "GlowVf2", {150, 150}, {1.0f, 0.95f, 0.70f, 0.28f}, 75);
        Rect(glow2).Place({0.5f, 1}, {0, use == CellUse::Shop ? -100.0f : -120.0f}, {170, 170});
        cell.glowVf = &glow.object();
        cell.glowVf2 = &glow2.object();
        glow.object().SetActive(false);
        glow2.object().SetActive(false);

        const float iconY = use == CellUse::Shop ? -100.0f : -120.0f;
        const float iconSize = use == CellUse::Shop ? 150.0f : 170.0f;
        Image& icon = UiFactory::CreateImage(t, "Icon", Sprite(), {iconSize, iconSize});
        Rect(icon).Place({0.5f, 1}, {0, iconY}, {iconSize, iconSize});
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        cell.icon = &icon;

        // The frame: gold round the selected item of an equipment list.
        Image& frame = UiFactory::CreateImage(t, "Frame", Sprite(), {kSkinCellWidth, kSkinCellHeight});
        Rect(frame).Stretch();
        frame.type = engine::ImageType::Sliced;
        frame.raycastTarget = false;
        cell.spriteAktif = FrameSprite("CellFrameActive", {1.0f, 0.86f, 0.22f, 1.0f}, 9.0f);
        cell.spriteNonaktif = FrameSprite("CellFrame", {1.0f, 1.0f, 1.0f, 0.35f}, 3.0f);
        frame.sprite = cell.spriteNonaktif;
        cell.buttonImage = &frame;

        if (use == CellUse::Shop) {
            // The price plate: yellow while for sale, white once owned.
            Image& plate = Plain(t, "BuyPlate", {kSkinCellWidth - 30, 64}, SkinItemUI::kBuyColour, 20);
            Rect(plate).Place({0.5f, 0}, {0, 48}, {kSkinCellWidth - 30, 64});
            plate.shadowColour = {0, 0, 0, 0.25f};
            plate.shadowOffset = {0, -4};
            cell.buyImage = &plate;
            Image& currency = UiFactory::CreateImage(plate.transform(), "CurrencyIcon", CoinSprite(), {44, 44});
            Rect(currency).Place({0, 0.5f}, {34, 0}, {44, 44});
            currency.preserveAspect = true;
            currency.raycastTarget = false;
            cell.currencyIconImage = &currency;
            Label& price = Text(plate.transform(), "HargaText", "0", 36, {124, 56}, {1, 0.5f}, {-66, 0});
            price.fontStyle = engine::FontStyle::Bold;
            price.colour = {0.20f, 0.14f, 0.04f, 1.0f};
            cell.hargaText = &price;
        }
        cell.coinSprite = CoinSprite();
        cell.diamondSprite = DiamondSprite();
        cell.voradoOwned = OwnedSprite();

        if (use == CellUse::Gacha) {
            Image& badge = Plain(t, "NewLabel", {110, 50}, kCoral, 25);
            Rect(badge).Place({1, 1}, {-48, -22}, {110, 50});
            badge.outlineColour = {1, 1, 1, 0.9f};
            badge.outlineWidth = 3.0f;
            Label& text = Text(badge.transform(), "Text", "NEW!", 30, {110, 50}, {0.5f, 0.5f}, {0, 0});
            text.fontStyle = engine::FontStyle::Bold;
            badge.object().SetActive(false);
            cell.newLabel = &badge.object();
        }
    }};
}

const SkinScreenLook& LookOf(const std::filesystem::path& contentDir) {
    static std::map<std::filesystem::path, SkinScreenLook> loaded;
    auto key = contentDir.lexically_normal();
    auto it = loaded.find(key);
    if (it == loaded.end()) it = loaded.emplace(key, SkinScreenLook::Load(contentDir)).first;
    return it->second;
}

// --- Small screen helpers ----------------------------------------------------

// The layout the equipment screen was drawn for, in canvas units.
constexpr Vec2 kEquipmentLayout{1920.0f, 1080.0f};

// Keeps the equipment screen whole at every window shape. The screen
// stretches over the window; its two sides are pinned, one to the window's
// left edge and one to its right, and every frame both are shrunk evenly
// (never grown) so that the layout they were drawn for fits the window's
// width and height. A wide window opens sky between the sides, a 4:3 one
// above and below them. Sits on the screen; frame callback, before the
// layout pass.
class EquipmentLayout : public engine::Component {
public:
    struct Piece {
        engine::Ref<RectTransform> rect;  // anchored on the middle of its edge
        Vec2 position;                    // its anchored position at full size
    };
    std::vector<Piece> pieces;

    // The even scale (at most 1) that fits the layout inside `canvas`.
    static float ScaleFor(Vec2 canvas) {
        return std::clamp(std::min(canvas.x / kEquipmentLayout.x, canvas.y / kEquipmentLayout.y), 0.1f, 1.0f);
    }
    // Places a piece on the middle of the left (side 0) or right (side 1)
    // edge at `position` from it, and keeps it there from now on.
    void Pin(RectTransform& rect, float side, Vec2 position, Vec2 size) {
        rect.Place({side, 0.5f}, position, size);
        pieces.push_back({&rect, position});
    }
    void Fit() {
        auto* own = GetComponent<RectTransform>();
        engine::Canvas* canvas = own ? own->canvas() : nullptr;
        if (!canvas) return;
        const float s = ScaleFor(canvas->size());
        for (const Piece& piece : pieces) {
            RectTransform* rect = piece.rect.Get();
            if (!rect) continue;
            rect->SetAnchoredPosition(piece.position * s);
            rect->transform().SetLocalScale({s, s, 1.0f});
        }
    }

private:
    // Lifecycle
    void OnEnable() override { Fit(); }
    void OnFrame(const engine::FrameTime&) override { Fit(); }
};

// Shows the 3D preview kite while its screen is open, standing in the sky
// under its spot of the screen at every window shape, and as large against
// the spot as at full size: when the screen is shrunk the kite stands
// further away.
class PreviewStage : public engine::Component {
public:
    engine::Ref<Object> preview;
    engine::Ref<RectTransform> spot;  // where on the screen the kite flies
    std::vector<engine::Ref<Object>> hiddenWhileShown;  // the menu's own sky kites, kept out of the preview
    float depth = 16.0f;              // metres in front of the camera when the spot has its full share
    float spotShare = 300.0f / 1080.0f;  // the spot's full-size height against the window's

private:
    void Place() {
        Object* p = preview.Get();
        RectTransform* at = spot.Get();
        const engine::Camera* camera = engine::Camera::Main();
        if (!p || !at || !camera) return;
        const UiRect shown = at->ScreenRect();
        const float window = camera->pixelSize().y;
        float distance = depth;
        if (shown.size.y > 0.0f && window > 0.0f) distance = depth * spotShare * window / shown.size.y;
        const Vec2 centre = shown.center();
        p->transform().SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, distance}));
    }
    void OnEnable() override {
        if (Object* p = preview.Get()) p->SetActive(true);
        for (auto& k : hiddenWhileShown) {
            if (Object* o = k.Get()) o->SetActive(false);
        }
        Place();
    }
    void OnDisable() override {
        if (Object* p = preview.Get()) p->SetActive(false);
        for (auto& k : hiddenWhileShown) {
            if (Object* o = k.Get()) o->SetActive(true);
        }
    }
    void OnLateFrame(const engine::FrameTime&) override { Place(); }
};

// The balances on a screen away from the main panel, read from the wallet every frame.
class BalanceLabels : public engine::Component {
public:
    engine::Ref<Label> coins;
    engine::Ref<Label> diamonds;

private:
    void OnFrame(const engine::FrameTime&) override {
        CurrencyManager* wallet = CurrencyManager::Instance.Get();
        if (!wallet) return;
        // The same grouping as the wallet's own labels on the main menu.
        if (Label* l = coins.Get()) l->text = engine::FormatNumber(wallet->GetCoins(), "N0");
        if (Label* l = diamonds.Get()) l->text = engine::FormatNumber(wallet->GetDiamonds(), "N0");
    }
};

void Balances(Transform& p, Vec2 anchor, Vec2 position) {
    Image& badge = Plain(p, "Balances", {440, 88}, kSlate, 26);
    Rect(badge).Place(anchor, position, {440, 88});
    Transform& b = badge.transform();
    Image& coin = UiFactory::CreateImage(b, "CoinIcon", CoinSprite(), {52, 52});
    Rect(coin).Place({0, 0.5f}, {45, 0}, {52, 52});
    coin.raycastTarget = false;
    Label& coins = Text(b, "CoinText", "0", 38, {150, 70}, {0, 0.5f}, {155, 0}, Alignment::MiddleLeft);
    coins.fontStyle = engine::FontStyle::Bold;
    Image& diamond = UiFactory::CreateImage(b, "DiamondIcon", DiamondSprite(), {50, 50});
    Rect(diamond).Place({0, 0.5f}, {260, 0}, {50, 50});
    diamond.raycastTarget = false;
    Label& diamonds = Text(b, "DiamondText", "0", 38, {130, 70}, {0, 0.5f}, {360, 0}, Alignment::MiddleLeft);
    diamonds.fontStyle = engine::FontStyle::Bold;
    auto& labels = badge.object().AddComponent<BalanceLabels>();
    labels.coins = &coins;
    labels.diamonds = &diamonds;
}

// A vertical scroll view whose content lays cells out in `columns` columns.
engine::ScrollRect& CellList(Transform& parent, const std::string& name, Vec2 size, Vec2 anchor, Vec2 position,
                             int columns) {
    engine::ScrollRect& scroll = UiFactory::CreateScrollView(parent, name, size, false, true);
    Rect(scroll).Place(anchor, position, size);
    scroll.GetComponent<Image>()->colour = {0.05f, 0.08f, 0.18f, 0.45f};
    RectTransform& content = *scroll.content.Get();
    auto& grid = content.object().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kSkinCellWidth, kSkinCellHeight};
    grid.spacing = {24, 24};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = columns;
    grid.childAlignment = Alignment::UpperCenter;
    grid.padding = {16, 16, 20, 20};
    auto& fit = content.object().AddComponent<engine::ContentSizeFitter>();
    fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    return scroll;
}

// The purchase-failed notice, over the whole shop; its OK button closes it.
Object& FailureNotice(Transform& p) {
    Image& shade = Plain(p, "NotifGagal", {1920, 1080}, {0.02f, 0.04f, 0.10f, 0.70f}, 0);
    // Far past the shop on every side: it darkens the whole window, however
    // wide or tall, and however far the shop is shrunk to fit it.
    Rect(shade).Stretch(-4000, -4000, -4000, -4000);
    shade.raycastTarget = true;  // the list behind takes no taps while it shows
    Image& box = UiFactory::CreatePanel(shade.transform(), "Box", {820, 420});
    Rect(box).Place({0.5f, 0.5f}, {0, 0}, {820, 420});
    box.colour.w = 1.0f;  // the cells under it must not show through
    Transform& b = box.transform();
    Label& title = Text(b, "Title", "Not enough balance", 58, {740, 80}, {0.5f, 1}, {0, -75});
    title.fontStyle = engine::FontStyle::Bold;
    title.colour = kCoral;
    Text(b, "Message", "You need more coins or diamonds to buy this item.", 34, {760, 100}, {0.5f, 0.5f},
         {0, 10})
        .colour = kMutedText;
    Button& ok = MakeButton(b, "ButtonOk", "OK", {260, 100}, {0.5f, 0}, {0, 80}, kGold, 44);
    engine::Ref<Object> notice = &shade.object();
    ok.onClick.AddListener([notice] {
        if (Object* n = notice.Get()) n->SetActive(false);
    });
    shade.object().SetActive(false);
    return shade.object();
}

// --- The preview kite --------------------------------------------------------

constexpr float kPreviewScale = 0.45f;  // the preview model's size against a flying kite

struct PreviewKite {
    Object* root = nullptr;  // turned by RotateOnDrag; faces the camera at rest
    KiteVisuals visuals;
};

PreviewKite BuildPreviewKite(engine::Scene& scene) {
    PreviewKite kite;
    Object& root = scene.CreateObject("PreviewLayangan");
    root.transform().SetPosition({8.0f, 2.9f, 6.0f});  // the stage moves it under its spot
    root.transform().SetLocalScale(Vec3(kPreviewScale));
    // The model's face looks along -z; turned round so the player sees it from the front.
    Object& facing = scene.CreateObject("Facing", &root.transform());
    facing.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    kite.visuals = BuildKiteVisuals(scene, facing, {1, 1, 1, 1}, false);
    // The tails hang in world units: shortened with the model, so they stay in proportion.
    for (auto* tails : {&kite.visuals.normalTail, &kite.visuals.bigTail}) {
        for (EkorLayanganKaku* chain : *tails) chain->segmentSpacing *= kPreviewScale;
    }
    auto& collider = root.AddComponent<engine::Collider>();
    engine::Collider::MakeBox(collider, {8.5f, 9.0f, 1.5f});
    root.AddComponent<RotateOnDrag>();
    kite.root = &root;
    root.SetActive(false);
    return kite;
}

}  // namespace

// --- The look file ------------------------------------------------------------

SkinScreenLook SkinScreenLook::Parse(const std::string& text, const std::string& source) {
    SkinScreenLook look = BuiltInLook();
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("Skin screens: {} is not a JSON object; the built-in look is used", source);
        return look;
    }
    if (auto it = j.find("rarityColors"); it != j.end() && it->is_object()) {
        std::vector<SkinItemUI::RarityColor> colours;
        for (const auto& [name, value] : it->items()) {
            std::optional<Rarity> rarity = RarityFromName(name);
            std::optional<Vec4> colour = value.is_string() ? ParseHexColour(value.get<std::string>()) : std::nullopt;
            if (!rarity || !colour) {
                engine::Log::Error("Skin screens: {}: rarity colour \"{}\" is not a known rarity with a #rrggbb "
                                   "colour; skipped",
                                   source, name);
                continue;
            }
            colours.push_back({*rarity, *colour});
        }
        // A rarity left out keeps its built-in colour.
        for (const SkinItemUI::RarityColor& builtIn : BuiltInLook().rarityColors) {
            bool present = false;
            for (const auto& c : colours) present = present || c.rarity == builtIn.rarity;
            if (!present) {
                engine::Log::Warning("Skin screens: {} has no colour for {}; the built-in one is used", source,
                                     RarityName(builtIn.rarity));
                colours.push_back(builtIn);
            }
        }
        look.rarityColors = std::move(colours);
    } else {
        engine::Log::Error("Skin screens: {} has no \"rarityColors\" object; the built-in colours are used", source);
    }
    auto tab = [&](const char* key, Vec4& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        std::optional<Vec4> c = it->is_string() ? ParseHexColour(it->get<std::string>()) : std::nullopt;
        if (c) out = *c;
        else engine::Log::Error("Skin screens: {}: \"{}\" is not a #rrggbb colour; the built-in one is used", source, key);
    };
    tab("shopTabActive", look.tabActive);
    tab("shopTabInactive", look.tabInactive);
    return look;
}

SkinScreenLook SkinScreenLook::Load(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "skins" / "skinscreens.json";
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Skin screens: {} cannot be read; the built-in look is used", file.string());
        return BuiltInLook();
    }
    return Parse(*text, file.string());
}

// --- The cell ------------------------------------------------------------------

engine::Template SkinItemCellTemplate(const SkinScreenLook& look) { return CellTemplate(look, CellUse::Gacha); }
engine::Template ShopItemCellTemplate(const SkinScreenLook& look) { return CellTemplate(look, CellUse::Shop); }
engine::Template EquipmentItemCellTemplate(const SkinScreenLook& look) {
    return CellTemplate(look, CellUse::Equipment);
}

Object& BuildSkinItemCell(Transform& parent, const std::filesystem::path& contentDir) {
    return parent.object().scene().Instantiate(SkinItemCellTemplate(LookOf(contentDir)), &parent);
}

// --- The shop --------------------------------------------------------------------

Object& BuildShopScreen(const MenuScreenContext& context) {
    Shop::RegisterActions();
    const SkinScreenLook& look = LookOf(context.contentDir);
    const Vec2 size{1640, 980};
    Image& panel = UiFactory::CreatePanel(context.container, "Shop", size);
    Rect(panel).Place({0.5f, 0.5f}, {0, -20}, size);
    Transform& p = panel.transform();
    auto& shop = panel.object().AddComponent<Shop>();
    shop.colorAktif = look.tabActive;
    shop.colorTidakAktif = look.tabInactive;

    Label& title = Text(p, "Title", "Shop", 78, {600, 100}, {0, 1}, {360, -75});
    title.fontStyle = engine::FontStyle::Bold;
    Balances(p, {1, 1}, {-270, -75});

    const char* tabs[] = {"Kites", "Strings", "Tails"};
    for (int i = 0; i < 3; ++i) {
        Button& tab = MakeButton(p, std::string("Tab") + tabs[i], tabs[i], {300, 96}, {0.5f, 1},
                                 {-340.0f + 340.0f * static_cast<float>(i), -200}, look.tabInactive, 42);
        if (Label* caption = tab.GetComponentInChildren<Label>()) caption->colour = {0.14f, 0.16f, 0.28f, 1.0f};
        Bind(tab, shop, "Shop.SetButtonActive", i);
        shop.groupButtons.push_back(&tab);
    }

    engine::ScrollRect& list = CellList(p, "ScrollShop", {1540, 530}, {0.5f, 1}, {0, -520}, 6);
    shop.scrollRect = &list;
    shop.container = &list.content.Get()->object();
    shop.skinItemPrefab = ShopItemCellTemplate(look);
    shop.allSkins = context.catalogue->layangan;
    shop.allBenang = context.catalogue->benang;
    shop.allEkor = context.catalogue->ekor;

    // Under the list, clear of the way back below it.
    Text(p, "Hint", "Tap an item to buy it. Bought items wait for you under My Kites.", 32, {1200, 40},
         {0.5f, 0}, {0, 150})
        .colour = kMutedText;
    Button& back = MakeButton(p, "ButtonBack", "Back", {300, 96}, {0.5f, 0}, {0, 74}, kSky, 42);
    BindBackToMainMenu(back, context);
    shop.notifGagal = &FailureNotice(p);
    panel.object().SetActive(false);
    return panel.object();
}

// --- The equipment screen ------------------------------------------------------------

Object& BuildEquipmentScreen(const MenuScreenContext& context) {
    MenuSelector::RegisterActions();
    const SkinScreenLook& look = LookOf(context.contentDir);
    engine::Scene& scene = context.scene;

    RectTransform& screen = UiFactory::CreateRect(context.container, "Equipment", kEquipmentLayout);
    screen.Stretch();
    Transform& s = screen.transform();
    // Placed from the window's edges and shrunk with the window (the numbers
    // below are the full-size layout, 1920 x 1080, measured from the middle
    // of the left edge for the list side and of the right edge for the info side).
    auto& layout = screen.object().AddComponent<EquipmentLayout>();

    // The skin menu sits outside the panel so that it starts with the scene.
    Object& menuObject = scene.CreateObject("SkinMenu");
    auto& skins = menuObject.AddComponent<SkinSelectorUI>();
    skins.skinManager = &menuObject.AddComponent<SkinManager>();
    for (const LayanganSkin& r : context.catalogue->layangan) skins.allSkins.push_back(&r);
    for (const BenangSkin& r : context.catalogue->benang) skins.allBenang.push_back(&r);
    for (const EkorSkin& r : context.catalogue->ekor) skins.allEkor.push_back(&r);
    skins.skinItemPrefab = EquipmentItemCellTemplate(look);

    // Left: the tabs over the list of owned items, two full rows of cells high.
    Image& listPanel = UiFactory::CreatePanel(s, "ListPanel", {860, 1000});
    layout.Pin(Rect(listPanel), 0.0f, {470, 0}, {860, 1000});
    Transform& l = listPanel.transform();
    Label& title = Text(l, "Title", "My Kites", 70, {600, 90}, {0, 1}, {330, -62});
    title.fontStyle = engine::FontStyle::Bold;
    auto& tabs = listPanel.object().AddComponent<MenuSelector>();
    tabs.activeImageColor = kGold;
    tabs.inactiveImageColor = {0.26f, 0.33f, 0.55f, 1.0f};
    tabs.activeTextColor = {0.18f, 0.11f, 0.02f, 1.0f};
    tabs.inactiveTextColor = kMutedText;
    tabs.skinSelectorUI = &skins;
    const char* captions[] = {"Kite", "String", "Tail"};
    for (int i = 0; i < 3; ++i) {
        const float x = -260.0f + 260.0f * static_cast<float>(i);
        Button& tab = MakeButton(l, std::string("Tab") + captions[i], captions[i], {230, 90}, {0.5f, 1}, {x, -170},
                                 tabs.inactiveImageColor, 40);
        Bind(tab, tabs, "MenuSelector.OnItemSelected", i);
        Image& marker = Plain(l, std::string("Marker") + captions[i], {120, 10}, kGold, 5);
        Rect(marker).Place({0.5f, 1}, {x, -238}, {120, 10});
        MenuItemUI item;
        item.imageToScale = tab.GetComponent<Image>();
        item.imageToColor = tab.GetComponent<Image>();
        item.text = tab.GetComponentInChildren<Label>();
        item.imageToActivate = &marker.object();
        tabs.menuItems.push_back(item);
    }
    engine::ScrollRect& list = CellList(l, "ScrollSkins", {780, 604}, {0.5f, 1}, {0, -560}, 3);
    skins.container = &list.content.Get()->object();
    // On the screen itself, at the foot of the list panel, where every screen keeps its way back.
    Button& back = MakeButton(s, "ButtonBack", "Back", {280, 96}, {0, 0.5f}, {470, -426}, kSky, 42);
    layout.Pin(Rect(back), 0.0f, {470, -426}, {280, 96});
    BindBackToMainMenu(back, context);

    // Right, above: the stage where the preview kite flies, with its name and
    // rarity; its tail, the big one too, hangs clear of the info panel.
    Label& name = Text(s, "NamaSkin", "", 60, {760, 80}, {1, 0.5f}, {-420, 478});
    layout.Pin(Rect(name), 1.0f, {-420, 478}, {760, 80});
    name.fontStyle = engine::FontStyle::Bold;
    name.outlineColour = {0.08f, 0.12f, 0.28f, 1.0f};
    name.outlineWidth = 4.0f;
    name.shadowColour = {0, 0, 0, 0.35f};
    skins.namaSkinText = &name;
    Image& rarityBg = Plain(s, "KelangkaanBg", {240, 56}, Vec4(1.0f), 28);
    layout.Pin(Rect(rarityBg), 1.0f, {-420, 403}, {240, 56});
    Label& rarity = Text(rarityBg.transform(), "KelangkaanText", "", 32, {240, 56}, {0.5f, 0.5f}, {0, 0});
    rarity.fontStyle = engine::FontStyle::Bold;
    rarity.shadowColour = {0, 0, 0, 0.4f};
    skins.kelangkaanBg = &rarityBg;
    skins.kelangkaanText = &rarity;
    // Right, below: the stats and the equipped items.
    Image& info = UiFactory::CreatePanel(s, "InfoPanel", {960, 340});
    layout.Pin(Rect(info), 1.0f, {-520, -330}, {960, 340});
    Transform& in = info.transform();
    // Just above the panel's top left corner, away from where the tail hangs.
    Label& hint = Text(in, "DragHint", "Drag the kite to turn it", 30, {420, 44}, {0, 1}, {230, 32},
                       Alignment::MiddleLeft);
    hint.colour = {1, 1, 1, 0.9f};
    hint.shadowColour = {0, 0, 0, 0.5f};
    RectTransform& stats = UiFactory::CreateRect(in, "Attribut", {560, 300});
    stats.Place({0, 0.5f}, {310, 0}, {560, 300});
    struct Row {
        engine::Ref<engine::Slider>* slider;
        engine::Ref<Label>* caption;
        engine::Ref<Label>* value;
        Vec4 colour;
    };
    const Row rows[] = {{&skins.speedSlider, &skins.speedLabelText, &skins.speedValueText, kSky},
                        {&skins.healthSlider, &skins.healthLabelText, &skins.healthValueText, kLeaf},
                        {&skins.defenseSlider, &skins.defenseLabelText, &skins.defenseValueText, kCoral}};
    for (int i = 0; i < 3; ++i) {
        const float y = 95.0f - 95.0f * static_cast<float>(i);
        Label& caption = Text(stats.transform(), "Caption" + std::to_string(i), "", 32, {200, 50}, {0, 0.5f},
                              {100, y + 26}, Alignment::MiddleLeft);
        caption.colour = kMutedText;
        engine::Slider& slider = UiFactory::CreateSlider(stats.transform(), "Stat" + std::to_string(i), {400, 26},
                                                         0.0f, 1.0f, 0.0f);
        Rect(slider).Place({0, 0.5f}, {200, y - 16}, {400, 26});
        slider.interactable = false;
        if (RectTransform* knob = slider.handleRect.Get()) knob->object().SetActive(false);
        if (RectTransform* fill = slider.fillRect.Get()) {
            if (Image* fillImage = fill->GetComponent<Image>()) fillImage->colour = rows[i].colour;
        }
        Label& value = Text(stats.transform(), "Value" + std::to_string(i), "0", 38, {130, 50}, {1, 0.5f},
                            {-70, y - 14}, Alignment::MiddleRight);
        value.fontStyle = engine::FontStyle::Bold;
        *rows[i].slider = &slider;
        *rows[i].caption = &caption;
        *rows[i].value = &value;
    }
    tabs.Attribut = &stats.object();

    Text(in, "EquippedCaption", "Equipped", 34, {320, 50}, {1, 1}, {-200, -45}).colour = kMutedText;
    engine::Ref<Image>* slots[] = {&skins.selectedImageLayangan, &skins.selectedImageBenang,
                                   &skins.selectedImageEkor};
    const char* slotNames[] = {"EquippedKite", "EquippedString", "EquippedTail"};
    for (int i = 0; i < 3; ++i) {
        const float x = -310.0f + 110.0f * static_cast<float>(i);
        Image& slot = Plain(in, slotNames[i], {96, 96}, {0.05f, 0.08f, 0.18f, 0.6f}, 18);
        Rect(slot).Place({1, 0.5f}, {x, -10}, {96, 96});
        Image& image = UiFactory::CreateImage(slot.transform(), "Icon", Sprite(), {80, 80});
        Rect(image).Place({0.5f, 0.5f}, {0, 0}, {80, 80});
        image.preserveAspect = true;
        image.raycastTarget = false;
        *slots[i] = &image;
        Text(slot.transform(), "Caption", captions[i], 24, {100, 34}, {0.5f, 0}, {0, -24}).colour = kMutedText;
    }

    // The preview kite in the menu's sky, shown while this screen is open.
    PreviewKite preview = BuildPreviewKite(scene);
    auto& stage = screen.object().AddComponent<PreviewStage>();
    RectTransform& spot = UiFactory::CreateRect(s, "PreviewSpot", {360, 300});
    layout.Pin(spot, 1.0f, {-420, 200}, {360, 300});
    stage.spot = &spot;
    stage.preview = preview.root;
    for (const char* name : {"KiteFar1", "KiteFar2"}) {
        if (Object* far = scene.FindObject(name)) stage.hiddenWhileShown.emplace_back(far);
    }
    skins.targetRenderer = preview.visuals.body;
    skins.ekorBesar = preview.visuals.ekorBesar;
    skins.ekorNormal = preview.visuals.ekorNormal;
    if (!preview.visuals.normalTail.empty()) {
        skins.ekorLine = preview.visuals.normalTail[0]->GetComponent<engine::LineRenderer>();
    }
    engine::Ref<engine::LineRenderer>* big[] = {&skins.ekorB1Line, &skins.ekorB2Line, &skins.ekorB3Line,
                                                &skins.ekorB4Line};
    for (size_t i = 0; i < 4 && i < preview.visuals.bigTail.size(); ++i) {
        *big[i] = preview.visuals.bigTail[i]->GetComponent<engine::LineRenderer>();
    }

    screen.object().SetActive(false);
    return screen.object();
}

}  // namespace game
