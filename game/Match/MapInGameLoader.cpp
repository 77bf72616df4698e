/*
 * Reads the menu's static choices once and applies them in turn: the map, the sky with its fog and
 * sun, then the optional point game and dialogue. The parts do not depend on each other: a bad map
 * index or a missing sky is logged and the rest still runs.
 */
#include "game/Match/MapInGameLoader.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/media/Environment.h"
#include "engine/media/Light.h"
#include "game/Match/MatchOutcome.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

int MapInGameLoader::ShownMapIndex() const {
    int index = SimpleMapMenu::SelectedMapIndex;
    int count = static_cast<int>(gameplayMaps.size());
    if (index >= 0 && index < count) return index;
    // With three maps, index 7 gives 0; with no maps the result is -1, which OnStart takes as
    // nothing to show.
    return count > 0 ? 0 : -1;
}

void MapInGameLoader::OnStart() {
    // Every map goes off first, so whichever was left active in the scene does not show through
    // the chosen one.
    for (auto& map : gameplayMaps) {
        if (engine::Object* o = map.Get()) o->SetActive(false);
    }
    // The outcome is static and outlives a scene; without this reset an earlier defeat would keep
    // this match's level-complete panel shut.
    MatchOutcome::Reset();
    int shown = ShownMapIndex();
    if (shown != SimpleMapMenu::SelectedMapIndex) {
        engine::Log::Warning("Map {} is not one of the {} maps; showing map {}", SimpleMapMenu::SelectedMapIndex,
                             gameplayMaps.size(), shown);
    }
    if (shown >= 0) {
        if (engine::Object* o = gameplayMaps[static_cast<size_t>(shown)].Get()) o->SetActive(true);
    }
    int time = SimpleMapMenu::SelectedTimeIndex;
    engine::Environment* environment = engine::Environment::Current();
    if (time >= 0 && time < static_cast<int>(timeSkyboxes.size()) &&
        timeSkyboxes[static_cast<size_t>(time)] && environment) {
        // The new sky must be in place before the refresh, which takes the ambient light from it.
        environment->skyMaterial = timeSkyboxes[static_cast<size_t>(time)];
        environment->fogColour = environment->skyMaterial->sky.horizon;
        environment->RefreshEnvironmentLight();
        // The sun takes the colour of the time of day, dimmed with its sky.
        if (engine::Light* sun = engine::Light::Main()) {
            const engine::SkyGradient& g = environment->skyMaterial->sky;
            sun->colour = engine::Vec4(g.sunColour, 1.0f);
            // The mean of the sky's top colour sets the sun: 0.5 gives 0.5 * 1.4 + 0.35 = 1.05,
            // black gives 0.35, and white's 1.75 is cut to 1.1.
            float brightness = (g.top.x + g.top.y + g.top.z) / 3.0f;
            sun->intensity = engine::Clamp(brightness * 1.4f + 0.35f, 0.3f, 1.1f);
        }
        engine::Log::Info(engine::Format("Skybox berhasil diubah ke waktu index: {0}", time));
    } else {
        // Also reached when there is no current environment; fog and sun then keep their scene
        // values.
        engine::Log::Warning("Gagal memuat Skybox: Index di luar jangkauan atau Material kosong.");
    }
    if (SimpleMapMenu::SelectedGameMode == GameplayMode::AmbilTitik) {
        if (engine::Object* o = TitikGamePlay.Get()) o->SetActive(true);
    }
    if (SimpleMapMenu::UseDialogueStory) {
        if (engine::Object* o = panelChatPercakapan.Get()) o->SetActive(true);
    }
}

}  // namespace game
