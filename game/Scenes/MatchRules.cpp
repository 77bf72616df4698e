/*
 * Adds the rules to a match whose player kite and HUD are already built. BuildMatchRules creates
 * the maps, the inactive point game, the dialogue panel and the map loader, fills the two end
 * panels, then calls DressMatch for the zone warning, waves and grass. The new components are
 * wired to the labels and panels in MatchParts, so they report through the same HUD objects as the
 * kite. TargetPointTemplate is the recipe handed to RaceGame for its targets, and MatchQuotes
 * supplies the texts for the end panels.
 */
#include "game/Scenes/MatchRules.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/media/Collider.h"
#include "engine/media/Mesh.h"
#include "engine/media/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/Match/GameOverPanel.h"
#include "game/Match/GrassGPUInstancer.h"
#include "game/Match/OmbakLoopX_MajuMundurY.h"
#include "game/Match/ZonaKedipVisualizer.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/LevelSelesai.h"
#include "game/Match/MapInGameLoader.h"
#include "game/Match/RaceGame.h"
#include "game/Match/TitikPoinGame.h"

namespace game {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

MatchQuotes MatchQuotes::Load(const std::filesystem::path& file) {
    MatchQuotes q;
    const std::optional<std::string> text = engine::ReadTextFile(file);
    if (!text) {
        engine::Log::Error("Match quotes '{}' could not be read; the panels keep their own text",
                           file.string());
        return q;
    }
    nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    // The root is tested again for each key, so a file with broken syntax logs one error for each
    // list and leaves both empty. The contains test has to come before root[key], which would
    // insert a null entry for a missing key.
    auto read = [&](const char* key, std::vector<std::string>& out) {
        if (root.is_discarded() || !root.is_object() || !root.contains(key) || !root[key].is_array()) {
            engine::Log::Error("Match quotes '{}': '{}' must be a list of texts", file.string(), key);
            return;
        }
        for (const auto& item : root[key]) {
            // A wrong entry is skipped alone; the texts around it are kept in file order.
            if (item.is_string()) out.push_back(item.get<std::string>());
            else engine::Log::Error("Match quotes '{}': an entry of '{}' is not a text", file.string(), key);
        }
    };
    read("defeat", q.defeat);
    read("victory", q.victory);
    return q;
}

// The static material and mesh are made when the first target is built and shared by later ones,
// while the objects and components are new for each target.
engine::Template TargetPointTemplate() {
    return engine::Template{"TitikPoin", [](Object& root) {
        static auto glow = [] {
            auto m = engine::Material::Make("TargetRing", Vec4(0.3f, 1.0f, 0.55f, 0.8f));
            m->shader = engine::MaterialShader::Unlit;
            m->blend = engine::BlendMode::Transparent;
            m->doubleSided = true;
            return m;
        }();
        static auto ring = engine::Mesh::Cylinder(3.0f, 0.3f, 28);
        Object& shape = root.scene().CreateObject("Ring", &root.transform());
        // Stands the flat disc upright, so that it faces along z instead of lying level.
        shape.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        shape.AddComponent<engine::MeshRenderer>(ring, glow);
        auto& volume = root.AddComponent<engine::Collider>();
        // The box matches the ring's 6 m diameter but is ten times as deep, 3 m against 0.3, so
        // contact starts before the kite reaches the disc itself. It sits on the root, not on the
        // turned ring, so its depth runs along the root's own z.
        engine::Collider::MakeBox(volume, Vec3(6.0f, 6.0f, 3.0f), true);
        root.AddComponent<TitikPoinGame>();
    }};
}

// Reads the kite's LayanganController and the notice's Animator, so it must run after the kite and
// the HUD have been built.
void DressMatch(engine::Scene& scene, MatchParts& match, MatchMaps& maps) {
    // The out-of-zone warning, on the HUD's notice panel, with the zone's outline.
    Object& zone = scene.CreateObject("ZonaVisualizer");
    zone.AddComponent<engine::LineRenderer>();
    auto& zona = zone.AddComponent<ZonaKedipVisualizer>();
    zona.layangan = match.player.kite->GetComponent<LayanganController>();
    zona.lineMaterial = engine::Material::Make("ZonaLine", Vec4(1.0f, 0.25f, 0.2f, 0.8f));
    zona.lineMaterial->shader = engine::MaterialShader::Unlit;
    zona.lineMaterial->blend = engine::BlendMode::Transparent;
    zona.lineWidth = 1.0f;
    zona.animatorNotif = match.hud.notice->GetComponent<engine::Animator>();
    zona.notifText = match.hud.noticeText;

    // Waves on every water surface (each on its own material copy).
    for (Object* water : maps.water) water->AddComponent<OmbakLoopX_MajuMundurY>();

    // Grass on the rice field and the village lawn; the beach has none.
    static auto tuft = engine::Mesh::Quad(0.35f, 0.5f);
    static auto blade = [] {
        auto m = engine::Material::Make("GrassBlade", Vec4(0.45f, 0.7f, 0.3f, 1.0f));
        m->blend = engine::BlendMode::Cutout;
        m->doubleSided = true;
        return m;
    }();
    // The fields below index the map list directly, up to 2, so a shorter list gets no grass
    // instead of an access past its end.
    if (maps.maps.size() >= 3) {
        // The village entry sits at 0.27 m, not 0.25, because the lawn under it is itself raised
        // by 0.02.
        const struct {
            Object* map;
            Vec3 at;    // the quad is centred: lifted by half a blade
            Vec2 area;  // metres
        } fields[] = {{maps.maps[0], {0.0f, 0.25f, 25.0f}, {60.0f, 50.0f}},
                      {maps.maps[2], {0.0f, 0.27f, 30.0f}, {50.0f, 50.0f}}};
        for (const auto& f : fields) {
            // Made a child of its map, so the grass goes wherever that map goes and its position
            // is relative to the map's root.
            Object& o = scene.CreateObject("Grass", &f.map->transform());
            o.transform().SetLocalPosition(f.at);
            auto& grass = o.AddComponent<GrassGPUInstancer>();
            grass.grassMesh = tuft;
            grass.grassMaterial = blade;
            grass.grassCount = 1000;
            grass.areaSize = f.area;
        }
    }
}

namespace {

// Anchored to the panel's top centre, so a negative y in at moves the text down from the upper
// edge.
engine::Label& PanelText(engine::Transform& panel, const char* name, const std::string& text, float size,
                         Vec2 box, Vec2 at, Vec4 colour = Vec4(1.0f)) {
    engine::Label& l = engine::UiFactory::CreateLabel(panel, name, text, size, box);
    l.GetComponent<engine::RectTransform>()->Place({0.5f, 1.0f}, at, box);
    l.colour = colour;
    return l;
}

}  // namespace

// Expects match.player and match.hud to be filled, since their members are used without a null
// check. The pointers in the result refer to objects of the scene and don't own them.
MatchRulesParts BuildMatchRules(engine::Scene& scene, MatchParts& match,
                                const std::filesystem::path& contentDir) {
    MatchRulesParts parts;
    parts.maps = BuildMatchMaps(scene);
    MatchQuotes quotes = MatchQuotes::Load(contentDir / "match" / "quotes.json");

    // The point game, off until a point level switches it on.
    Object& pointRoot = scene.CreateObject("TitikGamePlay");
    // Switched off before RaceGame is added, so its fields are filled in while the object is
    // inactive.
    pointRoot.SetActive(false);
    auto& race = pointRoot.AddComponent<RaceGame>();
    race.titikPrefab = TargetPointTemplate();
    race.batasMinimum = {-45.0f, 18.0f, 25.0f};
    race.batasMaksimum = {45.0f, 60.0f, 80.0f};
    race.uiSelesaiPanel = match.hud.levelComplete;
    race.textMisi = match.hud.mission;
    race.textScore = match.hud.kills;
    parts.pointGame = &pointRoot;

    // Where the opening dialogue will sit; its screen comes with the story.
    engine::Transform& canvas = match.hud.canvas->transform();
    engine::Image& chat = engine::UiFactory::CreatePanel(canvas, "PanelChatPercakapan", {1400, 300});
    chat.GetComponent<engine::RectTransform>()->Place({0.5f, 0.0f}, {0, 200}, {1400, 300});
    chat.object().SetActive(false);
    parts.dialoguePanel = &chat.object();

    Object& manager = scene.CreateObject("GameManager");
    auto& loader = manager.AddComponent<MapInGameLoader>();
    for (Object* map : parts.maps.maps) loader.gameplayMaps.push_back(map);
    loader.timeSkyboxes = parts.maps.skies;
    loader.TitikGamePlay = &pointRoot;
    loader.panelChatPercakapan = parts.dialoguePanel;
    parts.gameManager = &manager;

    // Defeat panel contents.
    engine::Transform& defeat = match.hud.gameOver->transform();
    auto& over = match.hud.gameOver->AddComponent<GameOverPanel>();
    over.kata2Kalah = quotes.defeat;
    over.benangPlayer = match.player.string;
    over.textBubble = &PanelText(defeat, "TextBubble", "", 34, {780, 110}, {0, -190}, {1, 0.95f, 0.8f, 1});
    over.textKill = &PanelText(defeat, "TextKill", "", 44, {600, 60}, {0, -270});
    over.textCoin = &PanelText(defeat, "TextCoin", "", 52, {600, 64}, {0, -336}, {1.0f, 0.85f, 0.25f, 1});
    const Vec4 portraitColours[] = {{0.35f, 0.7f, 0.3f, 1}, {0.95f, 0.75f, 0.35f, 1}, {0.75f, 0.35f, 0.3f, 1}};
    // The portraits share one spot and start hidden; two active at once would overlap. There is
    // one for each of the three bosses that BuildBosses makes. A corner radius of 60 on a 120
    // square turns it into a circle.
    for (int i = 0; i < 3; ++i) {
        engine::Image& portrait =
            engine::UiFactory::CreatePanel(defeat, "BosImage" + std::to_string(i), {120, 120});
        portrait.GetComponent<engine::RectTransform>()->Place({0.0f, 1.0f}, {110, -110}, {120, 120});
        portrait.colour = portraitColours[i];
        portrait.cornerRadius = 60.0f;
        portrait.object().SetActive(false);
        over.bosImage.push_back(&portrait.object());
    }

    // Level-complete panel contents; its menu button leaves through nextLevel.
    engine::Transform& complete = match.hud.levelComplete->transform();
    auto& selesai = match.hud.levelComplete->AddComponent<LevelSelesai>();
    selesai.kata2Menang = quotes.victory;
    selesai.textBubble = &PanelText(complete, "TextBubble", "", 34, {780, 110}, {0, -190}, {1, 0.95f, 0.8f, 1});
    selesai.textCoin = &PanelText(complete, "TextCoin", "", 52, {600, 64}, {0, -290}, {1.0f, 0.85f, 0.25f, 1});
    if (Object* button = match.hud.levelComplete->transform().Find("ButtonMenu") ? 
                         &match.hud.levelComplete->transform().Find("ButtonMenu")->object() : nullptr) {
        if (auto* b = button->GetComponent<engine::Button>()) {
            // BuildMatchHud gave this button a listener that loads scene 0 directly. It has to go
            // first, or a click would run both that listener and nextLevel.
            b->onClick.RemoveAllListeners();
            // The Ref is resolved when the click arrives, so a LevelSelesai that has gone by then
            // gives null and the click does nothing.
            engine::Ref<LevelSelesai> ref = &selesai;
            b->onClick.AddListener([ref] {
                if (LevelSelesai* s = ref.Get()) s->nextLevel();
            });
        }
    }

    DressMatch(scene, match, parts.maps);

    // The kite is what the target points and trigger volumes look for.
    Object& kite = *match.player.kite;
    kite.SetTag("Player");
    auto& body = kite.AddComponent<engine::Collider>();
    // A ball 2.4 m across, set against target boxes with a face of 6 m: the kite's centre can be a
    // little outside a box and still touch it.
    body.shape = engine::ColliderShape::Sphere;
    body.radius = 1.2f;
    return parts;
}

}  // namespace game
