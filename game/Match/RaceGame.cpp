/*
 * Runs as a chain: start places the first point and gives it this component as its manager, and
 * each TitikHancur call counts a point and asks for the next. When the count reaches the total,
 * the spawn method opens the panel instead of placing a point. The count must rise before the
 * spawn call, which compares it with the total.
 */
#include "game/Match/RaceGame.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Match/TitikPoinGame.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

void RaceGame::OnStart() {
    // A target of 0 or less keeps the total set on the component.
    if (SimpleMapMenu::TargetTitikStory > 0) totalTitikMuncul = SimpleMapMenu::TargetTitikStory;
    if (engine::Label* misi = textMisi.Get()) {
        misi->text = "Sky Navigation: Reach all " + std::to_string(totalTitikMuncul) + " target points";
    }
    UpdateScoreUI();
    // Hidden before the first spawn call, since with a total of 0 that call opens the panel at
    // once.
    if (engine::Object* panel = uiSelesaiPanel.Get()) panel->SetActive(false);
    if (!titikPrefab.build) {
        engine::Log::Error("Prefab belum dimasukkan di Inspector!");
        return;
    }
    SpawnTitikDiPosisiRandom();
}

void RaceGame::UpdateScoreUI() {
    if (engine::Label* score = textScore.Get()) {
        score->text = "target points : " + std::to_string(titikSekarang) + " / " +
                      std::to_string(totalTitikMuncul);
    }
}

void RaceGame::SpawnTitikDiPosisiRandom() {
    // With a total of 10, the tenth point makes the count 10, the test fails and the game ends.
    if (titikSekarang < totalTitikMuncul) {
        float x = engine::Random::Range(batasMinimum.x, batasMaksimum.x);
        float y = engine::Random::Range(batasMinimum.y, batasMaksimum.y);
        float z = engine::Random::Range(batasMinimum.z, batasMaksimum.z);
        engine::Object& point = scene().Instantiate(titikPrefab, {x, y, z}, engine::IdentityQuat());
        // A prefab without TitikPoinGame is still placed, but gets no link back to this component.
        if (auto* t = point.GetComponent<TitikPoinGame>()) t->manager = this;
    } else {
        engine::Log::Info("Permainan Selesai! Semua titik acak sudah berhasil diambil.");
        if (engine::Object* panel = uiSelesaiPanel.Get()) panel->SetActive(true);
    }
}

void RaceGame::TitikHancur() {
    titikSekarang += 1;
    UpdateScoreUI();
    SpawnTitikDiPosisiRandom();
}

}  // namespace game
