/*
 * Fills the match with kites and keeps it filled. OnStart copies the match configuration over the
 * two fields, creates the first batch at once and only then starts the refill routine, whose count
 * therefore includes them. Both spawn paths meet in SpawnFrom, which shares aiList and the
 * one-time error flag.
 */
#include "game/LayanganAI/SpwanAiLayangan.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

void SpwanAiLayangan::OnStart() {
    jumlahAI = SimpleMapMenu::SelectedAICount;
    aiLevel = SimpleMapMenu::aiLevel;
    engine::Log::Info(engine::Format("Memulai Spawner dengan target AI: {0}", jumlahAI));
    if (jumlahAI < 1) return;
    for (int i = 0; i < jumlahAI; ++i) SpawnAI();
    StartRoutine(CekDanSpawnAI());
}

void SpwanAiLayangan::SpawnAI() { SpawnFrom(aiPrefab, "aiPrefab"); }
void SpwanAiLayangan::SpawnAIBaru() { SpawnFrom(aiPrefabBaru, "aiPrefabBaru"); }

void SpwanAiLayangan::SpawnFrom(const std::vector<engine::Template>& templates, const char* listName) {
    const bool inRange = aiLevel >= 0 && aiLevel < static_cast<int>(templates.size());
    if (!inRange || !templates[static_cast<size_t>(aiLevel)].build) {
        // Said once: the refill would repeat it every few seconds.
        if (!reportedMissing) {
            engine::Log::Error("SpwanAiLayangan: {} has no template for AI level {} ({} templates); no kite spawned",
                               listName, aiLevel, templates.size());
            reportedMissing = true;
        }
        return;
    }
    // Position first, so the draws come before anything the new kite draws.
    const engine::Vec3 at = GetRandomSpawnPosition();
    engine::Object& kite =
        scene().Instantiate(templates[static_cast<size_t>(aiLevel)], at, engine::IdentityQuat());
    aiList.emplace_back(&kite);
}

engine::Vec3 SpwanAiLayangan::GetRandomSpawnPosition() const {
    // The sign is drawn separately for each axis, so kites appear in four corner squares and never
    // straight ahead along one axis.
    auto side = [] {
        return engine::Random::Range(0, 2) == 1 ? engine::Random::Range(-80.0f, -20.0f)
                                                : engine::Random::Range(20.0f, 80.0f);
    };
    const float x = side();
    const float z = side();
    return {x, 0.0f, z};
}

engine::Routine SpwanAiLayangan::CekDanSpawnAI() {
    while (true) {
        co_await engine::WaitSeconds{engine::Random::Range(2.0f, 8.0f)};
        // Emptied references must go before the size is compared, or removed kites would still
        // count. With a target of 5 and 3 left, one kite comes per wait, so the gap closes after
        // two waits.
        std::erase_if(aiList, [](const engine::Ref<engine::Object>& o) { return !o; });
        if (static_cast<int>(aiList.size()) < jumlahAI) SpawnAIBaru();
    }
}

}  // namespace game
