#pragma once
// Puts the opponents into a match: at start it creates the configured
// number of AI kites (SimpleMapMenu.SelectedAICount) from the first-spawn
// template of the configured level (SimpleMapMenu.aiLevel), and then, for
// as long as the scene lives, after each random wait of 2 to 8 s drops the
// kites that have been removed and creates one replacement from the refill
// template when fewer are left than the count. Every kite appears at
// ground height, 20 to 80 units out on both the x and the z axis. It never
// removes kites itself and ignores the pause flags. A level with no
// template is logged and nothing is spawned.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace game {

class SpwanAiLayangan : public engine::Component {
public:
    std::vector<engine::Template> aiPrefab;     // first kites, by aiLevel
    std::vector<engine::Template> aiPrefabBaru; // replacements, by aiLevel
    int jumlahAI = 5;  // kites to keep; from the match configuration at start
    int aiLevel = 0;   // template index; from the match configuration at start
    std::vector<engine::Ref<engine::Object>> aiList;  // created and not yet found removed

    void SpawnAI();
    void SpawnAIBaru();
    engine::Vec3 GetRandomSpawnPosition() const;
    engine::Routine CekDanSpawnAI();

private:
    void SpawnFrom(const std::vector<engine::Template>& templates, const char* listName);
    bool reportedMissing = false;

    // Lifecycle
    void OnStart() override;
};

}  // namespace game
