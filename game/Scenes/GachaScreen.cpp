/*
 * Reads the prices, odds and animation settings of the kite draw from a JSON file and builds the
 * whole draw screen in code. Values pass from GachaContent::Load through Parse, which falls back
 * to the built-in ones where the text is unusable, and ApplyTo copies them onto the GachaLayangan
 * component. BuildGachaScreen then creates the panels, effects and buttons and stores references
 * to them in that component, which is the target of the draw, skip and result OK buttons. The
 * helpers between the two halves each make one piece of the screen.
 */
#include "game/Scenes/GachaScreen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/core/TextFormat.h"
#include "engine/media/Animator.h"
#include "engine/media/AnimatorController.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/Scenes/MenuScene.h"
#include "game/Scenes/MenuWidgets.h"
#include "game/Scenes/SkinScreens.h"
#include "game/Skin/GachaLayangan.h"
#include "game/Skin/SkinCatalogue.h"

namespace game {

using engine::Alignment;
using engine::AnimatedProperty;
using engine::Button;
using engine::Curve;
using engine::Image;
using engine::Label;
using engine::Object;
using engine::RectTransform;
using engine::Transform;
using engine::UiFactory;
using engine::Vec2;
using engine::Vec4;

using namespace menu_ui;

// The authored values

namespace {

constexpr int kLargestPrice = 1000000;   // diamonds
constexpr float kLargestRate = 100.0f;   // the weights' authoring range
constexpr float kLongestMeteor = 10.0f;  // seconds

// `value` comes in holding the default and is changed only by a good entry. A missing key is a
// warning, a bad one an error, and both leave the price as it was. The range is tested as long
// long before the cast, so 3000000000 is refused instead of wrapping to another int. 60.0 is
// refused too, because the JSON library holds it as a float.
void ReadPrice(const nlohmann::json& j, const char* key, int& value, const std::string& source) {
    auto it = j.find(key);
    if (it == j.end()) {
        engine::Log::Warning("Gacha: {} has no \"{}\"; {} diamonds are asked", source, key, value);
        return;
    }
    if (!it->is_number_integer() || it->get<long long>() < 1 ||
        it->get<long long>() > kLargestPrice) {
        engine::Log::Error(
            "Gacha: {}: \"{}\" must be a whole number of diamonds from 1 to {}; {} is kept", source,
            key, kLargestPrice, value);
        return;
    }
    value = it->get<int>();
}

// True only when the key is there and holds a boolean; 0 and 1 do not count. A missing key is
// silent here, unlike a missing price, and leaves `value` as it was.
bool ReadBool(const nlohmann::json& j, const char* key, bool& value, const std::string& source) {
    auto it = j.find(key);
    if (it == j.end()) return false;
    if (!it->is_boolean()) {
        engine::Log::Error("Gacha: {}: \"{}\" must be true or false; {} is kept", source, key,
                           value);
        return false;
    }
    value = it->get<bool>();
    return true;
}

}  // namespace

GachaContent GachaContent::Parse(const std::string& text, const std::string& source) {
    GachaContent c;
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception, so it is caught by the test below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("Gacha: {} is not a JSON object; the built-in prices and odds are used",
                           source);
        return c;
    }
    for (const auto& [key, value] : j.items()) {
        static const char* const kKnown[] = {"crystalPrice1", "crystalPrice10",
                                             "rates",         "animationDuration",
                                             "sortByRarity",  "descendingOrder"};
        if (std::find_if(std::begin(kKnown), std::end(kKnown),
                         [&name = key](const char* k) { return name == k; }) == std::end(kKnown)) {
            engine::Log::Warning("Gacha: {}: unknown field \"{}\" is ignored", source, key);
        }
    }
    ReadPrice(j, "crystalPrice1", c.crystalPrice1, source);
    ReadPrice(j, "crystalPrice10", c.crystalPrice10, source);

    // The five weights are taken together or not at all: a half-read table
    // would change the odds of every rarity.
    auto rates = j.find("rates");
    if (rates == j.end()) {
        engine::Log::Warning("Gacha: {} has no \"rates\"; the built-in odds are used", source);
    } else if (!rates->is_object()) {
        engine::Log::Error(
            "Gacha: {}: \"rates\" must be an object of five weights; the built-in odds are used",
            source);
    } else {
        struct Weight {
            const char* rarity;
            float* target;
        };
        // Weights land in this scratch array first and reach `c` only after every check has
        // passed.
        float read[5] = {};
        const Weight weights[] = {{"Common", &read[0]},
                                  {"Rare", &read[1]},
                                  {"Epic", &read[2]},
                                  {"Legendary", &read[3]},
                                  {"Mythic", &read[4]}};
        bool good = true;
        for (const Weight& w : weights) {
            auto it = rates->find(w.rarity);
            // The type test must come before get, which throws on a value that is not a number.
            // Both 0 and the upper limit are accepted.
            if (it == rates->end() || !it->is_number() || !std::isfinite(it->get<double>()) ||
                it->get<double>() < 0.0 || it->get<double>() > kLargestRate) {
                engine::Log::Error("Gacha: {}: the weight of {} must be a number from 0 to {}",
                                   source, w.rarity, kLargestRate);
                good = false;
                continue;
            }
            *w.target = it->get<float>();
        }
        for (const auto& [key, value] : rates->items()) {
            if (!RarityFromName(key))
                engine::Log::Warning("Gacha: {}: unknown rarity \"{}\" is ignored", source, key);
        }
        // Weights are relative, so their sum need not be 100, but it must be above 0 for shares to
        // exist; the odds panel divides by it.
        if (good && read[0] + read[1] + read[2] + read[3] + read[4] <= 0.0f) {
            engine::Log::Error("Gacha: {}: every weight is 0", source);
            good = false;
        }
        // Common 80 and Rare 20 with the other three at 0 passes the test above and is refused
        // here.
        if (good && read[2] + read[3] + read[4] <= 0.0f) {
            engine::Log::Error(
                "Gacha: {}: Epic, Legendary and Mythic all weigh 0, which the pity draws need",
                source);
            good = false;
        }
        if (good) {
            c.commonRate = read[0];
            c.rareRate = read[1];
            c.epicRate = read[2];
            c.legendaryRate = read[3];
            c.mythicRate = read[4];
        } else {
            engine::Log::Error("Gacha: {}: the built-in odds are used", source);
        }
    }

    // Absent is fine and says nothing; 0 is a legal duration, so the test is >= and not >.
    if (auto it = j.find("animationDuration"); it != j.end()) {
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0.0 &&
            it->get<double>() <= kLongestMeteor) {
            c.animationDuration = it->get<float>();
        } else {
            engine::Log::Error(
                "Gacha: {}: \"animationDuration\" must be 0 to {} seconds; {} is kept", source,
                kLongestMeteor, c.animationDuration);
        }
    }
    ReadBool(j, "sortByRarity", c.sortByRarity, source);
    ReadBool(j, "descendingOrder", c.descendingOrder, source);
    return c;
}

// The file is gacha/gacha.json below `contentDir`. A file that cannot be read gives a
// default-constructed GachaContent, so the screen can be built without it; the path is passed on
// as the source named in Parse's messages.
GachaContent GachaContent::Load(const std::filesystem::path& contentDir) {
    const std::filesystem::path file = contentDir / "gacha" / "gacha.json";
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Gacha: {} cannot be read; the built-in prices and odds are used",
                           file.string());
        return {};
    }
    return Parse(*text, file.string());
}

// A field added to GachaContent needs a line here as well, or the component keeps its own value
// for it.
void GachaContent::ApplyTo(GachaLayangan& gacha) const {
    gacha.crystalPrice1 = crystalPrice1;
    gacha.crystalPrice10 = crystalPrice10;
    gacha.commonRate = commonRate;
    gacha.rareRate = rareRate;
    gacha.epicRate = epicRate;
    gacha.legendaryRate = legendaryRate;
    gacha.mythicRate = mythicRate;
    gacha.animationDuration = animationDuration;
    gacha.sortByRarity = sortByRarity;
    gacha.descendingOrder = descendingOrder;
}

// The screen

namespace {

const Vec4 kDiamondBlue{0.45f, 0.85f, 1.0f, 1.0f};
const Vec4 kNightSky{0.05f, 0.06f, 0.18f, 0.97f};
const Vec4 kMeteorGold{1.0f, 0.80f, 0.30f, 1.0f};

// A corner radius of half the side turns the square panel into a circle. `at` is measured from the
// parent's middle. Ray casts are off, so the discs, which are decoration, do not take presses
// meant for what lies under them.
Image& Disc(Transform& parent, const std::string& name, float size, Vec4 colour, Vec2 at) {
    Image& d = UiFactory::CreatePanel(parent, name, {size, size});
    Rect(d).Place({0.5f, 0.5f}, at, {size, size});
    d.colour = colour;
    d.cornerRadius = size / 2;
    d.outlineWidth = 0.0f;
    d.shadowColour = {0, 0, 0, 0};
    d.raycastTarget = false;
    return d;
}

// A small diamond: a rounded square turned a quarter of a right angle.
Image& DiamondIcon(Transform& parent, const std::string& name, float size, Vec2 anchor, Vec2 at) {
    Image& d = UiFactory::CreatePanel(parent, name, {size, size});
    Rect(d).Place(anchor, at, {size, size});
    d.colour = kDiamondBlue;
    d.cornerRadius = size * 0.18f;
    d.outlineWidth = 0.0f;
    d.raycastTarget = false;
    d.transform().SetLocalEulerAngles({0, 0, 45});
    return d;
}

// Linear search in the look's list; a rarity without an entry falls back to the light text colour,
// so the caller needs no test of its own.
Vec4 RarityColour(const SkinScreenLook& look, Rarity rarity) {
    for (const SkinItemUI::RarityColor& c : look.rarityColors) {
        if (c.rarity == rarity) return c.color;
    }
    return kLightText;
}

// "60", "2.5": a percentage with at most one decimal.
std::string Percent(float share) {
    const float p = share * 100.0f;
    // A value within 0.05 of a whole number drops its decimal: a share of 0.5997 is 59.97, which
    // is 0.03 from 60 and prints "60%" and not "60.0%". A share of 0.025 is 2.5, half a point away
    // from a whole number, and keeps it.
    const bool whole = std::fabs(p - std::round(p)) < 0.05f;
    return engine::FormatNumber(p, whole ? "0" : "0.0") + "%";
}

// One meteor falling from the upper right to the middle of the screen,
// `delay` seconds after the effect is switched on.
void Meteor(Transform& effect, engine::AnimationClip& clip, const std::string& name, float delay,
            Vec2 from, float size) {
    RectTransform& m = UiFactory::CreateRect(effect, name, {size, size});
    m.Place({0.5f, 0.5f}, from, {size, size});
    Transform& t = m.transform();
    // The trail goes from the far end to the near one, so the larger, brighter discs are made
    // later. For size 190, disc 4 is 64.6 wide with alpha 0.15 and sits at (319.2, 228); disc 1 is
    // 144.4 wide with alpha 0.45 at (79.8, 57). The offsets point up and to the right, back along
    // the way the meteor came.
    for (int i = 4; i >= 1; --i) {
        const float s = size * (0.9f - 0.14f * static_cast<float>(i));
        Disc(t, "Trail" + std::to_string(i), s,
             {1.0f, 0.62f, 0.22f, 0.55f - 0.1f * static_cast<float>(i)},
             {size * 0.42f * static_cast<float>(i), size * 0.30f * static_cast<float>(i)});
    }
    Disc(t, "Glow", size, {1.0f, 0.74f, 0.25f, 0.45f}, {0, 0});
    Disc(t, "Core", size * 0.55f, {1.0f, 0.97f, 0.80f, 1.0f}, {0, 0});
    // The fall takes 1.4 s from `delay`. Two equal position keys, at 0 and at `delay`, hold the
    // meteor at its start until then. The curves find the rect by `name`, so the same string must
    // name the object and the track.
    const float land = delay + 1.4f;
    clip.Animate(name, AnimatedProperty::PositionX,
                 Curve{{0, from.x}, {delay, from.x}, {land, 0.0f}});
    clip.Animate(name, AnimatedProperty::PositionY,
                 Curve{{0, from.y}, {delay, from.y}, {land, 20.0f}});
    clip.Animate(name, AnimatedProperty::ScaleX,
                 Curve{{0, 0.0f}, {delay, 0.5f}, {land, 1.2f}, {land + 0.2f, 0.0f}});
    clip.Animate(name, AnimatedProperty::ScaleY,
                 Curve{{0, 0.0f}, {delay, 0.5f}, {land, 1.2f}, {land + 0.2f, 0.0f}});
}

// The meteor effect of a draw: a night sky, `count` meteors and the flash
// where they land; it plays each time it is switched on.
Object& MeteorEffect(Transform& parent, const std::string& name, int count) {
    Image& sky = UiFactory::CreatePanel(parent, name, {100, 100});
    Rect(sky).Stretch();
    sky.colour = kNightSky;
    sky.outlineWidth = 0.0f;
    sky.object().AddComponent<engine::RectMask>();  // the meteors fall inside the panel
    Transform& t = sky.transform();
    const Vec2 stars[] = {{-640, 300}, {-420, 120}, {-700, -200}, {-250, 330}, {300, 360},
                          {560, -260}, {-90, -330}, {720, 120},   {180, -150}, {-520, -360}};
    for (int n = 0; n < 10; ++n)
        Disc(t, "Star" + std::to_string(n), n % 3 == 0 ? 10.0f : 6.0f, {1, 1, 1, 0.8f}, stars[n]);

    auto clip = engine::AnimationClip::Make(name + "Fall", 2.0f);
    const Vec2 starts[] = {{760, 460}, {560, 520}, {860, 300}};
    const float delays[] = {0.0f, 0.25f, 0.45f};
    // Three starts and delays exist, so a higher count still gives three meteors. The first is the
    // largest and falls at once.
    for (int i = 0; i < count && i < 3; ++i) {
        Meteor(t, *clip, "Meteor" + std::to_string(i + 1), delays[i], starts[i],
               i == 0 ? 190.0f : 140.0f);
    }
    Image& flash = Disc(t, "Flash", 240.0f, {1.0f, 0.95f, 0.75f, 0.0f}, {0, 20});
    // The flash waits for the last meteor: three meteors land at 0.45 + 1.4 = 1.85 s, a single one
    // at 1.4 s, and the flash starts to grow 0.1 s earlier. `count` must be at least 1, since 0
    // would index before the array.
    const float land = delays[std::min(count, 3) - 1] + 1.4f;
    clip->Animate("Flash", AnimatedProperty::ScaleX,
                  Curve{{0, 0.2f}, {land - 0.1f, 0.2f}, {land + 0.6f, 7.0f}});
    clip->Animate("Flash", AnimatedProperty::ScaleY,
                  Curve{{0, 0.2f}, {land - 0.1f, 0.2f}, {land + 0.6f, 7.0f}});
    // Opacity runs as a custom curve; the BindProperty call below writes its value into the image,
    // so both must use the name FlashAlpha.
    clip->AnimateCustom("FlashAlpha",
                        Curve{{0, 0.0f}, {land - 0.1f, 0.0f}, {land, 0.95f}, {land + 0.6f, 0.0f}});

    auto controller = engine::AnimatorController::Make(name);
    controller->AddState("Fall", clip);
    auto& animator = sky.object().AddComponent<engine::Animator>(controller);
    animator.BindProperty("FlashAlpha", [flash = engine::Ref<Image>(&flash)](float a) {
        if (Image* f = flash.Get()) f->colour.w = a;
    });
    sky.object().SetActive(false);
    return sky.object();
}

// Golden rays turning behind the meteor of a draw that holds a Legendary or Mythic kite.
Object& LegendaryRays(Transform& parent) {
    RectTransform& root = UiFactory::CreateRect(parent, "EfekKuningLegendary", {100, 100});
    root.Stretch();
    root.object().AddComponent<engine::RectMask>();  // the rays end at the panel's edges
    RectTransform& rays = UiFactory::CreateRect(root.transform(), "Rays", {1400, 1400});
    rays.Place({0.5f, 0.5f}, {0, 20}, {1400, 1400});
    // Each bar is 1400 long and turned about its middle, so it shows on both sides of the centre:
    // six bars from 0 to 150 degrees look like twelve rays spaced 30 degrees apart.
    for (int i = 0; i < 6; ++i) {
        Image& ray =
            UiFactory::CreatePanel(rays.transform(), "Ray" + std::to_string(i), {1400, 70});
        Rect(ray).Place({0.5f, 0.5f}, {0, 0}, {1400, 70});
        ray.colour = {1.0f, 0.84f, 0.25f, 0.16f};
        ray.cornerRadius = 35.0f;
        ray.outlineWidth = 0.0f;
        ray.shadowColour = {0, 0, 0, 0};
        ray.raycastTarget = false;
        ray.transform().SetLocalEulerAngles({0, 0, 30.0f * static_cast<float>(i)});
    }
    Disc(root.transform(), "Halo", 520.0f, {1.0f, 0.86f, 0.35f, 0.22f}, {0, 20});
    auto clip = engine::AnimationClip::Make("RaysTurn", 8.0f, true);
    // A full turn ends in the pose it began with, so the looping clip has no visible jump; the
    // linear curve keeps the speed even.
    clip->Animate("Rays", AnimatedProperty::EulerZ, Curve::Line(0.0f, 0.0f, 8.0f, 360.0f));
    auto controller = engine::AnimatorController::Make("EfekKuningLegendary");
    controller->AddState("Turn", clip);
    root.object().AddComponent<engine::Animator>(controller);
    root.object().SetActive(false);
    return root.object();
}

// A short bright chirp for each card that turns up.
std::shared_ptr<engine::AudioClip> CardChime() {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "CardReveal";
    const int rate = clip->sampleRate;
    const float seconds = 0.16f;
    // The rate comes from the clip: at 44100 Hz, 0.16 s is 7056 samples.
    const int count = static_cast<int>(seconds * static_cast<float>(rate));
    clip->samples.resize(static_cast<size_t>(count));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float frequency = 900.0f + 2600.0f * t;  // rises over the chirp
        // Phase is summed sample by sample because the frequency changes, from 900 Hz to about
        // 1316 Hz at the end. Taking the sine of 2 * pi * frequency * t instead would make the
        // pitch sweep twice as far.
        phase += 2.0 * 3.14159265358979 * frequency / rate;
        // The second factor ramps up over the first 2.5 ms, so the sound does not start with a
        // click; the exponential has fallen to about 3% by the end, so it does not stop with one.
        const float fade = std::exp(-t * 22.0f) * std::min(1.0f, t * 400.0f);
        // The two sines add up to less than 1.3, so samples stay within 0.325 of zero and cannot
        // clip.
        clip->samples[static_cast<size_t>(i)] =
            0.25f * fade * static_cast<float>(std::sin(phase) + 0.3 * std::sin(2.0 * phase));
    }
    clip->length = seconds;
    return clip;
}

// A draw button: its caption on the left, the diamond price on the right.
Button& DrawButton(Transform& p, const char* name, const char* caption, Vec2 at, Vec4 colour,
                   Label*& price) {
    Button& b = MakeButton(p, name, "", {560, 124}, {1, 1}, at, colour, 40);
    Transform& t = b.transform();
    Label& text =
        Text(t, "Caption", caption, 50, {300, 90}, {0, 0.5f}, {190, 0}, Alignment::MiddleLeft);
    text.fontStyle = engine::FontStyle::Bold;
    text.colour = kLightText;
    text.shadowColour = {0, 0, 0, 0.3f};
    Image& plate = UiFactory::CreatePanel(t, "PricePlate", {190, 80});
    Rect(plate).Place({1, 0.5f}, {-115, 0}, {190, 80});
    plate.colour = {0.10f, 0.14f, 0.30f, 0.55f};
    plate.cornerRadius = 40.0f;
    plate.outlineWidth = 0.0f;
    plate.shadowColour = {0, 0, 0, 0};
    plate.raycastTarget = false;
    DiamondIcon(plate.transform(), "DiamondIcon", 34, {0, 0.5f}, {40, 0});
    Label& number = Text(plate.transform(), "Price", "", 42, {110, 70}, {1, 0.5f}, {-65, 0},
                         Alignment::MiddleCenter);
    number.fontStyle = engine::FontStyle::Bold;
    price = &number;
    return b;
}

}  // namespace

// Builds the panel below context.container and returns it switched off, so whoever opens the
// screen activates it. context.catalogue must be set, since its kites are read here. The order in
// which the panel's children are made is also their order in depth: the catalogue, the effects,
// the result, the meteor's skip button and last the notice.
engine::Object& BuildGachaScreen(const MenuScreenContext& context) {
    GachaLayangan::RegisterActions();
    const GachaContent values = GachaContent::Load(context.contentDir);
    const SkinScreenLook look = SkinScreenLook::Load(context.contentDir);

    const Vec2 size{1700, 940};
    Image& panel = UiFactory::CreatePanel(context.container, "Gacha", size);
    Rect(panel).Place({0.5f, 0.5f}, {0, -40}, size);
    Transform& p = panel.transform();
    auto& gacha = panel.object().AddComponent<GachaLayangan>();
    values.ApplyTo(gacha);
    gacha.allSkins = context.catalogue->layangan;
    gacha.skinItemPrefab = SkinItemCellTemplate(look);
    gacha.gachaResultPrefab = gacha.skinItemPrefab;
    gacha.mainCamera = context.scene.FindFirst<engine::Camera>();

    // The catalogue, the odds and the draw buttons.
    RectTransform& main = UiFactory::CreateRect(p, "GachaMain", {100, 100});
    main.Stretch();
    Transform& m = main.transform();
    // One switch for the catalogue, odds, draw buttons and balance, as all of them hang below this
    // rect.
    gacha.gachaMainUI = &main.object();
    Label& title = Text(m, "Title", "Kite Gacha", 80, {900, 110}, {0.5f, 1}, {0, -80});
    title.fontStyle = engine::FontStyle::Bold;
    title.colour = kGold;
    title.shadowColour = {0, 0, 0, 0.35f};
    // The 10 and 50 are fixed text here and are not taken from GachaContent.
    Text(m, "Tagline",
         "Every kite below can be yours. An Epic or better at least every 10 draws, a Mythic every "
         "50.",
         32, {1300, 50}, {0.5f, 1}, {0, -150})
        .colour = kMutedText;

    engine::ScrollRect& scroll =
        UiFactory::CreateScrollView(m, "Catalogue", {1010, 700}, false, true);
    // Offsets are written as margin plus half the size: 50 + 505 puts the left edge 50 from the
    // panel's left and the right edge at 1060. The odds box, 560 wide with its own margin of 50,
    // begins at 1700 - 50 - 560 = 1090, which leaves a gap of 30.
    Rect(scroll).Place({0, 1}, {50 + 505, -195 - 350}, {1010, 700});
    RectTransform& content = *scroll.content.Get();
    auto& grid = content.object().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {kSkinCellWidth, kSkinCellHeight};
    grid.spacing = {22, 22};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.padding = {14, 14, 14, 14};
    // The fitter sets the content's height from the grid's rows, so the scroll range follows the
    // number of kites.
    content.object().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    gacha.container = &content.object();

    Image& odds = UiFactory::CreatePanel(m, "Odds", {560, 370});
    Rect(odds).Place({1, 1}, {-50 - 280, -195 - 185}, {560, 370});
    odds.colour = kSlate;
    Transform& o = odds.transform();
    Text(o, "OddsTitle", "Odds per draw", 40, {480, 60}, {0.5f, 1}, {0, -45}).fontStyle =
        engine::FontStyle::Bold;
    // The panel shows shares and not raw weights: a weight of 5 in a total of 200 reads 2.5%. The
    // rows use the same values that ApplyTo gave the component.
    const float total = values.commonRate + values.rareRate + values.epicRate +
                        values.legendaryRate + values.mythicRate;
    const struct {
        Rarity rarity;
        float weight;
    } rows[] = {{Rarity::Mythic, values.mythicRate},
                {Rarity::Legendary, values.legendaryRate},
                {Rarity::Epic, values.epicRate},
                {Rarity::Rare, values.rareRate},
                {Rarity::Common, values.commonRate}};
    // Five rows 56 apart run from -110 to -334. With a text height of 52 the last row ends at
    // -360, just inside the box of 370; a sixth would not fit.
    float y = -110;
    for (const auto& row : rows) {
        const std::string n = RarityName(row.rarity);
        // The card colour of the rarity beside its name, which stays readable on the dark panel.
        Image& chip = UiFactory::CreatePanel(o, "Chip" + n, {34, 34});
        Rect(chip).Place({0, 1}, {60 + 17, y}, {34, 34});
        chip.colour = RarityColour(look, row.rarity);
        chip.cornerRadius = 9.0f;
        chip.outlineColour = {1, 1, 1, 0.85f};
        chip.outlineWidth = 2.0f;
        chip.shadowColour = {0, 0, 0, 0};
        chip.raycastTarget = false;
        Label& name =
            Text(o, "Odds" + n, n, 36, {280, 52}, {0, 1}, {112 + 140, y}, Alignment::MiddleLeft);
        name.fontStyle = engine::FontStyle::Bold;
        Text(o, "Chance" + n, Percent(total > 0 ? row.weight / total : 0.0f), 36, {160, 52}, {1, 1},
             {-60 - 80, y}, Alignment::MiddleRight);
        y -= 56;
    }

    Label* price1 = nullptr;
    Label* price10 = nullptr;
    Button& one = DrawButton(m, "ButtonDraw1", "Draw 1", {-50 - 280, -640}, kSky, price1);
    Bind(one, gacha, "GachaLayangan.PerformSingleGacha");
    Button& ten = DrawButton(m, "ButtonDraw10", "Draw 10", {-50 - 280, -790}, kPlum, price10);
    Bind(ten, gacha, "GachaLayangan.Perform10Gacha");
    // Fixed text too, so it holds only while crystalPrice10 is nine times crystalPrice1 in the
    // content file.
    Text(m, "TenHint", "Ten draws for the price of nine", 28, {560, 40}, {1, 1}, {-50 - 280, -875})
        .colour = kGold;
    gacha.priceText1 = price1;
    gacha.priceText10 = price10;

    // The balance, with the catalogue.
    Image& badge = UiFactory::CreatePanel(m, "DiamondBadge", {260, 96});
    Rect(badge).Place({1, 1}, {-180, -80}, {260, 96});
    badge.colour = kSlate;
    DiamondIcon(badge.transform(), "DiamondIcon", 44, {0, 0.5f}, {55, 0});
    Label& diamonds = Text(badge.transform(), "DiamondText", "0", 42, {160, 80}, {1, 0.5f},
                           {-100, 0}, Alignment::MiddleCenter);
    diamonds.fontStyle = engine::FontStyle::Bold;
    gacha.diamondText = &diamonds;

    // The way back, hidden with the catalogue while a draw is shown.
    Button& back = MakeButton(p, "ButtonBack", "Back", {220, 96}, {0, 1}, {160, -80}, kSky, 40);
    BindBackToMainMenu(back, context);
    // Back hangs on the panel and not below GachaMain, so hiding the catalogue does not hide it;
    // the component gets a separate reference for that.
    gacha.primaryUI = &back.object();

    // The show: the meteor effects, the rays over them for a Legendary or Mythic draw, and the
    // result panel.
    gacha.effectGacha1 = &MeteorEffect(p, "EffectGacha1", 1);
    gacha.effectGacha10 = &MeteorEffect(p, "EffectGacha10", 3);
    gacha.efekKuningLegendary = &LegendaryRays(p);  // over the night sky of either effect

    Image& result = UiFactory::CreatePanel(p, "GachaResult", {100, 100});
    Rect(result).Stretch();
    result.colour = {0.08f, 0.10f, 0.26f, 0.90f};
    Transform& r = result.transform();
    Label& got = Text(r, "Title", "Your kites", 72, {900, 100}, {0.5f, 1}, {0, -90});
    got.fontStyle = engine::FontStyle::Bold;
    got.colour = kGold;
    got.shadowColour = {0, 0, 0, 0.35f};
    RectTransform& cards = UiFactory::CreateRect(r, "Results", {1240, 580});
    cards.Place({0.5f, 0.5f}, {0, 10}, {1240, 580});
    auto& cardGrid = cards.object().AddComponent<engine::GridLayoutGroup>();
    cardGrid.cellSize = {kSkinCellWidth, kSkinCellHeight};
    cardGrid.spacing = {24, 24};
    // As many columns as the cards need, five at most: one card stands in the middle.
    cardGrid.constraint = engine::GridLayoutGroup::Constraint::Flexible;
    cardGrid.childAlignment = Alignment::MiddleCenter;
    gacha.resultsContainer = &cards.object();
    Button& ok = MakeButton(r, "ButtonOK", "OK", {320, 110}, {0.5f, 0}, {0, 90}, kGold, 48);
    Bind(ok, gacha, "GachaLayangan.CloseResult");
    gacha.tombolOK = &ok.object();
    Button& skipReveal =
        MakeButton(r, "ButtonSkipReveal", "Skip", {260, 100}, {1, 0}, {-180, 90}, kSlate, 40);
    skipReveal.GetComponentInChildren<Label>()->colour = kLightText;
    Bind(skipReveal, gacha, "GachaLayangan.SkipRevealItem");
    gacha.btnSkipReveal = &skipReveal.object();
    gacha.gachaResultPanel = &result.object();
    result.object().SetActive(false);

    // Same place and size as the reveal's skip button, but a child of the main panel, so it can
    // show while the result panel is off.
    Button& skipMeteor =
        MakeButton(p, "ButtonSkipAnimasi", "Skip", {260, 100}, {1, 0}, {-180, 90}, kSlate, 40);
    skipMeteor.GetComponentInChildren<Label>()->colour = kLightText;
    Bind(skipMeteor, gacha, "GachaLayangan.SkipAnimasiMeteor");
    gacha.btnSkipAnimasi = &skipMeteor.object();
    skipMeteor.object().SetActive(false);
    // Needed although the result panel is off already: without it the button would appear as soon
    // as that panel opens.
    skipReveal.object().SetActive(false);

    // Not enough diamonds: a notice over everything, closed by its button.
    Image& notice = UiFactory::CreatePanel(p, "NotifDiamonKurang", {100, 100});
    Rect(notice).Stretch();
    notice.colour = {0.02f, 0.03f, 0.10f, 0.70f};
    notice.outlineWidth = 0.0f;
    Image& box = UiFactory::CreatePanel(notice.transform(), "Box", {860, 420});
    Rect(box).Place({0.5f, 0.5f}, {0, 0}, {860, 420});
    Transform& b = box.transform();
    Label& heading = Text(b, "Title", "Not enough diamonds", 58, {780, 80}, {0.5f, 1}, {0, -80});
    heading.fontStyle = engine::FontStyle::Bold;
    heading.colour = kGold;
    Text(b, "Hint", "Watch a video under Free diamonds on the main menu, or redeem a code.", 34,
         {740, 100}, {0.5f, 0.5f}, {0, 5})
        .colour = kMutedText;
    Button& close = MakeButton(b, "ButtonClose", "OK", {280, 100}, {0.5f, 0}, {0, 80}, kSky, 44);
    // Closing needs no method of the component: the listener only switches the notice off, through
    // a Ref that it checks first.
    close.onClick.AddListener([n = engine::Ref<Object>(&notice.object())] {
        if (Object* o = n.Get()) o->SetActive(false);
    });
    gacha.notifDiamonKurang = &notice.object();
    notice.object().SetActive(false);

    auto& sound = panel.object().AddComponent<engine::AudioSource>();
    sound.clip = CardChime();
    sound.volume = 0.6f;
    gacha.audioSource = &sound;
    // Source and component share one clip, so the chime is generated once per screen.
    gacha.cardRevealSound = sound.clip;

    panel.object().SetActive(false);
    return panel.object();
}

}  // namespace game
