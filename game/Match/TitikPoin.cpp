/*
 * Reports one hit to the tutorial, ignoring a kite whose isPutus is set; a tagged collider with no
 * controller above it still counts.
 */
#include "game/Match/TitikPoin.h"

#include "engine/media/Collider.h"
#include "game/Dialog/TutorialUIManager.h"
#include "game/LayanganPlayer/LayanganController.h"

namespace game {

void TitikPoin::OnTriggerEnter(engine::Collider& other) {
    if (consumed || !other.CompareTag("Player")) return;
    if (auto* kite = other.object().GetComponentInParent<LayanganController>(); kite && kite->isPutus) return;
    // Set before the removal, so a second collider entering meanwhile is ignored.
    consumed = true;
    if (TutorialUIManager* t = tutor.Get()) t->hasReachedTarget = true;
    engine::Destroy(&object());
}

}  // namespace game
