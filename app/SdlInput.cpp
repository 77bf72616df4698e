/*
 * Feeds SDL events into the shared engine::Input. BeginFrame has to store the window and drawable
 * sizes first, since Handle converts mouse and touch positions with them. The finger table turns
 * SDL's finger ids into small slot numbers that stay the same from touch-down to touch-up.
 */
#include "app/SdlInput.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/media/Input.h"

namespace app {
namespace {
// Lower-cases byte by byte. The unsigned char cast matters because std::tolower is undefined for
// negative values, which the bytes of non-ASCII names can be.
std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}
}  // namespace

void SdlInput::BeginFrame(engine::Vec2 windowSize, engine::Vec2 drawableSize) {
    // At least 1, so a zero-sized window cannot cause a division by zero in FromWindow.
    window = glm::max(windowSize, engine::Vec2(1.0f));
    drawable = glm::max(drawableSize, engine::Vec2(1.0f));
    engine::Input& in = engine::Input::Get();
    in.BeginFrame();
    in.SetScreenSize(drawable);
}

// With an 800x600 window and a 1600x1200 drawable, (100, 50) becomes (200, 1200 - 100) = (200,
// 1100).
engine::Vec2 SdlInput::FromWindow(float x, float y) const {
    const engine::Vec2 scale = drawable / window;
    return engine::Vec2(x * scale.x, drawable.y - y * scale.y);
}

engine::Vec2 SdlInput::FromTouch(float x, float y) const {
    return engine::Vec2(x * drawable.x, (1.0f - y) * drawable.y);
}

// Slot of a finger, or -1 when it is unknown and `add` is false. Freed slots hold -1 and are
// refilled first: with fingers in slots 0 and 1, lifting the first keeps the second at 1, and the
// next finger takes 0.
int SdlInput::FingerId(SDL_FingerID id, bool add) {
    auto it = std::find(fingers.begin(), fingers.end(), id);
    if (it == fingers.end()) {
        if (!add) return -1;
        auto freeSlot = std::find(fingers.begin(), fingers.end(), SDL_FingerID(-1));
        if (freeSlot != fingers.end()) {
            *freeSlot = id;
            it = freeSlot;
        } else {
            fingers.push_back(id);
            // push_back may move the storage, so the iterator is taken anew.
            it = fingers.end() - 1;
        }
    }
    return static_cast<int>(it - fingers.begin());
}

void SdlInput::Handle(const SDL_Event& e) {
    engine::Input& in = engine::Input::Get();
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
            in.PointerMove(
                FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            const engine::Vec2 p =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                in.PointerPress(p);
            } else {
                in.PointerRelease(p);
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            in.Scroll(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y
                                                                                     : e.wheel.y));
            break;
        case SDL_FINGERDOWN:
            in.TouchBegin(FingerId(e.tfinger.fingerId, true), FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION: {
            // A finger without a slot, such as one still down after a focus loss cleared the
            // table, is ignored.
            const int id = FingerId(e.tfinger.fingerId, false);
            if (id >= 0) in.TouchMove(id, FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        }
        case SDL_FINGERUP: {
            const int id = FingerId(e.tfinger.fingerId, false);
            if (id < 0) break;
            in.TouchEnd(id, FromTouch(e.tfinger.x, e.tfinger.y));
            fingers[static_cast<size_t>(id)] = SDL_FingerID(-1);  // the id may be reused
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat) in.KeyPress(KeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            in.KeyRelease(KeyName(e.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            in.TypeText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Both go together: slots kept after the reset would pass on moves of touches that
                // Input has dropped.
                in.Reset();
                fingers.clear();
            }
            break;
        default:
            break;
    }
}

}  // namespace app
