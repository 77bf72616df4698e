/*
 * Starts a story level by copying its values into the static fields of SimpleMapMenu and then
 * loading the match scene in a routine. MainkanLevel checks the index and the load in progress,
 * InjectStorySettings writes the values through a table of names, and LoadSceneAsyncCoroutine
 * keeps the result in `load`, which the next press reads. The settings are written before the load
 * is asked for.
 */
#include "game/Menu/StoryModeMenu.h"

#include <string_view>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/UiActions.h"
#include "game/Menu/SceneLoadBehindPanel.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

namespace {

// The match configuration's values, by the names the list writes them under.
using Setting = std::variant<int*, bool*>;

// The table is built on the first call and holds pointers to the static fields, so a write through
// the returned setting changes SimpleMapMenu itself. An unknown name gives null.
Setting* FindSetting(std::string_view name) {
    static struct {
        std::string_view name;
        Setting field;
    } settings[] = {
        {"SelectedMapIndex", &SimpleMapMenu::SelectedMapIndex},
        {"SelectedTimeIndex", &SimpleMapMenu::SelectedTimeIndex},
        {"SelectedAICount", &SimpleMapMenu::SelectedAICount},
        {"isTarung", &SimpleMapMenu::isTarung},
    };
    for (auto& s : settings) {
        if (s.name == name) return &s.field;
    }
    return nullptr;
}

template <typename T>
void SetByName(std::string_view name, T value) {
    Setting* setting = FindSetting(name);
    if (!setting) return;  // not part of this configuration
    // get_if gives null when the value's type is not the setting's, so an int sent to isTarung
    // writes nothing.
    if (T** field = std::get_if<T*>(setting)) **field = value;
}

}  // namespace

void StoryModeMenu::MainkanLevel(int levelIndex) {
    if (levelIndex < 0 || levelIndex >= static_cast<int>(daftarLevel.size())) {
        engine::Log::Error(engine::Format("Level dengan index {0} belum di-setting di Inspector!", levelIndex));
        return;
    }
    // A failed load does not block the list: the player can press again.
    if (load && !load->failed) {
        engine::Log::Warning("Story list: the match is already loading; level {} is not started", levelIndex);
        return;
    }
    const DataLevel& level = daftarLevel[static_cast<size_t>(levelIndex)];
    SimpleMapMenu::isCostum = false;
    InjectStorySettings(level.mapIndex, level.timeIndex, level.jumlahAI, level.aiAgresif);
    engine::Log::Info(engine::Format("Memulai {0}: Map={1}, AI={2}, Agresif={3}", level.namaLevel, level.mapIndex,
                                     level.jumlahAI, level.aiAgresif));
    StartRoutine(LoadSceneAsyncCoroutine(kMatchScene));
}

void StoryModeMenu::InjectStorySettings(int map, int time, int aiCount, bool isTarungMode) {
    SetByName("SelectedMapIndex", map);
    SetByName("SelectedTimeIndex", time);
    SetByName("SelectedAICount", aiCount);
    SetByName("isTarung", isTarungMode);
}

engine::Routine StoryModeMenu::LoadSceneAsyncCoroutine(int sceneBuildIndex) {
    if (engine::Object* panel = loadingScreenPanel.Get()) panel->SetActive(true);
    load = world().LoadSceneAsync(sceneBuildIndex);
    if (load->failed) {
        TakeDownAfterFailedLoad(world(), loadingScreenPanel.Get());
        co_return;
    }
    co_await ActivateWhenReady(load, kMinimumLoadSeconds);
}

void StoryModeMenu::RegisterActions() {
    engine::UiActions::Register<StoryModeMenu>("StoryModeMenu.MainkanLevel", &StoryModeMenu::MainkanLevel);
}

}  // namespace game
