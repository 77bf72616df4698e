/*
 * Builds the chat and tutorial objects of a match scene and wires them to the HUD and the player's
 * kite. BuildMatchDialogs first moves the hold buttons under one panel, then fills the dialogue
 * panel, then builds the tutorial, and last links the tutorial into the chat. The results travel
 * in a MatchDialogParts that the builders fill in turn, so a later step may rely on what an
 * earlier one stored. The tutorial screen, its target ring and its opponent are left inactive; the
 * chat's end switches on the screen on the tutorial level. Sprites, ring mesh and ring material
 * are function statics, made once and shared by later matches.
 */
#include "game/Dialog/MatchDialogs.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/Collider.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Dialog/ChatDisplayManager.h"
#include "game/Dialog/Story/ChatStoryData.h"
#include "game/Dialog/TutorialHoldKeys.h"
#include "game/Dialog/TutorialSequence.h"
#include "game/Dialog/TutorialUIManager.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/TitikPoin.h"
#include "game/Scenes/KiteRig.h"
#include "game/Scenes/MenuWidgets.h"

namespace game {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
namespace ui = menu_ui;

namespace {

// About 104 units from the point (0, 1.5, 0) that BuildTargetPoint turns the ring towards.
const Vec3 kTargetPosition{0.0f, 60.0f, 86.0f};  // ahead, a short pull below the kite's first circles
const Vec3 kOpponentFlyer{26.0f, 0.0f, 24.0f};      // where the tutorial's opponent stands

// A pointing hand, the finger up; its tip at the top centre.
engine::Sprite HandSprite() {
    // Painted on the first call; the Next hint and the hand pointer share the same sprite.
    static engine::Sprite sprite = [] {
        const int size = 96;
        const Vec4 fill(1.0f, 0.93f, 0.82f, 1.0f);
        const Vec4 line(0.10f, 0.08f, 0.08f, 1.0f);
        // Tests a point against the union of four shapes, each widened by grow, so that the same
        // test yields both the fill and a slightly larger silhouette for the outline.
        auto inside = [](float x, float y, float grow) {
            // x across, y down from the top, in 0..1.
            bool finger = std::fabs(x - 0.42f) < 0.09f + grow && y > 0.04f - grow && y < 0.62f;
            // Rounds the finger's end: a circle of radius 0.09 around (0.42, 0.12), which tops out
            // at y = 0.03. The finger's strip counts only below y = 0.12, or its square corners
            // would stick out past the circle.
            bool tip = (x - 0.42f) * (x - 0.42f) + (y - 0.12f) * (y - 0.12f) < (0.09f + grow) * (0.09f + grow);
            bool palm = x > 0.30f - grow && x < 0.80f + grow && y > 0.46f - grow && y < 0.92f + grow;
            // An ellipse about 0.17 by 0.10 in half-axes. Here grow raises the limit instead of
            // the radii: 0.035 gives 1.7, which widens the axes by about 1.3.
            bool knuckles = (x - 0.62f) * (x - 0.62f) / 0.03f + (y - 0.48f) * (y - 0.48f) / 0.01f < 1.0f + grow * 20.0f;
            return (finger && y > 0.12f) || tip || palm || knuckles;
        };
        auto t = engine::Texture::Generate("TutorialHand", size, size, [&](int px, int py) {
            // The half pixel samples each pixel at its centre: px 0 gives about 0.005, px 95 about
            // 0.995.
            float x = (static_cast<float>(px) + 0.5f) / size;
            float y = (static_cast<float>(py) + 0.5f) / size;
            // The fill is tested first, so the grown shape on the next line colours only the rim
            // around it, about 3 pixels wide (0.035 of 96).
            if (inside(x, y, 0.0f)) return fill;
            if (inside(x, y, 0.035f)) return line;
            return Vec4(0.0f);
        });
        // Clamping keeps filtering at one border from picking up pixels of the opposite one.
        t->wrap = engine::TextureWrap::Clamp;
        return engine::Sprite::FromTexture(t);
    }();
    return sprite;
}

// A white arrow pointing up, tinted by the image's colour.
engine::Sprite ArrowSprite() {
    static engine::Sprite sprite = [] {
        const int size = 96;
        auto t = engine::Texture::Generate("TutorialArrow", size, size, [&](int px, int py) {
            float x = (static_cast<float>(px) + 0.5f) / size - 0.5f;
            // Flipped so that y points up, unlike in the hand's painter; the top pixel row comes
            // out near 0.5.
            float y = 0.5f - (static_cast<float>(py) + 0.5f) / size;
            auto shape = [](float x, float y, float grow) {
                // The triangle narrows linearly to a point at y = 0.46; at its base, y = 0.02, it
                // is about 0.42 wide to either side.
                bool head = y > 0.02f - grow && y < 0.46f + grow && std::fabs(x) < (0.46f - y) * 0.95f + grow;
                // The shaft runs up to 0.05, past the head's base at 0.02, so no gap opens where
                // the two meet.
                bool shaft = std::fabs(x) < 0.12f + grow && y > -0.44f - grow && y <= 0.05f;
                return head || shaft;
            };
            if (shape(x, y, 0.0f)) return Vec4(1.0f);
            // The outline is nearly black, so tinting the image changes the white body and leaves
            // the rim dark.
            if (shape(x, y, 0.04f)) return Vec4(0.1f, 0.08f, 0.08f, 0.9f);
            return Vec4(0.0f);
        });
        t->wrap = engine::TextureWrap::Clamp;
        return engine::Sprite::FromTexture(t);
    }();
    return sprite;
}

// Gives the speaker cards and the tutorial's step card their common look; the outline colour is
// the caller's accent. The caller still has to place the card.
engine::Image& Card(engine::Transform& parent, const char* name, Vec2 size, Vec4 outline) {
    engine::Image& card = engine::UiFactory::CreatePanel(parent, name, size);
    card.colour = ui::kSlate;
    card.cornerRadius = 30.0f;
    card.outlineColour = outline;
    card.outlineWidth = 5.0f;
    card.shadowColour = {0.0f, 0.0f, 0.0f, 0.35f};
    return card;
}

// Pointers to the parts of a card that change from line to line; BuildChat copies them into the
// chat's references.
struct SpeakerCard {
    Object* panel;
    engine::Image* avatar;
    engine::Label* name;
    engine::Label* text;
};

// One speaker's card along the bottom; the portrait on the card's own side.
SpeakerCard BuildSpeakerCard(engine::Transform& parent, const char* name, bool left, Vec4 accent) {
    const Vec2 size{1560.0f, 300.0f};
    engine::Image& card = Card(parent, name, size, accent);
    // Both speaker cards get this same place at the bottom centre. They do not cover each other
    // because the chat shows one and hides the other for each line.
    ui::Rect(card).Place({0.5f, 0.0f}, {0.0f, 210.0f}, size);
    // The sign mirrors the horizontal offsets and edge picks the anchor side, so one set of
    // numbers lays out both cards: the name sits at +670 from the left edge or -670 from the right
    // one.
    const float side = left ? 1.0f : -1.0f;
    const Vec2 edge{left ? 0.0f : 1.0f, 0.5f};

    engine::Image& frame = engine::UiFactory::CreatePanel(card.transform(), "AvatarFrame", {250, 250});
    ui::Rect(frame).Place(edge, {side * 160.0f, 40.0f}, {250, 250});
    frame.colour = accent;
    // Half of the 250 side, which turns the square frame into a disc; the 230 avatar inside leaves
    // a rim of 10 in the accent colour.
    frame.cornerRadius = 125.0f;
    engine::Image& avatar = engine::UiFactory::CreateImage(frame.transform(), "Avatar", engine::Sprite{}, {230, 230});
    ui::Rect(avatar).Place({0.5f, 0.5f}, {0, 0}, {230, 230});
    avatar.preserveAspect = true;
    avatar.raycastTarget = false;

    const engine::Alignment align = left ? engine::Alignment::MiddleLeft : engine::Alignment::MiddleRight;
    const engine::Alignment textAlign = left ? engine::Alignment::UpperLeft : engine::Alignment::UpperRight;
    engine::Label& speaker = ui::Text(card.transform(), "NameText", "", 46, {700, 60}, {edge.x, 1.0f},
                                      {side * 670.0f, -48.0f}, align);
    speaker.fontStyle = engine::FontStyle::Bold;
    speaker.colour = accent;
    engine::Label& text = ui::Text(card.transform(), "ChatText", "", 38, {1180, 170}, {edge.x, 1.0f},
                                   {side * 920.0f, -175.0f}, textAlign);
    text.colour = ui::kLightText;
    text.lineSpacing = 6.0f;
    // Anchored to the side opposite the portrait, hence the negated offset.
    engine::Label& hint = ui::Text(card.transform(), "TapHint", "Tap to continue", 26, {400, 36},
                                   {left ? 1.0f : 0.0f, 0.0f}, {-side * 220.0f, 30.0f},
                                   left ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft);
    hint.colour = ui::kMutedText;
    // Hidden until ShowChatAtCurrentIndex shows a line by this speaker.
    card.object().SetActive(false);
    return {&card.object(), &avatar, &speaker, &text};
}

// The hold buttons under one panel that the chat can hide, drawn where they were.
Object& GatherInputPanel(MatchHud& hud) {
    engine::Transform& canvas = hud.canvas->transform();
    // The tarik button's place in the canvas order has to be read while the button is still a
    // child of the canvas.
    int at = hud.tarik->transform().GetSiblingIndex();
    engine::RectTransform& panel = engine::UiFactory::CreateRect(canvas, "PanelInput", {1920, 1080});
    // The panel fills the canvas, so the buttons' anchors resolve against the same area as before
    // the move.
    panel.Stretch();
    panel.transform().SetSiblingIndex(at);
    // Passing false keeps the local layout values, which are still right under the stretched
    // panel. All three buttons now draw at the tarik button's place in the order, one after
    // another as listed.
    for (engine::Button* b : {hud.tarik, hud.ulur, hud.putar}) b->transform().SetParent(&panel.transform(), false);
    return panel.object();
}

void BuildChat(MatchDialogParts& parts, MatchParts& match, Object& dialoguePanel,
               const std::filesystem::path& contentDir) {
    auto* rect = dialoguePanel.GetComponent<engine::RectTransform>();
    if (rect) rect->Stretch();
    // Turns the panel's own image into a flat, see-through shade across the screen: alpha 0.45, no
    // rounding, no outline.
    if (auto* shade = dialoguePanel.GetComponent<engine::Image>()) {
        shade->colour = {0.02f, 0.03f, 0.08f, 0.45f};
        shade->cornerRadius = 0.0f;
        shade->outlineWidth = 0.0f;
    }
    SpeakerCard left = BuildSpeakerCard(dialoguePanel.transform(), "LeftPanel", true, ui::kSky);
    SpeakerCard right = BuildSpeakerCard(dialoguePanel.transform(), "RightPanel", false, ui::kCoral);
    auto& chat = dialoguePanel.AddComponent<ChatDisplayManager>();
    // If this comes back empty, the chat's OnStart logs an error and starts the match at once.
    chat.storyDatabase = LoadChatStoryDatabase(contentDir / "dialogues");
    chat.leftPanel = left.panel;
    chat.leftAvatar = left.avatar;
    chat.leftNameText = left.name;
    chat.leftChatText = left.text;
    chat.rightPanel = right.panel;
    chat.rightAvatar = right.avatar;
    chat.rightNameText = right.name;
    chat.rightChatText = right.text;
    // Relies on GatherInputPanel having run; a null here would leave the hold buttons visible
    // during the chat, as Show skips null references.
    chat.panelInput = parts.panelInput;
    chat.layangan = match.player.kite->GetComponent<LayanganController>();
    parts.chat = &chat;
}

// A flat band between two circles in the xy plane, facing -z.
std::shared_ptr<engine::Mesh> RingMesh(float outer, float inner, int segments) {
    auto m = std::make_shared<engine::Mesh>();
    m->name = "TutorialRing";
    // Runs to segments inclusive: the last pair of vertices repeats the first position but with u
    // = 1, so the texture coordinate does not jump back to 0 inside the last quad. 48 segments
    // give 49 pairs, 98 vertices.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float a = u * 2.0f * engine::kPi;
        const Vec3 dir(std::cos(a), std::sin(a), 0.0f);
        // The outer vertex goes in before the inner one, so outer vertices have even indices and
        // inner ones odd; the index loop depends on that.
        for (float r : {outer, inner}) {
            m->positions.push_back(dir * r);
            m->normals.push_back({0.0f, 0.0f, -1.0f});
            // The float comparison is exact because r is a plain copy of outer or inner.
            m->uvs.push_back({u, r == outer ? 1.0f : 0.0f});
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        // For i = 0 this gives 0, 1, 2, 3 and the triangles (0, 2, 1) and (1, 2, 3); the next
        // segment starts at 2 and shares that edge.
        const uint32_t o0 = 2 * i, i0 = o0 + 1, o1 = o0 + 2, i1 = o0 + 3;
        m->indices.insert(m->indices.end(), {o0, o1, i0, i0, o1, i1});
    }
    // Needs the finished positions, so it comes after the loops.
    m->RecalculateBounds();
    return m;
}

// Builds the ring the player has to reach: a root that carries the trigger box and TitikPoin, with
// the visible mesh on a child. The tutorial must already exist, as TitikPoin keeps a pointer to
// it.
Object& BuildTargetPoint(engine::Scene& scene, TutorialUIManager& tutor) {
    static auto glow = [] {
        auto m = engine::Material::Make("TutorialTargetRing", Vec4(1.0f, 0.3f, 0.25f, 0.85f));
        m->shader = engine::MaterialShader::Unlit;
        m->blend = engine::BlendMode::Transparent;
        // The ring mesh has faces on one side only; this keeps it visible from behind as well.
        m->doubleSided = true;
        return m;
    }();
    static auto ring = RingMesh(6.0f, 4.6f, 48);
    Object& root = scene.CreateObject("TitikPoinTutorial");
    // The position comes before LookAt, which works out the direction from where the root stands.
    root.transform().SetPosition(kTargetPosition);
    root.transform().LookAt(Vec3(0.0f, 1.5f, 0.0f));  // the ring faces the flyer
    Object& shape = scene.CreateObject("Ring", &root.transform());
    shape.AddComponent<engine::MeshRenderer>(ring, glow);
    auto& volume = root.AddComponent<engine::Collider>();
    // The kite flies on its string's sphere, across the line of sight: the
    // volume is the ring's disc as the player sees it, deep enough along
    // that line for any string length near the ring's.
    engine::Collider::MakeBox(volume, Vec3(11.0f, 11.0f, 30.0f), true);
    root.AddComponent<TitikPoin>().tutor = &tutor;
    root.SetActive(false);
    return root;
}

// Makes an AI kite from the first entry of AILevels() under a root at the flyer's place, and gives
// its string to the tutorial. If no movement component is found, the root is still returned and
// only the log tells.
Object& BuildOpponent(engine::Scene& scene, const KiteTuningData& tuning,
                      std::shared_ptr<const SkinCatalogue> catalogue, TutorialUIManager& tutor) {
    Object& root = scene.CreateObject("TutorialOpponent");
    root.transform().SetPosition(kOpponentFlyer);
    Object& kiteRoot =
        scene.Instantiate(SkinnedAIKiteTemplate(tuning, AILevels().front(), std::move(catalogue), false), &root.transform());
    if (auto* movement = kiteRoot.GetComponentInChildren<LayanganAIMovement>(true)) {
        movement->object().SetName("Layang AI");  // what the tutorial's arrow looks for
        tutor.benangAi = movement->benang;
    } else {
        engine::Log::Error("The tutorial's opponent has no kite; its cut step cannot end");
    }
    root.SetActive(false);
    return root;
}

void BuildTutorial(MatchDialogParts& parts, engine::Scene& scene, MatchParts& match, const KiteTuningData& tuning,
                   std::shared_ptr<const SkinCatalogue> catalogue, const std::filesystem::path& contentDir) {
    engine::Transform& canvas = match.hud.canvas->transform();
    // The tutorial's screen, under the end panels; switching it on shows the step card.
    engine::RectTransform& screen = engine::UiFactory::CreateRect(canvas, "Tutorial", {1920, 1080});
    screen.Stretch();
    // Takes the game-over panel's own place among the siblings, which pushes that panel one
    // further on, so it draws over the tutorial.
    screen.transform().SetSiblingIndex(match.hud.gameOver->transform().GetSiblingIndex());
    Object& tutorial = screen.object();
    engine::Transform& root = tutorial.transform();
    // Created before the widgets, since the rest of this function fills its references one by one.
    auto& tutor = tutorial.AddComponent<TutorialUIManager>();
    tutorial.AddComponent<TutorialHoldKeys>().tutorial = &tutor;
    tutor.sequence = TutorialSequence::Load(contentDir / "tutorial" / "tutorial.json");

    // The step card, left of centre, clear of the health panel and the buttons.
    const Vec2 size{780.0f, 360.0f};
    engine::Image& panel = Card(root, "TutorialPanel", size, ui::kGold);
    ui::Rect(panel).Place({0.0f, 0.5f}, {440.0f, 50.0f}, size);
    tutor.panel = &panel.object();
    engine::Label& speaker = ui::Text(panel.transform(), "SpeakerName", "", 40, {520, 52}, {0.0f, 1.0f},
                                      {290.0f, -46.0f}, engine::Alignment::MiddleLeft);
    speaker.fontStyle = engine::FontStyle::Bold;
    speaker.colour = ui::kGold;
    tutor.speakerNameUI = &speaker;
    engine::Label& text = ui::Text(panel.transform(), "StepText", "", 32, {540, 200}, {0.0f, 1.0f},
                                   {300.0f, -186.0f}, engine::Alignment::UpperLeft);
    text.colour = ui::kLightText;
    text.lineSpacing = 4.0f;
    tutor.textUI = &text;
    engine::Image& picture = engine::UiFactory::CreateImage(panel.transform(), "StepImage", engine::Sprite{}, {150, 150});
    ui::Rect(picture).Place({1.0f, 1.0f}, {-105.0f, -130.0f}, {150, 150});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // Hidden at first, as the image has no sprite yet.
    picture.object().SetActive(false);
    tutor.imageUI = &picture;
    engine::Button& next = ui::MakeButton(panel.transform(), "NextButton", "Next", {210, 84}, {1.0f, 0.0f},
                                          {-130.0f, 62.0f}, ui::kGold, 36);
    tutor.nextButton = &next;
    // The hint rides on the Next button: a task step, which hides the
    // button, shows no hand pointing at nothing.
    engine::Image& nextHint = engine::UiFactory::CreateImage(next.transform(), "HandNext", HandSprite(), {70, 70});
    // The pivot (0.42, 1) is the fingertip in HandSprite, so the tip lands at 0.85 of the button's
    // width, 14 above its bottom edge: 178.5 from the left on the 210 wide button.
    ui::Rect(nextHint).Place({0.85f, 0.0f}, {0.0f, 14.0f}, {70, 70}, {0.42f, 1.0f});
    // The hint overlaps the button, so it must let presses through to it.
    nextHint.raycastTarget = false;
    tutor.HandNext = &nextHint.object();

    // The arrow and the target's distance, over the middle of the screen.
    engine::Image& arrow = engine::UiFactory::CreateImage(root, "ArrowIndicator", ArrowSprite(), {120, 120});
    ui::Rect(arrow).Place({0.5f, 0.5f}, {0.0f, 120.0f}, {120, 120});
    arrow.raycastTarget = false;
    tutor.arrowIndicatorUI = &ui::Rect(arrow);
    engine::Label& distance = ui::Text(root, "TextTitik", "", 40, {560, 56}, {0.5f, 0.5f}, {0.0f, 20.0f});
    distance.fontStyle = engine::FontStyle::Bold;
    distance.shadowColour = {0.0f, 0.0f, 0.0f, 0.6f};
    distance.object().SetActive(false);
    tutor.textTitik = &distance;

    // The hand over the buttons, drawn above everything; its fingertip is its pivot.
    engine::Image& hand = engine::UiFactory::CreateImage(root, "HandPointer", HandSprite(), {120, 120});
    // The pivot's 0.42 matches the finger's centre line in HandSprite; if the drawing moves, this
    // and the Next hint's pivot must follow.
    ui::Rect(hand).Place({0.5f, 0.5f}, {0, 0}, {120, 120}, {0.42f, 1.0f});
    hand.raycastTarget = false;
    hand.object().SetActive(false);
    tutor.handPointerElement = &ui::Rect(hand);
    tutor.posButtonLeft = &ui::Rect(*match.hud.tarik);
    tutor.posButtonRight = &ui::Rect(*match.hud.ulur);
    tutor.posButtonF = &ui::Rect(*match.hud.putar);
    tutor.posUIDistance = &ui::Rect(*match.hud.distance);

    // The hold buttons tell the tutorial when they go down and up.
    engine::Ref<TutorialUIManager> ref = &tutor;
    // Pairs a button with the tutorial's methods for press and release, so the loop below can
    // register the three buttons alike.
    struct Hold {
        engine::Button* button;
        void (TutorialUIManager::*down)();
        void (TutorialUIManager::*up)();
    };
    for (Hold h : {Hold{match.hud.tarik, &TutorialUIManager::PointerDownLeft, &TutorialUIManager::PointerUpLeft},
                   Hold{match.hud.ulur, &TutorialUIManager::PointerDownRight, &TutorialUIManager::PointerUpRight},
                   Hold{match.hud.putar, &TutorialUIManager::PointerDownF, &TutorialUIManager::PointerUpF}}) {
        // The method pointer is copied into the closure because h ends with each turn of the loop.
        h.button->onPointerDown.AddListener([ref, f = h.down] {
            if (TutorialUIManager* t = ref.Get()) (t->*f)();
        });
        h.button->onPointerUp.AddListener([ref, f = h.up] {
            if (TutorialUIManager* t = ref.Get()) (t->*f)();
        });
    }

    parts.targetPoint = &BuildTargetPoint(scene, tutor);
    tutor.titikPoin = parts.targetPoint;
    // Both of these references name the same object, the player's kite.
    tutor.player = match.player.kite;
    tutor.titikPlayer = match.player.kite;
    parts.enemy = &BuildOpponent(scene, tuning, std::move(catalogue), tutor);
    tutor.EnemyAi = parts.enemy;
    tutor.FinishLevel = match.hud.levelComplete;

    // Switched off once all is wired; the chat's EndAllStories switches it on if
    // SimpleMapMenu::IsTutorialStory is set.
    tutorial.SetActive(false);
    parts.tutorial = &tutorial;
    parts.tutor = &tutor;
}

}  // namespace

// The order of the calls matters: the chat needs the input panel. The catalogue is moved into the
// last call that uses it.
MatchDialogParts BuildMatchDialogs(engine::Scene& scene, MatchParts& match, Object& dialoguePanel,
                                   const KiteTuningData& tuning, std::shared_ptr<const SkinCatalogue> catalogue,
                                   const std::filesystem::path& contentDir) {
    MatchDialogParts parts;
    parts.panelInput = &GatherInputPanel(match.hud);
    BuildChat(parts, match, dialoguePanel, contentDir);
    BuildTutorial(parts, scene, match, tuning, std::move(catalogue), contentDir);
    // Set here because the chat is built before the tutorial exists. Left null, the chat would end
    // without starting the tutorial and without an error.
    parts.chat->tutorial = parts.tutorial;
    return parts;
}

}  // namespace game
