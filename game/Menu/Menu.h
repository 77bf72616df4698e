#pragma once
// The main menu's panel switcher. Its two static flags tell the menu, when
// it loads again after a match, which screen to reopen; launchers set them
// and nothing clears them.
//
// The menu's screens are the direct children of `menuContainer`, found by
// their object names when the menu starts. Buttons call the operations
// below with a panel name or an address (bound by name, see RegisterActions).
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"

namespace game {

class Menu : public engine::Component {
public:
    static inline bool isStoryGame = false;   // reopen the story panel
    static inline bool isCostumGame = false;  // reopen the custom-match panel

    static constexpr const char* kStoryPanel = "StoryLevel";
    static constexpr const char* kCustomPanel = "Costom Mode";
    static constexpr int kTargetFrameRate = 120;
    static constexpr double kFixedStep = 1.0 / 120.0;
    static constexpr float kLoadGameWait = 4.0f;  // seconds the generic loader holds the load

    engine::Ref<engine::Object> menuContainer;  // its direct children are the panels
    engine::Ref<engine::Object> primaryMenu;    // kept up by BukaMenuTanpaClosePrimary
    std::map<std::string, engine::Ref<engine::Object>> menuDict;  // panels by name, filled at start
    engine::Ref<engine::Object> panelLoading;   // shown by LoadGame
    engine::Ref<engine::Object> layanganMenu;   // hidden when a return flag reopens a panel
    engine::Ref<engine::Label> levelMenu;       // the stored story progress
    std::string socialLink;                     // the maker's social page
    std::string startPanel;                     // opened after the return flags when set (screenshots, demos)

    // Shows only the panel `menuName` (every panel hidden when there is none).
    void BukaMenu(const std::string& menuName);
    // Shows the primary panel and the panel `menuName`.
    void BukaMenuTanpaClosePrimary(const std::string& menuName);
    void OpenSocialLink();
    // Opens a web address in the browser; anything but an http(s) address is skipped.
    void OpenSitus(const std::string& alamat);
    void QuitGame();
    // Loads scene `index` behind the loading panel, no sooner than 4 s from now.
    void LoadGame(int index);

    // Names the buttons bind to: "Menu.BukaMenu", "Menu.BukaMenuTanpaClosePrimary",
    // "Menu.OpenSocialLink", "Menu.OpenSitus", "Menu.QuitGame", "Menu.LoadGame".
    static void RegisterActions();

    // The load LoadGame started (empty before); for the loading screen and tests.
    const std::shared_ptr<engine::SceneLoad>& currentLoad() const { return load; }

private:
    bool ShowPanel(const std::string& menuName);
    void HideAllPanels();
    engine::Routine LoadGameAsync(int indeks);

    std::shared_ptr<engine::SceneLoad> load;

    // Lifecycle
    void OnStart() override;
};

}  // namespace game
