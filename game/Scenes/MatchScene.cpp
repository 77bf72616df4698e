/*
 * Assembles a whole match: sky and light, camera, player kite, HUD, settings, rules, skins,
 * opponents, bosses and dialogues. BuildMatchScene runs the builders in order of dependency and
 * passes MatchParts along, because later builders take components of earlier ones by pointer. The
 * HUD step links both ways: it gives the kite and its string the widgets they use, and gives the
 * hold buttons callbacks that change the kite's mode. The mission and kill labels and the
 * level-complete panel exist once and are shared by the string, the point game and the bosses.
 */
#include "game/Scenes/MatchScene.h"

#include "game/Scenes/MatchRules.h"
#include "game/Scenes/SettingsScreens.h"
#include "game/Dialog/MatchDialogs.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Camera.h"
#include "engine/media/Environment.h"
#include "engine/media/Light.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/LayanganAI/AIWardrobe.h"
#include "game/LayanganAI/SpwanAiLayangan.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganAI/LoadSkinAi.h"
#include "game/LayanganPlayer/HoldButtonKeys.h"
#include "game/Match/BosLevelLoad.h"
#include "game/Match/LayanganBos.h"
#include "game/Match/MatchOutcome.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/LayanganPlayer/LoadSkinGame.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinManager.h"

namespace game {

using engine::Object;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

void BuildSkyAndLight(Scene& scene) {
    Object& env = scene.CreateObject("Environment");
    auto& environment = env.AddComponent<engine::Environment>();
    engine::SkyGradient morning;
    morning.top = {0.30f, 0.55f, 0.92f, 1.0f};
    morning.horizon = {0.86f, 0.90f, 0.96f, 1.0f};
    morning.ground = {0.55f, 0.6f, 0.5f, 1.0f};
    environment.skyMaterial = engine::Material::MakeSky("SkyMorning", morning);
    environment.fog = true;
    // Fog takes the horizon's colour so that distant ground fades into the sky without a visible
    // edge, completely by 700 m.
    environment.fogColour = morning.horizon;
    environment.fogStart = 150.0f;
    environment.fogEnd = 700.0f;
    // Comes last so that it works from the sky and fog set above.
    environment.RefreshEnvironmentLight();

    Object& sun = scene.CreateObject("Directional Light");
    sun.transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

}

// The notice panel's animation: shown while "isNotif" is true, hidden again
// by its own event after a moment.
std::shared_ptr<engine::AnimatorController> NoticeController() {
    // Built once and reused by later matches. The cycle is: isNotif turns true, Shown grows the
    // panel to 1.08 and settles it at 1 by 0.2 s, NoticeDone fires at 1.9 s, the handler in
    // BuildMatchHud clears the flag, and Hidden shrinks the panel away in 0.12 s.
    static std::shared_ptr<engine::AnimatorController> c = [] {
        auto controller = engine::AnimatorController::Make("Notice");
        controller->AddParameter("isNotif").AddParameter("isNotif2");
        auto hidden = engine::AnimationClip::Make("NoticeHidden", 0.12f);
        hidden->Animate("", engine::AnimatedProperty::ScaleX, engine::Curve{{0, 1}, {0.12f, 0}});
        hidden->Animate("", engine::AnimatedProperty::ScaleY, engine::Curve{{0, 1}, {0.12f, 0}});
        auto shown = engine::AnimationClip::Make("NoticeShown", 2.0f);
        shown->Animate("", engine::AnimatedProperty::ScaleX,
                       engine::Curve{{0, 0}, {0.12f, 1.08f}, {0.2f, 1}, {2.0f, 1}});
        shown->Animate("", engine::AnimatedProperty::ScaleY,
                       engine::Curve{{0, 0}, {0.12f, 1.08f}, {0.2f, 1}, {2.0f, 1}});
        // Must lie inside the 2 s clip: an event past its end would not be reached, and the
        // handler that clears isNotif and lets the notice close would not run.
        shown->AddEvent(1.9f, "NoticeDone");
        controller->AddState("Hidden", hidden).AddState("Shown", shown);
        controller->AddTransition("Hidden", "Shown", {{"isNotif", true}});
        controller->AddTransition("Shown", "Hidden", {{"isNotif", false}});
        controller->defaultState = "Hidden";
        return controller;
    }();
    return c;
}

// Works on a copy of the default theme, so the colour and radius stay with this button. The tag is
// the same string that BuildMatchHud passes to SetModeIdle on release, so the two have to be
// changed together. A radius of 90 on a 190 square makes the button almost round.
engine::Button& HoldButton(engine::Transform& parent, const char* name, const char* caption,
                           const char* tag, Vec2 position, Vec4 colour) {
    engine::UiTheme theme = engine::UiTheme::Default();
    theme.button = colour;
    theme.buttonRadius = 90.0f;
    engine::Button& b = engine::UiFactory::CreateButton(parent, name, caption, {190, 190}, theme);
    b.object().SetTag(tag);
    b.GetComponent<engine::RectTransform>()->Place({1, 0}, position, {190, 190});
    return b;
}

// The kite's icon and the four stats of the selected skins, top right.
void BuildSkinStatsPanel(Object& canvas, LoadSkinGame& loader) {
    engine::Transform& root = canvas.transform();
    engine::Image& panel = engine::UiFactory::CreatePanel(root, "SkinStatsPanel", {420, 170});
    panel.GetComponent<engine::RectTransform>()->Place({1, 1}, {-230, -105}, {420, 170});
    engine::Image& icon = engine::UiFactory::CreateImage(panel.transform(), "IconLayangan", engine::Sprite{}, {130, 130});
    icon.GetComponent<engine::RectTransform>()->Place({0, 0.5f}, {80, 0}, {130, 130});
    icon.preserveAspect = true;
    loader.imageIconLayangan = &icon;
    struct Stat {
        const char* name;
        const char* caption;
        engine::Ref<engine::Label>* target;
    };
    // Each row pairs a caption with the address of the loader field that receives the value label,
    // so a new stat needs one more row and a higher loop count.
    const Stat stats[] = {{"TextAttact", "ATK", &loader.textAttact},
                          {"TextDefense", "DEF", &loader.textDefense},
                          {"TextSpeed", "SPD", &loader.textSpeed},
                          {"TextHeal", "REG", &loader.textHeal}};
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row: ATK lands at (190, 35), DEF at (300, 35), SPD at
        // (190, -35) and REG at (300, -35). The caption goes 16 above that point and the value 12
        // below it.
        float x = 190.0f + static_cast<float>(i % 2) * 110.0f;
        float y = 35.0f - static_cast<float>(i / 2) * 70.0f;
        engine::Label& caption = engine::UiFactory::CreateLabel(panel.transform(), std::string(stats[i].name) + "Caption",
                                                                stats[i].caption, 22, {100, 28});
        caption.GetComponent<engine::RectTransform>()->Place({0, 0.5f}, {x, y + 16}, {100, 28});
        engine::Label& value = engine::UiFactory::CreateLabel(panel.transform(), stats[i].name, "-", 32, {100, 36});
        value.GetComponent<engine::RectTransform>()->Place({0, 0.5f}, {x, y - 12}, {100, 36});
        *stats[i].target = &value;
    }
}

}  // namespace

// The player must already have a string and a kite with a LayanganController, since the wiring at
// the end writes straight into both. BuildMatchRules later looks up ButtonMenu by name, so
// renaming that button would cut the level-complete panel off from nextLevel.
MatchHud BuildMatchHud(Scene& scene, KiteRigParts& player) {
    MatchHud hud;
    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scene, "CanvasHUD");
    hud.canvas = &canvas.object();
    engine::Transform& root = canvas.transform();
    const engine::UiTheme& theme = engine::UiTheme::Default();

    // Health, top left.
    engine::Image& healthPanel = engine::UiFactory::CreatePanel(root, "HealthPanel", {460, 120});
    healthPanel.GetComponent<engine::RectTransform>()->Place({0, 1}, {260, -90}, {460, 120});
    hud.health = &engine::UiFactory::CreateLabel(healthPanel.transform(), "HealthText", "100 / 100",
                                                 34, {400, 44});
    hud.health->GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -36}, {400, 44});
    hud.healthBar = &engine::UiFactory::CreateSlider(healthPanel.transform(), "HealthBar", {400, 30},
                                                     0, 100, 100);
    hud.healthBar->GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {0, 32}, {400, 30});
    // The bar is for display; left interactable, it could be dragged by the player.
    hud.healthBar->interactable = false;

    // Mission and kills, top centre.
    hud.mission = &engine::UiFactory::CreateLabel(root, "MissionText", "", 40, {1000, 56});
    hud.mission->GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -60}, {1000, 56});
    hud.mission->shadowColour = theme.shadow;
    hud.kills = &engine::UiFactory::CreateLabel(root, "KillText", "", 34, {700, 48});
    hud.kills->GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -112}, {700, 48});
    hud.kills->shadowColour = theme.shadow;

    // The notice, under the mission.
    engine::Image& notice = engine::UiFactory::CreatePanel(root, "NotifPanel", {760, 110});
    notice.GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -230}, {760, 110});
    notice.colour = {0.75f, 0.16f, 0.12f, 0.95f};
    // Hidden by scale instead of SetActive, so the Animator on this same object stays active and
    // can react to isNotif. The z scale stays 1 because the clips animate just x and y.
    notice.transform().SetLocalScale(Vec3(0.0f, 0.0f, 1.0f));
    hud.notice = &notice.object();
    hud.noticeText = &engine::UiFactory::CreateLabel(notice.transform(), "NotifText", "", 40);
    auto& noticeAnimator = notice.object().AddComponent<engine::Animator>();
    noticeAnimator.controller = NoticeController();
    // The handler keeps a Ref and resolves it when the event fires, so it does nothing if the
    // Animator no longer exists.
    engine::Ref<engine::Animator> noticeRef = &noticeAnimator;
    noticeAnimator.AddEventHandler("NoticeDone", [noticeRef](const engine::AnimationEvent&) {
        if (engine::Animator* a = noticeRef.Get()) {
            a->SetBool("isNotif", false);
            a->SetBool("isNotif2", false);
        }
    });

    // Distance and its arrow, bottom left.
    hud.distance = &engine::UiFactory::CreateLabel(root, "DistanceText", "Distance: 0.0 m", 38,
                                                   {440, 56}, engine::Alignment::MiddleLeft);
    hud.distance->GetComponent<engine::RectTransform>()->Place({0, 0}, {290, 70}, {440, 56});
    hud.distance->shadowColour = theme.shadow;
    engine::Label& arrow = engine::UiFactory::CreateLabel(root, "ArrowDistance", "\u25B2", 56, {70, 70});
    arrow.GetComponent<engine::RectTransform>()->Place({0, 0}, {540, 70}, {70, 70});
    arrow.colour = {1.0f, 0.85f, 0.25f, 1.0f};
    arrow.object().SetActive(false);
    hud.arrow = &arrow.object();

    // The three hold buttons, bottom right.
    hud.tarik = &HoldButton(root, "ButtonTarik", "Pull", "TARIK", {-560, 170}, {0.98f, 0.62f, 0.18f, 1});
    hud.ulur = &HoldButton(root, "ButtonUlur", "Reel out", "ULUR", {-340, 120}, {0.35f, 0.72f, 0.98f, 1});
    hud.putar = &HoldButton(root, "ButtonPutar", "Spin", "PUTAR", {-150, 260}, {0.55f, 0.86f, 0.38f, 1});

    // End panels; their contents come with the match rules.
    auto endPanel = [&](const char* name, const char* title) {
        engine::Image& panel = engine::UiFactory::CreatePanel(root, name, {900, 520});
        engine::Label& heading = engine::UiFactory::CreateLabel(panel.transform(), "Title", title, 64, {800, 90});
        heading.GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -90}, {800, 90});
        engine::Button& back = engine::UiFactory::CreateButton(panel.transform(), "ButtonMenu", "Main menu", {360, 110});
        back.GetComponent<engine::RectTransform>()->Place({0.5f, 0}, {0, 100}, {360, 110});
        // The defeat panel keeps this listener, while BuildMatchRules replaces it on the
        // level-complete panel. It captures nothing, so it doesn't depend on the HUD's local
        // variables.
        back.onClick.AddListener([] { engine::World::Current().LoadScene(0); });
        panel.object().SetActive(false);
        return &panel.object();
    };
    hud.gameOver = endPanel("GameOverPanel", "Your kite was cut!");
    hud.levelComplete = endPanel("LevelSelesaiPanel", "Level complete!");

    // Wiring.
    LayanganController* kite = player.kite->GetComponent<LayanganController>();
    kite->buttonTarikObj = &hud.tarik->object();
    kite->buttonUlurObj = &hud.ulur->object();
    kite->buttonPutarObj = &hud.putar->object();
    kite->arrowDistance = hud.arrow;
    kite->AnimUiNotif = &noticeAnimator;
    kite->notifText = hud.noticeText;
    kite->distanceText = hud.distance;
    kite->healthText = hud.health;
    kite->sliderDarah = hud.healthBar;
    kite->gameOverUi = hud.gameOver;
    kite->selesaiUi = hud.levelComplete;
    // The button callbacks hold a Ref so that a press after the kite has been destroyed does
    // nothing instead of reaching a dead object.
    engine::Ref<LayanganController> k = kite;
    struct Binding {
        engine::Button* button;
        void (LayanganController::*press)();
        const char* tag;
    };
    // A hold is a pair of calls: pressing Pull runs SetModeTarik, and letting go runs SetModeIdle
    // with "TARIK", which tells the kite which hold has ended. A wrong tag in this table would
    // report the release of another button.
    for (Binding b : {Binding{hud.tarik, &LayanganController::SetModeTarik, "TARIK"},
                      Binding{hud.ulur, &LayanganController::SetModeUlur, "ULUR"},
                      Binding{hud.putar, &LayanganController::SetModePutar, "PUTAR"}}) {
        // The member pointer and the tag are copied into the lambdas, since b is gone once the
        // loop moves on.
        b.button->onPointerDown.AddListener([k, press = b.press] {
            if (LayanganController* c = k.Get()) (c->*press)();
        });
        b.button->onPointerUp.AddListener([k, tag = std::string(b.tag)] {
            if (LayanganController* c = k.Get()) c->SetModeIdle(tag);
        });
    }
    auto& holds = hud.canvas->AddComponent<HoldButtonKeys>();
    holds.kite = kite;
    holds.buttonTarik = hud.tarik;
    holds.buttonUlur = hud.ulur;
    holds.buttonPutar = hud.putar;
    Benang* string = player.string;
    string->textMisi = hud.mission;
    string->textKill = hud.kills;
    string->SelesaiUI = hud.levelComplete;
    string->GameOverUI = hud.gameOver;
    return hud;
}

// Makes three complete bosses up front, switched off, and hands their roots to BosLevelLoad in the
// order Bos1 to Bos3. The player's kite and the HUD must exist, because each boss is given the
// string, mission label, kill label and level-complete panel. The boss kites use the last entry of
// AILevels, so that list must not be empty.
void BuildBosses(Scene& scene, MatchParts& parts, const KiteTuningData& tuning,
                 const std::shared_ptr<const SkinCatalogue>& catalogue) {
    // The material and the bubble mesh are shared by the three shields and reused by later
    // matches.
    static auto shieldLook = [] {
        auto m = engine::Material::Make("BossShield", Vec4(0.45f, 0.75f, 1.0f, 0.35f));
        m->shader = engine::MaterialShader::Unlit;
        m->blend = engine::BlendMode::Transparent;
        m->doubleSided = true;
        return m;
    }();
    static auto bubble = engine::Mesh::Sphere(0.5f, 24, 16);
    Object& loader = scene.CreateObject("BosLevelLoad");
    auto& bosLoad = loader.AddComponent<BosLevelLoad>();
    const AILevelSettings& hardest = AILevels().back();
    for (int i = 0; i < 3; ++i) {
        // The boss's root outlives its kite: the controller on it still
        // counts kills after the cut kite has landed and gone.
        Object& root = scene.CreateObject("Bos" + std::to_string(i + 1));
        // Off to the side: a shielded boss on the player's own line would
        // cut the kite as soon as its intro ends.
        root.transform().SetPosition({-40.0f, 0.0f, 30.0f});
        Object& kiteRoot = scene.Instantiate(SkinnedAIKiteTemplate(tuning, hardest, catalogue, false),
                                             &root.transform());
        auto* movement = kiteRoot.GetComponentInChildren<LayanganAIMovement>(true);
        // Parented to the object that carries the movement, not to the boss's root, so the bubble
        // flies with the kite. A radius of 0.5 scaled by 3.2 gives 1.6 m around the kite's centre,
        // before any scale of its parents.
        Object& shield = scene.CreateObject("BosShield", &movement->transform());
        shield.transform().SetLocalScale(Vec3(3.2f));
        shield.AddComponent<engine::MeshRenderer>(bubble, shieldLook);
        auto& boss = root.AddComponent<LayanganBos>();
        boss.BosShield = &shield;
        boss.benangPlayer = parts.player.string;
        // The boss's own string is taken from the movement component, so the kite has to be
        // instantiated before this wiring.
        boss.benangBos = movement->benang;
        boss.skinData = kiteRoot.GetComponentInChildren<LoadSkinAi>(true);
        boss.textMisi = parts.hud.mission;
        boss.layanganBos = movement;
        boss.panelSukses = parts.hud.levelComplete;
        boss.panelKill = &parts.hud.kills->object();
        // Switched off after the wiring is complete; the kite, being a child of this root, goes
        // with it.
        root.SetActive(false);
        bosLoad.bosLayangan.push_back(&root);
    }
}

MatchParts BuildMatchScene(Scene& scene, const std::filesystem::path& contentDir) {
    MatchParts parts;
    // The outcome is held outside the scene and would survive a reload, so it is cleared before
    // the new match is built.
    MatchOutcome::Reset();
    KiteTuningData tuning = KiteTuningData::Load(contentDir / "tuning" / "kites.json");
    // The sky and light the map loader will set for the time of day.
    BuildSkyAndLight(scene);

    Object& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({1.2f, 2.6f, -6.5f});
    // Tilts the view up by about 28 degrees: the aim point is 57.4 m higher and 106.5 m further
    // ahead than the camera.
    cam.transform().LookAt({0.0f, 60.0f, 100.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    // Has to reach past the scenery: the volcano stands at z 520 and the beach's sea runs to z
    // 1190.
    camera.farClipPlane = 1500.0f;

    auto snap = engine::AudioClip::Load(contentDir / "sounds" / "string_snap.wav");
    // The order of these steps is fixed: BuildMatchHud writes into the kite and string,
    // BuildMatchSettings takes the HUD's canvas, and BuildMatchRules fills the HUD's end panels.
    parts.player = BuildPlayerKite(scene, tuning, Vec3(0.0f), 0.0f, snap);
    parts.hud = BuildMatchHud(scene, parts.player);
    BuildMatchSettings(*parts.hud.canvas);
    MatchRulesParts rules = BuildMatchRules(scene, parts, contentDir);

    // The selected skins dress the player's kite when the scene loads.
    std::shared_ptr<const SkinCatalogue> catalogue = SkinCatalogue::Shared(contentDir);
    Object& skins = scene.CreateObject("SkinManager");
    SkinManager& skinManager = skins.AddComponent<SkinManager>();
    // The loader has to exist before the stats panel, which stores its icon and its four value
    // labels in it.
    LoadSkinGame& loader = AddPlayerSkinLoader(skins, parts.player, catalogue, &skinManager);
    BuildSkinStatsPanel(*parts.hud.canvas, loader);

    // The opponents, spawned and kept up by the spawner.
    Object& spawner = scene.CreateObject("SpawnerAI");
    auto& spawn = spawner.AddComponent<SpwanAiLayangan>();
    // Each level's opponents wear that level's gear (the bosses wear any).
    const AIWardrobe wardrobe = AIWardrobe::Load(contentDir / "tuning" / "aiskins.json");
    // Both lists get one template for each AI level, so index i means the same level in either.
    // The two templates differ just in the last argument, false for aiPrefab and true for
    // aiPrefabBaru.
    for (size_t i = 0; i < AILevels().size(); ++i) {
        auto dressed = wardrobe.Dress(catalogue, static_cast<int>(i));
        spawn.aiPrefab.push_back(SkinnedAIKiteTemplate(tuning, AILevels()[i], dressed, false));
        spawn.aiPrefabBaru.push_back(SkinnedAIKiteTemplate(tuning, AILevels()[i], dressed, true));
    }

    BuildBosses(scene, parts, tuning, catalogue);
    // The tutorial's opponent is a first-level one.
    BuildMatchDialogs(scene, parts, *rules.dialoguePanel, tuning, wardrobe.Dress(catalogue, 0), contentDir);
    // The local rules struct ends here, but the objects it points to belong to the scene and stay.
    return parts;
}

}  // namespace game
