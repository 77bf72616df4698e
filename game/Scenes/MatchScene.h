#pragma once
// Scene 1, the match: the ground and the sky, the light and the camera, the
// player's flyer, kite and string, a pair of opponents, and the match HUD
// (health, distance, mission and kill texts, the notice, the three hold
// buttons and the end panels). Built from content/ and the match
// configuration of SimpleMapMenu.
#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Scenes/KiteRig.h"

namespace game {

struct MatchHud {
    engine::Object* canvas = nullptr;
    engine::Button* tarik = nullptr;
    engine::Button* ulur = nullptr;
    engine::Button* putar = nullptr;
    engine::Label* health = nullptr;
    engine::Slider* healthBar = nullptr;
    engine::Label* distance = nullptr;
    engine::Label* mission = nullptr;
    engine::Label* kills = nullptr;
    engine::Object* notice = nullptr;
    engine::Label* noticeText = nullptr;
    engine::Object* arrow = nullptr;
    engine::Object* gameOver = nullptr;
    engine::Object* levelComplete = nullptr;
};

struct MatchParts {
    KiteRigParts player;
    MatchHud hud;
};

// Builds the match into `scene`; content holds tuning/kites.json.
MatchParts BuildMatchScene(engine::Scene& scene, const std::filesystem::path& contentDir);

// The HUD alone, wired to the player's kite and string.
MatchHud BuildMatchHud(engine::Scene& scene, KiteRigParts& player);

}  // namespace game
