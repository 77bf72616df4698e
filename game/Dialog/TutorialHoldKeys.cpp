/*
 * Polls the keyboard each frame and forwards presses and releases to the TutorialUIManager, which
 * does all the timing and decides whether a press counts.
 */
#include "game/Dialog/TutorialHoldKeys.h"

#include "engine/media/Input.h"
#include "game/Dialog/TutorialUIManager.h"

namespace game {

void TutorialHoldKeys::OnFrame(const engine::FrameTime&) {
    TutorialUIManager* t = tutorial.Get();
    if (!t) return;
    const engine::Input& input = engine::Input::Get();
    struct Key {
        const char* a;
        const char* b;
        void (TutorialUIManager::*down)();
        void (TutorialUIManager::*up)();
    };
    const Key keys[] = {{"w", "up", &TutorialUIManager::PointerDownLeft, &TutorialUIManager::PointerUpLeft},
                        {"s", "down", &TutorialUIManager::PointerDownRight, &TutorialUIManager::PointerUpRight},
                        {"space", "space", &TutorialUIManager::PointerDownF, &TutorialUIManager::PointerUpF}};
    // Either key of a pair is enough, and releasing either one ends the hold. The release is sent
    // after the press, so a frame with both ends unheld.
    for (const Key& key : keys) {
        if (input.GetKeyDown(key.a) || input.GetKeyDown(key.b)) (t->*key.down)();
        if (input.GetKeyUp(key.a) || input.GetKeyUp(key.b)) (t->*key.up)();
    }
}

}  // namespace game
