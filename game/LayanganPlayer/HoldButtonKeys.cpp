/*
 * Turns key and extra-finger events into the same press and release calls on the kite. OnFrame
 * polls both sources and passes a tag to Press or Release, while heldTouches remembers which tag a
 * finger pressed so that its lift can be matched later.
 */
#include "game/LayanganPlayer/HoldButtonKeys.h"

#include <algorithm>

#include "engine/media/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/LayanganPlayer/LayanganController.h"

namespace game {

void HoldButtonKeys::Press(const std::string& tag) {
    LayanganController* k = kite.Get();
    if (!k) return;
    if (tag == "TARIK") k->SetModeTarik();
    else if (tag == "ULUR") k->SetModeUlur();
    else if (tag == "PUTAR") k->SetModePutar();
}

// The kite decides whether the release counts, by comparing the tag with its active one. W and Up
// share a tag, so lifting either ends the pull even while the other is down.
void HoldButtonKeys::Release(const std::string& tag) {
    if (LayanganController* k = kite.Get()) k->SetModeIdle(tag);
}

void HoldButtonKeys::OnFrame(const engine::FrameTime&) {
    const engine::Input& input = engine::Input::Get();
    struct Key {
        const char* a;
        const char* b;
        const char* tag;
    };
    for (const Key& key : {Key{"w", "up", "TARIK"}, Key{"s", "down", "ULUR"}, Key{"space", "space", "PUTAR"}}) {
        if (input.GetKeyDown(key.a) || (key.b != key.a && input.GetKeyDown(key.b))) Press(key.tag);
        if (input.GetKeyUp(key.a) || (key.b != key.a && input.GetKeyUp(key.b))) Release(key.tag);
    }
    // Fingers beyond the first: the first one is the UI's own pointer.
    const int primary = input.primaryTouchId();
    for (const engine::Touch& touch : input.Touches()) {
        if (touch.fingerId == primary) continue;
        if (touch.phase == engine::TouchPhase::Began) {
            const std::pair<engine::Button*, const char*> buttons[] = {
                {buttonTarik.Get(), "TARIK"}, {buttonUlur.Get(), "ULUR"}, {buttonPutar.Get(), "PUTAR"}};
            for (auto [button, tag] : buttons) {
                // Hidden or disabled buttons cannot be hit, and the first match ends the search,
                // so a finger holds one button at most.
                if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
                auto* rect = button->GetComponent<engine::RectTransform>();
                if (rect && rect->ContainsScreenPoint(touch.position)) {
                    heldTouches.push_back({touch.fingerId, tag});
                    Press(tag);
                    break;
                }
            }
        } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // A finger that went down off the buttons has no entry, so its lift is ignored. The
            // place of the lift is not tested: sliding off a button keeps it held.
            auto it = std::find_if(heldTouches.begin(), heldTouches.end(),
                                   [&](const HeldTouch& h) { return h.fingerId == touch.fingerId; });
            if (it != heldTouches.end()) {
                // Copied first, because erase destroys the entry the iterator points to.
                std::string tag = it->tag;
                heldTouches.erase(it);
                Release(tag);
            }
        }
    }
}

}  // namespace game
