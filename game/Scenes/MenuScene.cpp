/*
 * Builds the main menu scene: a 3D sky with three kites, one canvas holding the menu's screens,
 * and a second canvas for the loading panel. BuildMainMenuScene runs the whole sequence: it
 * registers the button actions, loads MenuContent from JSON, makes the backdrop, then creates the
 * panels and hands pointers to them to the Menu, SimpleMapMenu and CurrencyManager components.
 * Buttons reach those components through action names given as strings, so registration comes
 * before the first Bind. The near kite is shared state: buttons that leave the main panel hide it,
 * and the back buttons show it again.
 */
#include "game/Scenes/MenuScene.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/media/Camera.h"
#include "engine/media/Environment.h"
#include "engine/media/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Menu/FitToScreen.h"
#include "game/Menu/LoadingScene.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Scenes/GachaScreen.h"
#include "game/Scenes/KiteRig.h"
#include "game/Scenes/MenuWidgets.h"
#include "game/Scenes/SettingsScreens.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Scenes/StoryScreens.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinUnlockSystem.h"

namespace game {

using engine::Alignment;
using engine::Button;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::RectTransform;
using engine::Scene;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

using namespace menu_ui;

namespace {

// Anything but an array gives an empty list, and entries that are not text are dropped: ["Noon",
// 3, "Dusk"] gives two strings. Load reads an empty result as "keep the built-in names".
std::vector<std::string> Strings(const nlohmann::json& list) {
    std::vector<std::string> out;
    if (!list.is_array()) return out;
    for (const auto& v : list) {
        if (v.is_string()) out.push_back(v.get<std::string>());
    }
    return out;
}

// A kite flying on the wind: bobbing and swaying for ever, tail hanging.
Object& FlyingKite(Scene& scene, const std::string& name, Vec3 position, Vec4 colour, bool big, float yaw,
                   float bob) {
    // The start pose is set before the tweens are made, and each tween names the far end of the
    // swing. A bob of 0.35 takes the kite 0.35 up and 0.14 sideways from its position, then back.
    Object& kite = scene.CreateObject(name);
    kite.transform().SetPosition(position);
    kite.transform().SetEulerAngles({-8.0f, yaw, 6.0f});
    BuildKiteVisuals(scene, kite, colour, big);
    engine::Tweens::LocalMove(kite, position + Vec3(0.4f * bob, bob, 0.0f), 2.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Pitch goes from -8 to -4 and roll from 6 to -6 while yaw stays put. A full swing takes 3.8 s
    // against 5.2 s for the bob, so the two line up again only after 98.8 s and the motion does
    // not look like a short loop.
    engine::Tweens::LocalRotate(kite, {-4.0f, yaw, -6.0f}, 1.9f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
    return kite;
}

// Returns the near kite, the one the menu hides and shows as screens change. The caller keeps it
// both as a pointer in Menu and as a Ref for the button listeners.
Object& World3D(Scene& scene) {
    Object& env = scene.CreateObject("Environment");
    auto& environment = env.AddComponent<engine::Environment>();
    engine::SkyGradient sky;
    sky.top = {0.16f, 0.42f, 0.90f, 1.0f};
    sky.horizon = {0.98f, 0.80f, 0.58f, 1.0f};
    sky.ground = {0.45f, 0.55f, 0.40f, 1.0f};
    sky.sunColour = {1.0f, 0.92f, 0.75f};
    sky.sunSize = 0.035f;
    environment.skyMaterial = engine::Material::MakeSky("MenuSky", sky);
    environment.RefreshEnvironmentLight();
    Object& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({40.0f, -35.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    Object& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.transform().SetEulerAngles({-6.0f, 0.0f, 0.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 55.0f;
    camera.farClipPlane = 500.0f;

    // The player's kite, big on the right; two more far off in the sky.
    Object& hero = FlyingKite(scene, "LayanganMenu", {5.4f, 2.2f, 6.0f}, {0.96f, 0.30f, 0.26f, 1.0f}, false,
                              180.0f, 0.35f);
    // These two are not handed back, so the listeners that hide the near kite leave them flying
    // behind every screen. With the camera at z -10 they sit 32 and 50 units deep, against 16 for
    // the near one.
    FlyingKite(scene, "KiteFar1", {-2.5f, 4.2f, 22.0f}, {0.25f, 0.55f, 0.98f, 1.0f}, false, 170.0f, 0.5f);
    FlyingKite(scene, "KiteFar2", {14.0f, 9.0f, 40.0f}, {1.0f, 0.82f, 0.2f, 1.0f}, false, 195.0f, 0.6f);
    return hero;
}

// Lays out the panel and fills in the SimpleMapMenu component on it, which needs its map cards,
// three dropdowns, play button and loading panel from here. The kite comes as a Ref because the
// back button's listener runs long after this function has returned.
void CustomMatchPanel(Transform& container, Menu& menu, const MenuContent& content, Object& loadingPanel,
                      engine::Ref<Object> kite) {
    const Vec2 size{1640, 900};
    Image& panel = UiFactory::CreatePanel(container, Menu::kCustomPanel, size);
    Rect(panel).Place({0.5f, 0.5f}, {0, -30}, size);
    Transform& p = panel.transform();
    auto& screen = panel.object().AddComponent<SimpleMapMenu>();
    Text(p, "Title", "Custom Match", 78, {1200, 110}, {0.5f, 1}, {0, -80}).fontStyle = engine::FontStyle::Bold;
    Text(p, "MapCaption", "Choose a map", 38, {800, 60}, {0, 1}, {480, -170}, Alignment::MiddleLeft).colour =
        {0.72f, 0.78f, 0.90f, 1.0f};

    // The map cards, in the match's map order.
    const Vec4 cardColours[] = {{0.38f, 0.72f, 0.36f, 1}, {0.25f, 0.66f, 0.90f, 1}, {0.92f, 0.56f, 0.30f, 1}};
    const size_t maps = content.mapNames.size();
    const float cardWidth = 460.0f;
    const float gap = 40.0f;
    // Cards plus the gaps between them: three maps take 3 * 460 + 2 * 40 = 1460 of the panel's
    // 1640. Four would take 1960, so a longer map list needs narrower cards or a second row.
    const float rowWidth = static_cast<float>(maps) * cardWidth + static_cast<float>(maps - 1) * gap;
    for (size_t i = 0; i < maps; ++i) {
        // Centre of card i, measured from the middle of the panel. With three maps the row starts
        // at -730 and the centres fall at -500, 0 and 500.
        const float x = -rowWidth / 2 + cardWidth / 2 + static_cast<float>(i) * (cardWidth + gap);
        Button& card = MakeButton(p, "ButtonMap" + std::to_string(i), "", {cardWidth, 250}, {0.5f, 1},
                                  {x, -340}, cardColours[i % 3], 40);
        Transform& c = card.transform();
        Label& name = Text(c, "MapName", content.mapNames[i], 46, {cardWidth - 40, 70}, {0.5f, 1}, {0, -70});
        name.fontStyle = engine::FontStyle::Bold;
        name.colour = kLightText;
        name.shadowColour = {0, 0, 0, 0.35f};
        // The two lists may differ in length when the built-in names are in use, so a map without
        // a description gets an empty text instead of a read past the end.
        const std::string description = i < content.mapDescriptions.size() ? content.mapDescriptions[i] : "";
        Label& about = Text(c, "MapDescription", description, 28, {cardWidth - 50, 120}, {0.5f, 0}, {0, 80});
        about.colour = {1, 1, 1, 0.92f};
        Image& highlight = UiFactory::CreatePanel(c, "ActiveImage", {cardWidth + 24, 274});
        // The fill is fully transparent, so the highlight shows as a frame around the card rather
        // than covering its texts.
        highlight.colour = {1, 1, 1, 0};
        highlight.outlineColour = {1.0f, 0.92f, 0.3f, 1.0f};
        highlight.outlineWidth = 9.0f;
        highlight.cornerRadius = 34.0f;
        highlight.shadowColour = {0, 0, 0, 0};
        // The frame lies over the whole card; if it took pointer hits, the clicks would not reach
        // the card button beneath it.
        highlight.raycastTarget = false;
        // Negative insets push the frame 12 units past each edge: 460 x 250 becomes 484 x 274, the
        // size it was created with.
        Rect(highlight).Stretch(-12, -12, -12, -12);
        Label& check = Text(highlight.transform(), "Chosen", "Chosen", 30, {200, 50}, {1, 1}, {-90, 6});
        check.colour = {1.0f, 0.92f, 0.3f, 1.0f};
        check.fontStyle = engine::FontStyle::Bold;
        // Card i goes in at index i, the same index its name has in mapNames, so the position in
        // this list identifies the map. Keep the order when adding cards.
        screen.mapButtons.push_back({&card, &highlight.object()});
    }

    // The three choices.
    auto choice = [&](const char* name, const char* caption, const std::vector<std::string>& options, int value,
                      float x) {
        Text(p, std::string(name) + "Caption", caption, 36, {440, 56}, {0.5f, 0}, {x, 330}).colour =
            {0.72f, 0.78f, 0.90f, 1.0f};
        engine::Dropdown& d = UiFactory::CreateDropdown(p, name, options, {440, 96});
        Rect(d).Place({0.5f, 0}, {x, 255}, {440, 96});
        d.itemHeight = 80.0f;
        d.listFontSize = 38.0f;
        // The starting value is set quietly: the screen's pointer to this dropdown is assigned
        // only after the lambda returns.
        d.SetValueWithoutNotify(value);
        return &d;
    };
    // The number after each option list is a zero-based index, not the text shown: 2 preselects
    // "3" opponents and 1 preselects "Fight".
    screen.timeDropdown = choice("DropdownTime", "Time of day", content.times, 0, -520);
    screen.aiDropdown = choice("DropdownAI", "Opponents", {"1", "2", "3", "4", "5", "6"}, 2, 0);
    screen.aiLevelDropdown = choice("DropdownMode", "Strings", {"Free play", "Fight"}, 1, 520);

    Button& play = MakeButton(p, "ButtonPlay", "Play", {480, 130}, {0.5f, 0}, {180, 100}, kGold, 60);
    // The action is looked up by its name, so a renamed action must be changed here as well; the
    // compiler will not notice a mismatch.
    Bind(play, screen, "SimpleMapMenu.StartGame");
    screen.playButton = &play;
    Button& back = MakeButton(p, "ButtonBack", "Back", {300, 110}, {0.5f, 0}, {-300, 100}, kSky, 42);
    Bind(back, menu, "Menu.BukaMenu", std::string("MainMenu"));
    // Second half of going back: the binding above switches the panel, this listener brings back
    // the kite that was hidden on the way in. Get() is checked on each click, so a kite that no
    // longer exists is skipped.
    back.onClick.AddListener([kite] {
        if (Object* k = kite.Get()) k->SetActive(true);
    });
    screen.loadingScreenPanel = &loadingPanel;
    panel.object().SetActive(false);
}

// Builds the panel that becomes Menu's primaryMenu and stores the level label in the Menu. Items
// are anchored to the left edge or to the right corners rather than to the centre, so a wider
// window moves the two groups apart without changing the layout inside them.
Object& MainPanel(Transform& container, Menu& menu, engine::Ref<Object> kite) {
    RectTransform& panelRect = UiFactory::CreateRect(container, "MainMenu", {1920, 1080});
    panelRect.Stretch();
    Transform& p = panelRect.transform();

    // The title keeps clear of the event badge on the right even on a 4:3 window.
    Label& title = Text(p, "Title", "LAYANGAN", 150, {900, 160}, {0, 1}, {600, -205});
    title.fontStyle = engine::FontStyle::Bold;
    title.colour = {1.0f, 0.86f, 0.24f, 1.0f};
    title.outlineColour = {0.42f, 0.16f, 0.04f, 1.0f};
    title.outlineWidth = 7.0f;
    title.shadowColour = {0, 0, 0, 0.45f};
    title.shadowOffset = {6, -9};
    Label& subtitle = Text(p, "Subtitle", "KITE FIGHT", 72, {900, 90}, {0, 1}, {600, -335});
    subtitle.fontStyle = engine::FontStyle::Bold;
    subtitle.colour = kLightText;
    subtitle.outlineColour = {0.10f, 0.20f, 0.45f, 1.0f};
    subtitle.outlineWidth = 5.0f;
    subtitle.shadowColour = {0, 0, 0, 0.35f};

    // Story progress badge, top left.
    Image& badge = UiFactory::CreatePanel(p, "LevelBadge", {300, 96});
    Rect(badge).Place({0, 1}, {210, -70}, {300, 96});
    badge.colour = kSlate;
    Text(badge.transform(), "LevelCaption", "Level", 36, {150, 80}, {0, 0.5f}, {95, 0}).colour =
        {0.72f, 0.78f, 0.90f, 1.0f};
    Label& level = Text(badge.transform(), "LevelText", "0", 52, {120, 80}, {1, 0.5f}, {-75, 0});
    level.fontStyle = engine::FontStyle::Bold;
    level.colour = kGold;
    menu.levelMenu = &level;

    // Wires a button to a panel by name; the name travels as the action's argument and has to
    // match that of the panel object. With overPrimary set, the other action is bound and the kite
    // stays visible; otherwise an extra listener hides it.
    auto opens = [&](Button& b, const char* panel, bool overPrimary) {
        Bind(b, menu, overPrimary ? "Menu.BukaMenuTanpaClosePrimary" : "Menu.BukaMenu", std::string(panel));
        if (!overPrimary) {
            // Copies the Ref although the outer lambda captures by reference: the listener
            // outlives this function, whose parameters are gone by the time of a click.
            b.onClick.AddListener([kite] {
                if (Object* k = kite.Get()) k->SetActive(false);
            });
        }
    };

    // The big buttons, under the title.
    Button& play = MakeButton(p, "ButtonCustom", "Play", {560, 150}, {0, 0.5f}, {460, -20}, kGold, 66);
    opens(play, Menu::kCustomPanel, false);
    Button& story = MakeButton(p, "ButtonStory", "Story", {560, 130}, {0, 0.5f}, {460, -190}, kCoral, 56);
    story.GetComponentInChildren<Label>()->colour = kLightText;
    opens(story, Menu::kStoryPanel, false);
    struct Small {
        const char* name;
        const char* caption;
        const char* panel;
        Vec4 colour;
    };
    const Small row[] = {{"ButtonShop", "Shop", "Shop", kLeaf},
                         {"ButtonGacha", "Gacha", "Gacha", kPlum},
                         {"ButtonEquipment", "Kites", "Equipment", kSky}};
    // Centres at x 270, 460 and 650 span 182 to 738, which lines the row up with the 560-wide
    // buttons above it, also centred on 460.
    for (int i = 0; i < 3; ++i) {
        Button& b = MakeButton(p, row[i].name, row[i].caption, {176, 120}, {0, 0.5f},
                               {270.0f + 190.0f * static_cast<float>(i), -350}, row[i].colour, 40);
        b.GetComponentInChildren<Label>()->colour = kLightText;
        opens(b, row[i].panel, false);
    }

    // Corner buttons.
    const Small top[] = {{"ButtonAds", "Free diamonds", "Ads", kLeaf},
                         {"ButtonRedeem", "Redeem", "Redeem", kSky},
                         {"ButtonSettings", "Settings", "Settings", kSlate}};
    // Narrow enough to leave room for the level and wallet badges on a 4:3 window.
    float right = -40;  // right edge of the next button, from the panel's right edge
    for (const Small& s : top) {
        // Captions over 8 characters get the wide button: "Free diamonds" has 13 and takes 290,
        // while "Settings" has exactly 8 and stays at 200.
        const float w = std::string(s.caption).size() > 8 ? 290.0f : 200.0f;
        // The list is laid out from the right corner inwards, so its first entry ends up
        // rightmost. Places are relative to the centre, hence the half width: the centres come to
        // -185, -450 and -670, with 20 between buttons.
        Button& b = MakeButton(p, s.name, s.caption, {w, 96}, {1, 1}, {right - w / 2, -70}, s.colour, 36);
        b.GetComponentInChildren<Label>()->colour = kLightText;
        opens(b, s.panel, true);
        right -= w + 20;
    }
    // Beside Quit, bottom right: on a phone-wide window the button column reaches the bottom left.
    Button& social = MakeButton(p, "ButtonSocial", "Follow us", {260, 96}, {1, 0}, {-384, 70}, kSlate, 36);
    social.GetComponentInChildren<Label>()->colour = kLightText;
    Bind(social, menu, "Menu.OpenSocialLink");
    Button& quit = MakeButton(p, "ButtonQuit", "Quit", {200, 96}, {1, 0}, {-130, 70}, kSlate, 36);
    quit.GetComponentInChildren<Label>()->colour = kLightText;
    Bind(quit, menu, "Menu.QuitGame");
    return panelRect.object();
}

// Makes the panel on a canvas of its own, outside MenuContainer, so switching menu screens does
// not hide it and the FitToScreen pass at the end of the build does not touch it. It starts
// inactive.
Object& LoadingPanel(Scene& scene) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "CanvasLoading");
    canvas.sortingOrder = 10;
    Image& panel = UiFactory::CreatePanel(canvas.transform(), "PanelLoading", {1920, 1080});
    Rect(panel).Stretch();
    panel.colour = {0.06f, 0.10f, 0.24f, 1.0f};  // covers the screen it leaves: nothing shows through
    panel.cornerRadius = 0.0f;
    Transform& p = panel.transform();
    RectTransform& spinner = UiFactory::CreateRect(p, "Spinner", {180, 180});
    spinner.Place({0.5f, 0.5f}, {0, 60}, {180, 180});
    for (int i = 0; i < 8; ++i) {
        // An eighth of a turn in radians per dot. Sine gives x and cosine gives y, so dot 0 sits
        // at the top and the numbering runs clockwise: dot 2 lands at (70, 0), on the right.
        const float a = static_cast<float>(i) * 0.785398f;
        Image& dot = UiFactory::CreatePanel(spinner.transform(), "Dot" + std::to_string(i), {34, 34});
        Rect(dot).Place({0.5f, 0.5f}, {70.0f * std::sin(a), 70.0f * std::cos(a)}, {34, 34});
        dot.cornerRadius = 17.0f;
        dot.outlineWidth = 0.0f;
        dot.shadowColour = {0, 0, 0, 0};
        // Each dot is 0.11 fainter than the one before, from 1.0 at the head down to 0.23 for the
        // eighth, so even the last stays visible.
        dot.colour = {1.0f, 0.78f, 0.2f, 1.0f - 0.11f * static_cast<float>(i)};
    }
    auto& spin = spinner.object().AddComponent<LoadingScene>();
    // The component turns the object it sits on. The loading text and the tip are children of the
    // panel, not of the spinner, so they stay upright.
    spin.animObject = &spinner.object();
    spin.rotateClockwise = false;  // dots fade clockwise: the bright head leads
    Label& text = Text(p, "LoadingText", "Loading...", 56, {800, 90}, {0.5f, 0.5f}, {0, -110});
    text.fontStyle = engine::FontStyle::Bold;
    Text(p, "Tip", "Tip: cross an opponent's string and keep pulling to cut it!", 34, {1400, 60},
         {0.5f, 0.5f}, {0, -190})
        .colour = {0.72f, 0.78f, 0.90f, 1.0f};
    panel.object().SetActive(false);
    return panel.object();
}

// Coins and diamonds, top left beside the level badge; room for a redeemed
// 100,000 coins on one line.
void WalletBadge(Transform& p, CurrencyManager& wallet) {
    // Spans x 380 to 880, leaving 20 units after the level badge, which ends at 360. Widening
    // either badge means moving the other.
    Image& badge = UiFactory::CreatePanel(p, "WalletBadge", {500, 96});
    Rect(badge).Place({0, 1}, {630, -70}, {500, 96});
    badge.colour = kSlate;
    Transform& b = badge.transform();
    Image& coin = UiFactory::CreatePanel(b, "CoinIcon", {54, 54});
    Rect(coin).Place({0, 0.5f}, {45, 0}, {54, 54});
    coin.colour = kGold;
    coin.cornerRadius = 27.0f;
    Label& coins = Text(b, "CoinText", "0", 38, {200, 80}, {0, 0.5f}, {185, 0}, Alignment::MiddleLeft);
    coins.fontStyle = engine::FontStyle::Bold;
    coins.wordWrap = false;
    Image& diamond = UiFactory::CreatePanel(b, "DiamondIcon", {46, 46});
    Rect(diamond).Place({0, 0.5f}, {322, 0}, {46, 46});
    diamond.colour = {0.45f, 0.85f, 1.0f, 1.0f};
    diamond.cornerRadius = 8.0f;
    // Turned by 45 degrees, the 46-unit square is about 65 wide and reaches from 289 to 355. That
    // just fits between the coin text, ending at 285, and the diamond text, starting at 360.
    diamond.transform().SetLocalEulerAngles({0, 0, 45});
    Label& diamonds = Text(b, "DiamondText", "0", 38, {130, 80}, {0, 0.5f}, {425, 0}, Alignment::MiddleLeft);
    diamonds.fontStyle = engine::FontStyle::Bold;
    diamonds.wordWrap = false;
    // The wallet gets plain pointers to these labels, so they have to stay in the scene as long as
    // the wallet writes to them.
    wallet.coinText = &coins;
    wallet.diamondText = &diamonds;
}

}  // namespace

// Gives screens built in other files the same way back as the custom match panel. The Ref is
// copied out of the context into the listener, because the context is a local of
// BuildMainMenuScene and is gone before the first click.
void BindBackToMainMenu(Button& back, const MenuScreenContext& context) {
    Bind(back, context.menu, "Menu.BukaMenu", std::string("MainMenu"));
    back.onClick.AddListener([kite = context.kite] {
        if (Object* k = kite.Get()) k->SetActive(true);
    });
}

// Starts from the built-in values and replaces each part only when its file supplies something
// usable. The parts are independent: a bad menu.json still lets the maps load, and an empty map
// list still lets the times load.
MenuContent MenuContent::Load(const std::filesystem::path& contentDir) {
    MenuContent c;
    if (auto menu = ReadJsonObject(contentDir / "menu" / "menu.json", "Menu")) {
        auto it = menu->find("socialPageAddress");
        if (it != menu->end() && it->is_string()) {
            c.socialPageAddress = it->get<std::string>();
        } else {
            engine::Log::Warning("Menu: menu.json has no \"socialPageAddress\" text; the social button opens nothing");
        }
    }
    if (auto maps = ReadJsonObject(contentDir / "maps" / "maps.json", "Menu")) {
        std::vector<std::string> names;
        std::vector<std::string> descriptions;
        if (auto it = maps->find("maps"); it != maps->end() && it->is_array()) {
            for (const auto& m : *it) {
                // An entry without a text name is skipped whole and the later ones move up: if the
                // second of three has no name, the third becomes map 1. Order in the file
                // therefore decides the index of each card.
                if (!m.is_object() || !m.contains("name") || !m["name"].is_string()) continue;
                names.push_back(m["name"].get<std::string>());
                std::string description;
                if (auto d = m.find("description"); d != m.end() && d->is_string()) {
                    description = d->get<std::string>();
                } else if (d != m.end()) {
                    engine::Log::Warning("Menu: map \"{}\" has a description that is not text; it shows none",
                                         names.back());
                }
                // Pushed for each accepted name, even when empty, so that names and descriptions
                // keep matching indices.
                descriptions.push_back(std::move(description));
            }
        }
        // Both lists are replaced together or not at all; replacing one alone would pair names
        // with the wrong descriptions.
        if (!names.empty()) {
            c.mapNames = std::move(names);
            c.mapDescriptions = std::move(descriptions);
        } else {
            engine::Log::Warning("Menu: maps.json lists no maps; the built-in names are used");
        }
        // A missing "times" key falls back to an empty array, and a value of the wrong type comes
        // out of Strings empty too, so both cases end in the same warning.
        std::vector<std::string> times = Strings(maps->value("times", nlohmann::json::array()));
        if (!times.empty()) c.times = std::move(times);
        else engine::Log::Warning("Menu: maps.json lists no times of day; the built-in names are used");
    }
    return c;
}

// The order of steps matters here. Actions are registered before any button is bound, and the
// kite, loading panel, wallet and catalogue exist before the context that passes them to the
// screen builders.
void BuildMainMenuScene(Scene& scene, const std::filesystem::path& contentDir) {
    Menu::RegisterActions();
    SimpleMapMenu::RegisterActions();
    const MenuContent content = MenuContent::Load(contentDir);

    Object& kite = World3D(scene);
    // A checked handle for the listeners, which may run after the kite has been destroyed.
    engine::Ref<Object> kiteRef = &kite;

    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "CanvasMenu");
    Object& menuObject = scene.CreateObject("Menu");
    auto& menu = menuObject.AddComponent<Menu>();
    menu.socialLink = content.socialPageAddress;
    menu.layanganMenu = &kite;
    // LAYANGAN_MENU_PANEL names a screen to open at once: screenshots of the menu's screens.
    if (const char* panel = std::getenv("LAYANGAN_MENU_PANEL"); panel && *panel) menu.startPanel = panel;

    RectTransform& container = UiFactory::CreateRect(canvas.transform(), "MenuContainer", {1920, 1080});
    container.Stretch();
    menu.menuContainer = &container.object();
    Transform& c = container.transform();
    // Created ahead of the other panels because the custom match panel and the context both take a
    // reference to it.
    Object& loading = LoadingPanel(scene);
    BuildLoadingTips(loading, contentDir);
    menu.panelLoading = &loading;

    // The wallet and the unlock registry, for every screen that shows or spends them.
    std::shared_ptr<const SkinCatalogue> catalogue = SkinCatalogue::Shared(contentDir);
    Object& walletObject = scene.CreateObject("CurrencyManager");
    auto& wallet = walletObject.AddComponent<CurrencyManager>();
    Object& registryObject = scene.CreateObject("SkinUnlockSystem");
    auto& registry = registryObject.AddComponent<SkinUnlockSystem>();
    registry.catalogue = catalogue;
    registry.defaultLayanganIDs = catalogue->defaultLayanganIDs;
    registry.defaultBenangIDs = catalogue->defaultBenangIDs;
    registry.defaultEkorIDs = catalogue->defaultEkorIDs;

    menu.primaryMenu = &MainPanel(c, menu, kiteRef);
    // Placed under the main panel, so the badge appears and disappears with it.
    WalletBadge(menu.primaryMenu->transform(), wallet);
    const MenuScreenContext context{scene, c, menu, content, contentDir, catalogue, loading, kiteRef};
    CustomMatchPanel(c, menu, content, loading, kiteRef);
    BuildStoryLevelScreen(context);
    BuildShopScreen(context);
    BuildGachaScreen(context);
    BuildEquipmentScreen(context);
    BuildSettingsPopup(context);
    BuildRedeemPopup(context);
    BuildAdsPopup(context);
    BuildEventCountdown(context);
    // Every screen laid out on a panel of its own stays whole on phone-wide and 4:3 windows.
    for (Transform* screen : c.Children()) {
        // Has to stay after the last builder, since it reaches only the panels already in the
        // container. The main panel is left out because it stretches over the whole container and
        // places its items from the edges.
        if (&screen->object() != menu.primaryMenu) screen->object().AddComponent<FitToScreen>();
    }
}

}  // namespace game
