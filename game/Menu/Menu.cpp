/*
 * Indexes the child objects of a container by name at start, then switches between them by hiding
 * every one and showing the one asked for. The static return flags and the start panel pick the
 * first screen through that same switch. Scene loads go through LoadGame, which raises the loading
 * panel and leaves the rest to a routine; both share the load handle, which also blocks a second
 * request. UI actions reach the public operations by registered name.
 */
#include "game/Menu/Menu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/services/AppControl.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiActions.h"
#include "game/Menu/SceneLoadBehindPanel.h"

namespace game {

void Menu::OnStart() {
    engine::Clock& clock = world().clock();
    clock.SetTargetFrameRate(kTargetFrameRate);
    // With 120 frames asked for per second and a step of 1/120 s, one fixed step falls to each
    // frame at the target rate.
    clock.SetFixedDeltaTime(kFixedStep);

    if (engine::Label* label = levelMenu.Get()) {
        label->text = std::to_string(engine::PreferenceStore::Instance().GetInt("level", 0));
    }

    // emplace never replaces an entry, so panels left from an earlier start would win over the
    // current ones if the map were not emptied.
    menuDict.clear();
    if (engine::Object* container = menuContainer.Get()) {
        for (engine::Transform* child : container->transform().Children()) {
            engine::Object& panel = child->object();
            if (!menuDict.emplace(panel.name(), &panel).second) {
                engine::Log::Warning("Menu: two panels are named '{}'; the first one is kept", panel.name());
            }
        }
    } else {
        engine::Log::Warning("Menu: no panel container is set; no panel can be opened");
    }

    // These three checks are not exclusive, and each BukaMenu hides what the one before it showed.
    // The last that applies wins: with both flags set the custom panel stays, and a non-empty
    // startPanel overrides either.
    if (isStoryGame) {
        BukaMenu(kStoryPanel);
        if (engine::Object* kite = layanganMenu.Get()) kite->SetActive(false);
    }
    if (isCostumGame) {
        BukaMenu(kCustomPanel);
        if (engine::Object* kite = layanganMenu.Get()) kite->SetActive(false);
    }
    if (!startPanel.empty()) {
        BukaMenu(startPanel);
        if (engine::Object* kite = layanganMenu.Get()) kite->SetActive(false);
    }
}

void Menu::HideAllPanels() {
    for (auto& [name, panel] : menuDict) {
        if (engine::Object* o = panel.Get()) o->SetActive(false);
    }
}

bool Menu::ShowPanel(const std::string& menuName) {
    auto it = menuDict.find(menuName);
    // An unknown name and a panel whose reference no longer resolves end the same way: a warning
    // and false.
    engine::Object* panel = it != menuDict.end() ? it->second.Get() : nullptr;
    if (!panel) {
        engine::Log::Warning("Menu '{}' tidak ditemukan.", menuName);
        return false;
    }
    panel->SetActive(true);
    return true;
}

void Menu::BukaMenu(const std::string& menuName) {
    HideAllPanels();
    ShowPanel(menuName);
}

void Menu::BukaMenuTanpaClosePrimary(const std::string& menuName) {
    HideAllPanels();
    // This has to follow HideAllPanels, which would switch the primary panel off again if it is
    // one of the container's children.
    if (engine::Object* primary = primaryMenu.Get()) primary->SetActive(true);
    ShowPanel(menuName);
}

void Menu::OpenSocialLink() { OpenSitus(socialLink); }

void Menu::OpenSitus(const std::string& alamat) {
    if (!engine::UrlOpener::IsWebAddress(alamat)) {
        // Only the logged text is cut, to 200 characters, so a very long address cannot flood the
        // log.
        engine::Log::Warning("Menu: '{}' is not an http or https address; not opened",
                             alamat.size() > 200 ? alamat.substr(0, 200) + "..." : alamat);
        return;
    }
    std::string error;
    if (!engine::UrlOpener::Current().Open(alamat, error)) {
        engine::Log::Error("Menu: could not open {}: {}", alamat, error);
    }
}

void Menu::QuitGame() { engine::AppControl::RequestQuit(); }

void Menu::LoadGame(int index) {
    // A load that has not failed blocks further requests, even once its scene was let in; a failed
    // one may be replaced by a new try.
    if (load && !load->failed) {
        engine::Log::Warning("Menu: scene {} is already loading; scene {} ignored", load->sceneIndex, index);
        return;
    }
    if (engine::Object* panel = panelLoading.Get()) panel->SetActive(true);
    StartRoutine(LoadGameAsync(index));
}

engine::Routine Menu::LoadGameAsync(int indeks) {
    load = world().LoadSceneAsync(indeks);
    if (load->failed) {
        TakeDownAfterFailedLoad(world(), panelLoading.Get());
        co_return;
    }
    // The scene is held back for kLoadGameWait whatever its progress, so the loading panel stays
    // up at least that long.
    load->allowSceneActivation = false;
    co_await engine::WaitSeconds{kLoadGameWait};
    load->allowSceneActivation = true;
}

void Menu::RegisterActions() {
    using engine::UiActions;
    UiActions::Register<Menu, const std::string&>("Menu.BukaMenu", &Menu::BukaMenu);
    UiActions::Register<Menu, const std::string&>("Menu.BukaMenuTanpaClosePrimary",
                                                  &Menu::BukaMenuTanpaClosePrimary);
    UiActions::Register<Menu>("Menu.OpenSocialLink", &Menu::OpenSocialLink);
    UiActions::Register<Menu, const std::string&>("Menu.OpenSitus", &Menu::OpenSitus);
    UiActions::Register<Menu>("Menu.QuitGame", &Menu::QuitGame);
    UiActions::Register<Menu, int>("Menu.LoadGame", &Menu::LoadGame);
}

}  // namespace game
