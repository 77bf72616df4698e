#pragma once
// Scene 0, the main menu: a sky with kites flying behind the title, the
// main panel's buttons, the custom-match screen ("Costom Mode"), the other
// screens by name ("StoryLevel", "Shop", "Gacha", "Equipment", "Settings",
// "Redeem", "Ads"), and the loading panel with its spinner. The
// environment variable LAYANGAN_MENU_PANEL opens one screen at start.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace game {

// The menu's settings: content/menu/menu.json and the map and time names
// of content/maps/maps.json. Missing or bad files are logged and the
// built-in values are used.
struct MenuContent {
    std::string socialPageAddress;
    std::vector<std::string> mapNames{"Rice Field", "Beach", "Village Square"};
    std::vector<std::string> mapDescriptions{"", "", ""};
    std::vector<std::string> times{"Morning", "Midday", "Evening", "Night"};

    static MenuContent Load(const std::filesystem::path& contentDir);
};

void BuildMainMenuScene(engine::Scene& scene, const std::filesystem::path& contentDir);

}  // namespace game
