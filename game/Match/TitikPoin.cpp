#include "game/Match/TitikPoin.h"

#include "engine/media/Collider.h"
#include "game/Dialog/TutorialUIManager.h"

namespace game {

void TitikPoin::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (TutorialUIManager* t = tutor.Get()) t->hasReachedTarget = true;
    engine::Destroy(&object());
}

}  // namespace game
