#pragma once
// The rules side of the match scene: the maps and skies with the map
// loader, the point game (switched on for point levels), the dialogue
// panel's place, and the contents of the two end panels (quotes, rewards,
// portraits, the way back to the menu). Quotes come from
// content/match/quotes.json.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/Scenes/MapBuilder.h"
#include "game/Scenes/MatchScene.h"

namespace game {

struct MatchQuotes {
    std::vector<std::string> defeat;
    std::vector<std::string> victory;
    // Logged and empty lists on a missing or malformed file.
    static MatchQuotes Load(const std::filesystem::path& file);
};

struct MatchRulesParts {
    MatchMaps maps;
    engine::Object* gameManager = nullptr;  // carries the map loader
    engine::Object* pointGame = nullptr;    // the point game's root, inactive
    engine::Object* dialoguePanel = nullptr;  // inactive
};

MatchRulesParts BuildMatchRules(engine::Scene& scene, MatchParts& match,
                                const std::filesystem::path& contentDir);

// The out-of-zone warning, the waves on the water and the grass.
void DressMatch(engine::Scene& scene, MatchParts& match, MatchMaps& maps);

// The point game's target: a glowing ring with a trigger box and a label.
engine::Template TargetPointTemplate();

}  // namespace game
