#pragma once
// The point game of a point level: shows its mission and score, places one
// target point at a time at a random spot of the spawn box in the sky, the
// next each time the kite reaches one, and opens the level-complete panel
// after the last. Sits on the point game's root, which the map loader
// switches on; start callback.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Label.h"

namespace game {

class RaceGame : public engine::Component {
public:
    engine::Template titikPrefab;             // the target point: trigger volume and TitikPoinGame
    engine::Ref<engine::Object> uiSelesaiPanel;  // the level-complete panel
    int totalTitikMuncul = 10;                // points in one game
    int titikSekarang = 0;                    // points reached so far
    engine::Vec3 batasMinimum{0.0f};          // spawn box corners, world
    engine::Vec3 batasMaksimum{0.0f};
    engine::Ref<engine::Label> textScore;
    engine::Ref<engine::Label> textMisi;

    void SpawnTitikDiPosisiRandom();
    void TitikHancur();
    void UpdateScoreUI();

private:
    // Lifecycle
    void OnStart() override;
};

}  // namespace game
