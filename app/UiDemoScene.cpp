/*
 * Generates its two textures in code and builds a canvas whose panel holds the controls, placed by
 * hand with fixed offsets. The coin becomes sprite 0 of the default set first, for the inline
 * sprite in the coins label. The Play button's listener is the only behaviour added here.
 * RegisterUiDemoScene hands the builder to the world for later.
 */
#include "app/UiDemoScene.h"

#include <cmath>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/media/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteSet.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/tween/Tweens.h"

namespace app {
namespace {

using engine::Vec2;
using engine::Vec4;

// Pixel centres are measured from the texture's centre in units of the radius, so r is 0 in the
// middle and 1 at the rim. Alpha is full up to r = 1 - 1/24, about 0.958, then falls to 0 over the
// last 1.3 pixels; the corners clamp to 0.
std::shared_ptr<engine::Texture> Coin() {
    return engine::Texture::Generate("coin", 64, 64, [](int x, int y) {
        const float dx = (static_cast<float>(x) + 0.5f - 32.0f) / 32.0f;
        const float dy = (static_cast<float>(y) + 0.5f - 32.0f) / 32.0f;
        const float r = std::sqrt(dx * dx + dy * dy);
        const float edge = engine::Clamp01((1.0f - r) * 24.0f);  // soft rim
        const float shine = r < 0.7f ? 1.0f : 0.82f;
        return Vec4(1.0f * shine, 0.78f * shine, 0.16f * shine, edge);
    });
}

std::shared_ptr<engine::Texture> Sky() {
    auto t = engine::Texture::Generate("sky", 4, 64, [](int, int y) {
        // Row 0 gives k = 0 and row 63 gives k = 1, so the colour runs from (0.30, 0.62, 0.98) to
        // the paler (0.75, 0.90, 0.98).
        const float k = static_cast<float>(y) / 63.0f;
        return Vec4(0.30f + 0.45f * k, 0.62f + 0.28f * k, 0.98f, 1.0f);
    });
    t->mipmaps = false;
    // Repeating would let linear filtering mix the first and last rows at the edges.
    t->wrap = engine::TextureWrap::Clamp;
    return t;
}

}  // namespace

void BuildUiDemoScene(engine::Scene& scene) {
    using namespace engine;
    auto icons = std::make_shared<SpriteSet>();
    icons->name = "Demo Icons";
    icons->sprites.push_back(Sprite::FromTexture(Coin()));
    SpriteSet::SetDefault(icons);

    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    Transform& root = canvas.transform();
    Image& sky = UiFactory::CreateImage(root, "Sky", Sprite::FromTexture(Sky()), Vec2(10.0f));
    // The texture is 4 by 64; keeping that shape would leave a narrow strip instead of a full
    // background.
    sky.preserveAspect = false;
    sky.rectTransform()->Stretch();

    Image& panel = UiFactory::CreatePanel(root, "Panel", Vec2(1240.0f, 760.0f));
    Transform& p = panel.transform();

    Label& title = UiFactory::CreateLabel(p, "Title", "<color=#FFD700>Layangan</color>: Kite Fight",
                                          72.0f, Vec2(1100.0f, 100.0f));
    title.fontStyle = FontStyle::Bold;
    title.shadowColour = Vec4(0.0f, 0.0f, 0.0f, 0.45f);
    title.rectTransform()->Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -80.0f), Vec2(1100.0f, 100.0f));

    Label& coins = UiFactory::CreateLabel(
        p, "Coins", "<sprite=0> 12.500  <color=#7FDBFF>Terbang tinggi!</color>", 40.0f,
        Vec2(1000.0f, 56.0f));
    coins.rectTransform()->Place(Vec2(0.5f, 1.0f), Vec2(0.0f, -160.0f), Vec2(1000.0f, 56.0f));

    Label& timeCaption = UiFactory::CreateLabel(p, "Time Caption", "Waktu", 34.0f,
                                                Vec2(240.0f, 60.0f), Alignment::MiddleLeft);
    // The offsets and widths are matched by hand: the caption spans 80 to 320, where the dropdown
    // starts; that ends at 740, and the slider runs from 800 to 1180. The code field below also
    // ends at 1180, so the right edges line up.
    timeCaption.rectTransform()->Place(Vec2(0.0f, 1.0f), Vec2(80.0f, -250.0f), Vec2(240.0f, 60.0f),
                                       Vec2(0.0f, 0.5f));
    Dropdown& time = UiFactory::CreateDropdown(p, "Time", {"Pagi", "Siang", "Sore", "Malam"},
                                               Vec2(420.0f, 76.0f));
    time.GetComponent<RectTransform>()->Place(Vec2(0.0f, 1.0f), Vec2(320.0f, -250.0f),
                                              Vec2(420.0f, 76.0f), Vec2(0.0f, 0.5f));
    time.SetValueWithoutNotify(1);

    Slider& volume = UiFactory::CreateSlider(p, "Volume", Vec2(380.0f, 34.0f), 0.0f, 1.0f, 0.7f);
    volume.GetComponent<RectTransform>()->Place(Vec2(0.0f, 1.0f), Vec2(800.0f, -250.0f),
                                                Vec2(380.0f, 34.0f), Vec2(0.0f, 0.5f));
    Toggle& fight = UiFactory::CreateToggle(p, "Fight", "Tarung", true, Vec2(300.0f, 60.0f));
    fight.GetComponent<RectTransform>()->Place(Vec2(0.0f, 1.0f), Vec2(80.0f, -350.0f),
                                               Vec2(300.0f, 60.0f), Vec2(0.0f, 0.5f));
    InputField& code = UiFactory::CreateInputField(p, "Code", "Masukkan kode", Vec2(560.0f, 76.0f));
    code.GetComponent<RectTransform>()->Place(Vec2(0.0f, 1.0f), Vec2(620.0f, -350.0f),
                                              Vec2(560.0f, 76.0f), Vec2(0.0f, 0.5f));

    ScrollRect& row = UiFactory::CreateScrollView(p, "Cards", Vec2(1080.0f, 190.0f), true, false);
    row.GetComponent<RectTransform>()->Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 250.0f),
                                             Vec2(1080.0f, 190.0f));
    GridLayoutGroup& grid = row.content->object().AddComponent<GridLayoutGroup>();
    grid.cellSize = Vec2(220.0f, 160.0f);
    grid.spacing = Vec2(20.0f);
    grid.padding = UiPadding{6.0f, 6.0f, 6.0f, 6.0f};
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    // Eight cells of 220, each with a gap of 20, make 1920; the exact need is 8 * 220 + 7 * 20 +
    // 12 of padding = 1912. The height needs 160 + 12 = 172. Change this together with the card
    // count, cell size or spacing.
    row.content->SetSizeDelta(Vec2(8 * 240.0f, 174.0f));
    const Vec4 rarity[] = {{0.62f, 0.62f, 0.62f, 1},
                           {0.0f, 0.44f, 0.87f, 1},
                           {0.64f, 0.21f, 0.93f, 1},
                           {1.0f, 0.84f, 0.0f, 1},
                           {1.0f, 0.0f, 0.24f, 1}};
    for (int i = 0; i < 8; ++i) {
        Image& card =
            UiFactory::CreatePanel(row.content->transform(), "Card", Vec2(220.0f, 160.0f));
        // Five colours for eight cards: the last three cards repeat the first three colours.
        card.colour = rarity[i % 5];
        card.shadowColour = Vec4(0.0f);
        UiFactory::CreateLabel(card.transform(), "Level", "Level " + std::to_string(i + 1), 34.0f)
            .fontStyle = FontStyle::Bold;
    }

    Button& play = UiFactory::CreateButton(p, "Play", "Main!", Vec2(340.0f, 100.0f));
    play.GetComponent<RectTransform>()->Place(Vec2(0.5f, 0.0f), Vec2(0.0f, 80.0f),
                                              Vec2(340.0f, 100.0f));
    // The listener may outlive the panel, so it holds a Ref and does nothing when Get returns
    // null.
    Ref<Object> panelRef(&panel.object());
    play.onClick.AddListener([panelRef] {
        if (Object* o = panelRef.Get()) {
            // A click during a bounce would otherwise start from a scale already in motion. The
            // old tween is stopped first, then the scale returns to 1, so bounces do not add up.
            Tweens::Kill(o);
            o->transform().SetLocalScale(Vec3(1.0f));
            Tweens::PunchScale(*o, Vec3(0.06f, 0.06f, 0.0f), 0.4f, 6, 0.8f);
        }
    });
}

// Building is deferred: the lambda runs when the world calls it, not here.
void RegisterUiDemoScene(engine::World& world, int index) {
    world.RegisterScene(index, "UiDemo", [](engine::Scene& s) { BuildUiDemoScene(s); });
}

}  // namespace app
