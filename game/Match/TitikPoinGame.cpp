#include "game/Match/TitikPoinGame.h"

#include "engine/core/TextFormat.h"
#include "engine/media/Collider.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Match/RaceGame.h"

namespace game {

void TitikPoinGame::Inisialisasi(RaceGame* managerScript) { manager = managerScript; }

void TitikPoinGame::OnStart() {
    engine::Transform& t = transform();
    t.LookAt(posisiBerdiriOrang);
    t.Rotate({0.0f, 180.0f, 0.0f}, engine::Space::Self);
    if (engine::Label* label = textDistance.Get()) {
        label->text = engine::Format("Distance: {0:F1} m",
                                     engine::Distance(t.position(), posisiBerdiriOrang) / 10.0f);
    }
}

void TitikPoinGame::OnTriggerEnter(engine::Collider& other) {
    if (consumed || !other.CompareTag("Player")) return;
    // A cut kite falling through the sky collects nothing.
    if (auto* kite = other.object().GetComponentInParent<LayanganController>(); kite && kite->isPutus) return;
    consumed = true;  // once, even if another enter comes before it is gone
    if (RaceGame* game = manager.Get()) game->TitikHancur();
    engine::Destroy(&object());
}

}  // namespace game
