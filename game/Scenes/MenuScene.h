#pragma once
// Scene 0, the main menu: a sky with kites flying behind the title, the
// main panel's buttons, the custom-match screen ("Costom Mode"), the other
// screens by name ("StoryLevel", "Shop", "Gacha", "Equipment", "Settings",
// "Redeem", "Ads"), and the loading panel with its spinner. The
// environment variable LAYANGAN_MENU_PANEL opens one screen at start.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace game {

class Menu;
struct SkinCatalogue;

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

// What each of the menu's screen builders is given.
struct MenuScreenContext {
    engine::Scene& scene;
    engine::Transform& container;  // the screens' parent, 1920x1080, stretched over the canvas
    Menu& menu;
    const MenuContent& content;
    std::filesystem::path contentDir;
    std::shared_ptr<const SkinCatalogue> catalogue;  // never null
    engine::Object& loadingPanel;                     // the loading panel, for screens that start a match
    engine::Ref<engine::Object> kite;                 // the flying kite, hidden while a full screen is open
};

// A screen's back or close button: reopens the main panel and shows the
// flying kite again.
void BindBackToMainMenu(engine::Button& back, const MenuScreenContext& context);

void BuildMainMenuScene(engine::Scene& scene, const std::filesystem::path& contentDir);

}  // namespace game
