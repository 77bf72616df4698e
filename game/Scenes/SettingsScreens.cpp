/*
 * Builds the settings, redeem and free-diamond popups, the event badge, the loading tips and the
 * match's settings panel. Each builder lays out its widgets, adds the component that gives them
 * behaviour and hands it pointers to those widgets; values come from small JSON files, with
 * fallbacks where a file is missing or bad. Popups are built first and hidden at the end, to be
 * opened by name through the menu. The ads and event builders look into the main panel, so it has
 * to exist before they run. Actions are registered before buttons are bound to them by name.
 */
#include "game/Scenes/SettingsScreens.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSet.h"
#include "engine/ui/UiFactory.h"
#include "game/Economy/AdsManager.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Economy/LocalClock.h"
#include "game/Economy/RedeemSystem.h"
#include "game/Economy/RewardedAdScreen.h"
#include "game/Menu/FPSDisplay.h"
#include "game/Menu/Menu.h"
#include "game/Menu/RunningTextLoop.h"
#include "game/Menu/Settings.h"
#include "game/Menu/TimerEvent.h"
#include "game/Scenes/MenuWidgets.h"

namespace game {

using engine::Alignment;
using engine::Button;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::RectTransform;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec4;

using namespace menu_ui;

namespace {

const Vec4 kDiamondBlue{0.45f, 0.85f, 1.0f, 1.0f};

// The free-diamond ad's configuration: content/settings/ads.json.
struct AdsContent {
    // Stays in use unless ads.json gives a text that is not empty.
    std::string adUnitId = engine::RewardedAds::kTestRewardedAdUnitId;
    float cooldownMinutes = 5.0f;
};

// Treats each key on its own: a missing key keeps its default silently, a bad one keeps it with a
// logged error, and neither affects the other key.
AdsContent LoadAds(const std::filesystem::path& contentDir) {
    AdsContent c;
    const auto j = ReadJsonObject(contentDir / "settings" / "ads.json", "Settings");
    if (!j) return c;
    if (auto it = j->find("rewardedAdUnitId"); it != j->end()) {
        if (it->is_string() && !it->get<std::string>().empty())
            c.adUnitId = it->get<std::string>();
        else
            engine::Log::Error(
                "Settings: \"rewardedAdUnitId\" of ads.json is not a text; the test unit is used");
    }
    if (auto it = j->find("cooldownMinutes"); it != j->end()) {
        // The type is tested first, because get would throw on a text. Both bounds are allowed: 0
        // and 1440 pass, while -1, 1441 and the text "5" leave the default of 5.
        if (it->is_number() && it->get<double>() >= 0.0 && it->get<double>() <= 24.0 * 60.0) {
            c.cooldownMinutes = it->get<float>();
        } else {
            engine::Log::Error(
                "Settings: \"cooldownMinutes\" of ads.json is not 0 to 1440 minutes; 5 are used");
        }
    }
    return c;
}

// The timed event: content/settings/event.json.
struct EventContent {
    std::string title;
    std::string endDate;
};

// Gives nothing when the file is unusable or has no end date, since a countdown needs one. A
// missing title is no obstacle and becomes "Event". The date is not parsed here, just required to
// be a text.
std::optional<EventContent> LoadEvent(const std::filesystem::path& contentDir) {
    const auto j = ReadJsonObject(contentDir / "settings" / "event.json", "Settings");
    if (!j) return std::nullopt;
    EventContent e;
    // The key's presence is tested first because reading an absent key of a const JSON object with
    // [] is undefined.
    e.title = j->contains("title") && (*j)["title"].is_string() ? (*j)["title"].get<std::string>()
                                                                : "Event";
    if (auto it = j->find("endDate"); it != j->end() && it->is_string()) {
        e.endDate = it->get<std::string>();
    } else {
        engine::Log::Error(
            "Settings: event.json has no \"endDate\" text; the event badge is left out");
        return std::nullopt;
    }
    return e;
}

// Returns the usable tips in file order. A bad entry is logged by its index, counted from 0, and
// skipped, so one mistake does not lose the rest; the list may come back empty.
std::vector<std::string> LoadTips(const std::filesystem::path& contentDir) {
    std::vector<std::string> tips;
    const auto j = ReadJsonObject(contentDir / "settings" / "tips.json", "Settings");
    if (!j) return tips;
    const auto it = j->find("tips");
    if (it == j->end() || !it->is_array()) {
        engine::Log::Error("Settings: tips.json has no \"tips\" list");
        return tips;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const auto& v = (*it)[i];
        if (v.is_string() && !v.get<std::string>().empty())
            tips.push_back(v.get<std::string>());
        else
            engine::Log::Error("Settings: tip {} of tips.json is not a text; skipped", i);
    }
    return tips;
}

// A popup in the menu's look: a rounded panel with a bold title.
Image& Popup(Transform& parent, const std::string& name, const std::string& title, Vec2 size) {
    Image& panel = UiFactory::CreatePanel(parent, name, size);
    Rect(panel).Place({0.5f, 0.5f}, {0, -20}, size);
    // Opaque: it opens over the main panel, whose title and buttons must not show through.
    panel.colour.w = 1.0f;
    Text(panel.transform(), "Title", title, 72, {size.x - 100, 100}, {0.5f, 1}, {0, -80})
        .fontStyle = engine::FontStyle::Bold;
    return panel;
}

// Places a caption and its dropdown side by side about the panel's middle. The caption covers x
// from -380 to -80 and the dropdown from -40 to 380, so the row needs a panel wider than 760.
engine::Dropdown& SettingRow(Transform& parent, const std::string& name, const std::string& caption,
                             const std::vector<std::string>& options, float y) {
    Label& label = Text(parent, name + "Caption", caption, 44, {300, 90}, {0.5f, 0.5f}, {-230, y},
                        Alignment::MiddleLeft);
    label.colour = kMutedText;
    engine::Dropdown& d = UiFactory::CreateDropdown(parent, name, options, {420, 96});
    Rect(d).Place({0.5f, 0.5f}, {170, y}, {420, 96});
    d.itemHeight = 80.0f;
    d.listFontSize = 38.0f;
    return d;
}

// Shared by the menu's popup and the match's panel, so that an option has the same index in both.
const std::vector<std::string> kSoundOptions{"On", "Muted"};
const std::vector<std::string> kLanguageOptions{"English", "Bahasa Indonesia"};

// A small kite for the tips' separator.
std::shared_ptr<engine::SpriteSet> TipIcons() {
    auto texture = engine::Texture::Generate("TipKite", 32, 32, [](int x, int y) {
        // A diamond whose widest row is 13, with 12 rows of reach above and 18 below, which gives
        // the longer lower half of a kite. Row 13 is filled from column 4 to 27; row 22 has dy =
        // 0.5 and is filled from column 10 to 21.
        const float dx = std::abs(static_cast<float>(x) - 15.5f) / 12.0f;
        const float dy = (static_cast<float>(y) - 13.0f) / (y < 13 ? 12.0f : 18.0f);
        const bool inside = dx + std::abs(dy) <= 1.0f;
        return inside ? Vec4(1.0f, 0.78f, 0.2f, 1.0f) : Vec4(1.0f, 1.0f, 1.0f, 0.0f);
    });
    auto set = std::make_shared<engine::SpriteSet>();
    set->name = "TipIcons";
    set->sprites.push_back(engine::Sprite::FromTexture(texture));
    set->scale = 0.9f;
    return set;
}

}  // namespace

void BuildSettingsPopup(const MenuScreenContext& context) {
    Image& panel = Popup(context.container, "Settings", "Settings", {960, 620});
    Transform& p = panel.transform();
    engine::Dropdown& sound = SettingRow(p, "DropdownAudio", "Sound", kSoundOptions, 95);
    engine::Dropdown& language =
        SettingRow(p, "DropdownLanguage", "Language", kLanguageOptions, -35);
    Button& close = MakeButton(p, "ButtonBack", "Close", {320, 110}, {0.5f, 0}, {0, 95}, kSky, 42);
    BindBackToMainMenu(close, context);
    // The choices apply when the menu starts, not only once the popup has been opened.
    Object& apply = context.scene.CreateObject("GameSettings");
    // Sits on its own object because the panel is switched off below, and the component must be
    // active from the start.
    auto& settings = apply.AddComponent<Settings>();
    settings.audioDropdown = &sound;
    settings.languageDropdown = &language;
    // Hidden once it is complete; left active, it would cover the main panel when the menu opens.
    panel.object().SetActive(false);
}

void BuildRedeemPopup(const MenuScreenContext& context) {
    // Must come before the Bind below, which refers to the action by its name.
    RedeemSystem::RegisterActions();
    Image& panel = Popup(context.container, "Redeem", "Redeem a code", {960, 620});
    Transform& p = panel.transform();
    Text(p, "Hint", "Got a code from one of our events? Type it here.", 34, {820, 60}, {0.5f, 1},
         {0, -160})
        .colour = kMutedText;
    engine::InputField& field =
        UiFactory::CreateInputField(p, "InputCode", "Your code", {680, 100});
    Rect(field).Place({0.5f, 0.5f}, {0, 40}, {680, 100});
    field.characterLimit = 32;
    Label& status = Text(p, "StatusText", "", 36, {840, 60}, {0.5f, 0.5f}, {0, -60});
    status.shadowColour = {0, 0, 0, 0.35f};
    auto& redeem = panel.object().AddComponent<RedeemSystem>();
    // The codes are read once, while the popup is built; later changes to the file take effect
    // when the scene is built again.
    const RedeemCodes codes = RedeemCodes::Load(context.contentDir / "redeem" / "codes.json");
    redeem.validCodes = codes.validCodes;
    redeem.largeRewardCode = codes.largeRewardCode;
    redeem.codeInputField = &field;
    redeem.statusText = &status;
    // Looked up once, so the currency manager must already be in the scene when this builder runs.
    redeem.currencyManager = context.scene.FindFirst<CurrencyManager>();
    Button& go =
        MakeButton(p, "ButtonRedeem", "Redeem", {320, 110}, {0.5f, 0}, {170, 95}, kGold, 46);
    Bind(go, redeem, "RedeemSystem.OnRedeemButtonClick");
    Button& close =
        MakeButton(p, "ButtonBack", "Close", {280, 110}, {0.5f, 0}, {-190, 95}, kSky, 42);
    BindBackToMainMenu(close, context);
    panel.object().SetActive(false);
}

// Works in three layers: the confirmation popup among the menu's screens, the reward notice and
// video on a canvas of their own, and a separate object with the two components that drive them.
// The main panel's button is then rewired to lead into this flow.
void BuildAdsPopup(const MenuScreenContext& context) {
    AdsManager::RegisterActions();
    RewardedAdScreen::RegisterActions();
    const AdsContent config = LoadAds(context.contentDir);

    // The confirmation popup.
    Image& panel = Popup(context.container, "Ads", "Free diamonds", {960, 620});
    Transform& p = panel.transform();
    Image& gem = UiFactory::CreatePanel(p, "DiamondIcon", {90, 90});
    Rect(gem).Place({0.5f, 0.5f}, {0, 80}, {90, 90});
    gem.colour = kDiamondBlue;
    gem.cornerRadius = 14.0f;
    // Turned by 45 degrees, the rounded square reads as a gem.
    gem.transform().SetLocalEulerAngles({0, 0, 45});
    Label& description = Text(p, "DescriptionText", "", 40, {820, 110}, {0.5f, 0.5f}, {0, -60});
    Button& watch =
        MakeButton(p, "ButtonWatch", "Watch", {360, 110}, {0.5f, 0}, {170, 95}, kLeaf, 42);
    // Used without a null test here and below, so MakeButton has to deliver a button with a
    // caption label.
    Label* watchLabel = watch.GetComponentInChildren<Label>();
    watchLabel->colour = kLightText;
    Button& close =
        MakeButton(p, "ButtonBack", "Close", {280, 110}, {0.5f, 0}, {-210, 95}, kSky, 42);
    panel.object().SetActive(false);

    // Above the menu: the reward notice and the video's screen.
    engine::Canvas& canvas = UiFactory::CreateCanvas(context.scene, "CanvasAds");
    canvas.sortingOrder = 20;
    Transform& top = canvas.transform();
    Image& notice = UiFactory::CreatePanel(top, "RewardNotice", {820, 460});
    Rect(notice).Place({0.5f, 0.5f}, {0, 0}, {820, 460});
    notice.colour.w = 1.0f;  // over the main panel: nothing of it shows through
    // The amount is written as fixed text and does not come from the ads manager, so a change of
    // the reward has to be made here as well.
    Label& plus = Text(notice.transform(), "RewardText", "+50 Diamonds!", 78, {760, 110}, {0.5f, 1},
                       {0, -100});
    plus.fontStyle = engine::FontStyle::Bold;
    plus.colour = kDiamondBlue;
    Text(notice.transform(), "ThanksText", "Thanks for watching! The diamonds are in your wallet.",
         36, {720, 110}, {0.5f, 0.5f}, {0, 0})
        .colour = kMutedText;
    Button& great = MakeButton(notice.transform(), "ButtonOk", "Great!", {300, 110}, {0.5f, 0},
                               {0, 85}, kGold, 44);
    // The listener outlives this function, so it holds a Ref and asks it again on each click; a
    // notice that has been destroyed is simply skipped.
    engine::Ref<Object> noticeRef = &notice.object();
    great.onClick.AddListener([noticeRef] {
        if (Object* n = noticeRef.Get()) n->SetActive(false);
    });
    notice.object().SetActive(false);

    Image& video = UiFactory::CreatePanel(top, "AdVideo", {1920, 1080});
    // Stretching replaces the fixed size, and together with the square corners it lets the video
    // cover the whole canvas whatever the window's shape.
    Rect(video).Stretch();
    video.colour = {0.02f, 0.03f, 0.07f, 1.0f};
    video.cornerRadius = 0.0f;
    Transform& v = video.transform();
    Label& adTitle = Text(v, "AdTitle", "Advertisement", 64, {1200, 100}, {0.5f, 0.5f}, {0, 170});
    adTitle.fontStyle = engine::FontStyle::Bold;
    Text(v, "AdBody", "Your video is playing. Stay to the end for your diamonds.", 38, {1300, 70},
         {0.5f, 0.5f}, {0, 70})
        .colour = kMutedText;
    Label& left = Text(v, "AdCountdown", "", 44, {800, 70}, {0.5f, 0.5f}, {0, -40});
    left.colour = kGold;
    Image& bar = UiFactory::CreatePanel(v, "AdProgress", {1000, 28});
    Rect(bar).Place({0.5f, 0.5f}, {0, -130}, {1000, 28});
    bar.colour = {1, 1, 1, 0.15f};
    bar.cornerRadius = 14.0f;
    Image& fill = UiFactory::CreatePanel(bar.transform(), "Fill", {0, 28});
    // The last argument puts the pivot on the left edge, so the fill grows to the right from its
    // starting width of 0; with a central pivot it would spread both ways.
    Rect(fill).Place({0, 0.5f}, {0, 0}, {0, 28}, {0, 0.5f});
    fill.colour = kGold;
    fill.cornerRadius = 14.0f;
    fill.outlineWidth = 0.0f;
    Button& skip = MakeButton(v, "ButtonSkip", "Skip", {220, 90}, {1, 1}, {-160, -90}, kSlate, 36);
    skip.GetComponentInChildren<Label>()->colour = kLightText;
    video.object().SetActive(false);

    // The countdown, under the main panel's free-diamond button.
    Button* menuButton = nullptr;
    if (Object* primary = context.menu.primaryMenu.Get()) {
        if (Transform* b = primary->transform().Find("ButtonAds"))
            menuButton = b->object().GetComponent<Button>();
    }
    Label* timer = nullptr;
    if (menuButton) {
        // A child of the button, so it moves and hides with it, but placed 28 below the button's
        // lower edge.
        timer =
            &Text(menuButton->transform(), "TimerDiamond", "", 32, {260, 44}, {0.5f, 0}, {0, -28});
        timer->colour = kGold;
        timer->fontStyle = engine::FontStyle::Bold;
        timer->shadowColour = {0, 0, 0, 0.5f};
    } else {
        engine::Log::Warning(
            "Settings: the main panel has no \"ButtonAds\"; the free-diamond popup has no menu "
            "button");
    }

    // Separate from the popup and the video, which are hidden for most of the time, so that
    // switching them off does not switch off the components.
    Object& managerObject = context.scene.CreateObject("AdsManager");
    auto& ads = managerObject.AddComponent<AdsManager>();
    ads.currencyManager = context.scene.FindFirst<CurrencyManager>();
    ads.rewardUi = &notice.object();
    ads.panelPopupKonfirmasi = &panel.object();
    ads.textDeskripsiPopup = &description;
    ads.tombolKonfirmasiYa = &watch;
    ads.textTombolYa = watchLabel;
    // This and the timer label below are null when the main panel has no free-diamond button.
    ads.tombolMenuDiamond = menuButton;
    ads.textTimerDiamond = timer;
    ads.cooldownMinutesDiamond = config.cooldownMinutes;
    ads.adUnitId = config.adUnitId;
    Bind(watch, ads, "AdsManager.KlikYaDiPopup");
    Bind(close, ads, "AdsManager.TutupPopup");

    auto& screen = managerObject.AddComponent<RewardedAdScreen>();
    screen.videoPanel = &video.object();
    screen.countdownText = &left;
    screen.progressFill = &Rect(fill);
    screen.skipButton = &skip;
    // Has to equal the width given to the AdProgress bar above, or a full fill would not match its
    // frame.
    screen.progressWidth = 1000.0f;
    Bind(skip, screen, "RewardedAdScreen.SkipVideo");

    if (menuButton) {
        // The menu button opens the popup only while an ad may be watched, in the menu's panel
        // switching.
        menuButton->onClick.ClearBindings();
        engine::Ref<AdsManager> adsRef = &ads;
        engine::Ref<Menu> menuRef = &context.menu;
        menuButton->onClick.AddListener([adsRef, menuRef] {
            AdsManager* a = adsRef.Get();
            // During the cooldown the click does nothing. The check uses the manager's own key, so
            // it reads the same cooldown the manager keeps for diamonds.
            if (!a || !a->CheckCooldown(a->cooldownKeyDiamond)) return;
            // "Ads" is the name given to the popup panel above; the two must stay the same. The
            // panel is opened before the manager is told to fill it.
            if (Menu* m = menuRef.Get()) m->BukaMenuTanpaClosePrimary("Ads");
            a->BukaPopupDiamond();
        });
    }
}

// Leaves the badge out when there is no usable event or no main panel. The badge is a child of
// that panel, so it is shown and hidden with it.
void BuildEventCountdown(const MenuScreenContext& context) {
    const std::optional<EventContent> event = LoadEvent(context.contentDir);
    Object* primary = context.menu.primaryMenu.Get();
    if (!event || !primary) return;
    Image& badge = UiFactory::CreatePanel(primary->transform(), "EventBadge", {560, 130});
    // Measured from the top right corner: 560 wide with its centre 310 to the left leaves a margin
    // of 30 at the edge.
    Rect(badge).Place({1, 1}, {-310, -250},
                      {560, 130});  // clear of the ad countdown under the buttons
    badge.colour = kSlate;
    Transform& b = badge.transform();
    Label& title = Text(b, "EventTitle", event->title, 38, {520, 50}, {0.5f, 1}, {0, -38});
    title.fontStyle = engine::FontStyle::Bold;
    title.colour = kGold;
    Label& countdown = Text(b, "EventCountdown", "", 36, {520, 50}, {0.5f, 0}, {0, 38});
    auto& timer = badge.object().AddComponent<TimerEvent>();
    timer.countdownText = &countdown;
    // Handed over exactly as written in event.json; it is not checked in this function.
    timer.targetDateString = event->endDate;
}

// Replaces the loading panel's fixed tip with a line of text that scrolls through a masked window.
// The old tip, if there is one, is hidden and not destroyed.
void BuildLoadingTips(Object& loadingPanel, const std::filesystem::path& contentDir) {
    Transform& p = loadingPanel.transform();
    if (Transform* still = p.Find("Tip")) still->object().SetActive(false);
    RectTransform& window = UiFactory::CreateRect(p, "TipsMarquee", {1400, 70});
    window.Place({0.5f, 0.5f}, {0, -190}, {1400, 70});
    // Clips the text to the window; without it the moving line would run across the whole panel.
    window.object().AddComponent<engine::RectMask>();
    Label& text = UiFactory::CreateLabel(window.transform(), "TipsText", "", 34, {1400, 70},
                                         Alignment::MiddleLeft);
    // The left pivot makes the label's position that of its left end, so the line's length does
    // not shift where it begins.
    Rect(text).Place({0, 0.5f}, {0, 0}, {1400, 70}, {0, 0.5f});
    // Keeps the tips on one line; wrapped at the label's width of 1400, they would break into rows
    // that the 70-high window cuts off.
    text.wordWrap = false;
    text.colour = kMutedText;
    auto& marquee = text.object().AddComponent<RunningTextLoop>();
    marquee.textUI = &text;
    // May be empty when tips.json is missing or holds no usable text.
    marquee.tips = LoadTips(contentDir);
    marquee.spriteAsset = TipIcons();
    marquee.scrollSpeed = 120.0f;
}

// Adds the frame-rate strip and the settings panel to the match's canvas. Both sets of actions are
// registered first, as the buttons below name them.
void BuildMatchSettings(Object& hudCanvas) {
    Settings::RegisterActions();
    FPSDisplay::RegisterActions();
    Transform& root = hudCanvas.transform();

    // The frame rate and the way back, under the health panel.
    Image& strip = UiFactory::CreatePanel(root, "FPSPanel", {460, 80});
    // Its contents fit without overlap: the text covers x from 10 to 160, the menu button 175 to
    // 305 and the settings button 310 to 450 of the 460. A wider caption needs a wider strip.
    Rect(strip).Place({0, 1}, {260, -200}, {460, 80});
    strip.colour = kSlate;
    Label& fps = Text(strip.transform(), "FPSText", "FPS: -", 30, {150, 60}, {0, 0.5f}, {85, 0});
    fps.colour = kMutedText;
    Button& back = MakeButton(strip.transform(), "ButtonBackMenu", "Menu", {130, 60}, {0, 0.5f},
                              {240, 0}, kSky, 30);
    Button& gear = MakeButton(strip.transform(), "ButtonSettings", "Settings", {140, 60}, {0, 0.5f},
                              {380, 0}, kGold, 30);
    // Added to the canvas itself, so it does not depend on the settings panel being open.
    auto& display = hudCanvas.AddComponent<FPSDisplay>();
    display.fpsText = &fps;
    Bind(back, display, "FPSDisplay.GoMenu");

    // The settings panel, over the match.
    // Raised and low enough to stay clear of the hold buttons, bottom right, on a phone-wide window.
    Image& panel = UiFactory::CreatePanel(root, "SettingsPanel", {900, 520});
    Rect(panel).Place({0.5f, 0.5f}, {0, 60}, {900, 520});
    Transform& p = panel.transform();
    Text(p, "Title", "Settings", 68, {800, 100}, {0.5f, 1}, {0, -75}).fontStyle =
        engine::FontStyle::Bold;
    engine::Dropdown& sound = SettingRow(p, "DropdownAudio", "Sound", kSoundOptions, 90);
    engine::Dropdown& language =
        SettingRow(p, "DropdownLanguage", "Language", kLanguageOptions, -30);
    Button& resume =
        MakeButton(p, "ButtonResume", "Resume", {300, 110}, {0.5f, 0}, {170, 90}, kGold, 42);
    Button& leave =
        MakeButton(p, "ButtonMainMenu", "Main menu", {320, 110}, {0.5f, 0}, {-190, 90}, kSky, 40);
    // An empty rect of zero size beside the panel, not inside it, so the component stays active
    // while the panel is hidden.
    auto& settings =
        UiFactory::CreateRect(root, "GameSettings", {0, 0}).object().AddComponent<Settings>();
    settings.audioDropdown = &sound;
    settings.languageDropdown = &language;
    // The argument is the scene to go to: 0 is the main menu.
    Bind(leave, settings, "Settings.ChangeScene", 0);
    engine::Ref<Object> panelRef = &panel.object();
    // Resume just hides the panel; this function does nothing to halt the match while it is open.
    resume.onClick.AddListener([panelRef] {
        if (Object* o = panelRef.Get()) o->SetActive(false);
    });
    // Toggles on the panel's own flag: the first click opens it, since it is hidden below, and the
    // next one closes it.
    gear.onClick.AddListener([panelRef] {
        if (Object* o = panelRef.Get()) o->SetActive(!o->activeSelf());
    });
    panel.object().SetActive(false);
}

}  // namespace game
