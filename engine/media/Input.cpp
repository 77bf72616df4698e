/*
 * Turns raw mouse, touch and key events into state the game can poll for one frame. BeginFrame
 * must run before a frame's events, as it wipes the one-frame marks those events set, while held
 * buttons, keys and live touches carry over. One finger at a time can drive the primary pointer,
 * and its press and release go through the same PointerPress and PointerRelease as the mouse.
 */
#include "engine/media/Input.h"

#include <algorithm>

namespace engine {

Input& Input::Get() {
    static Input input;
    return input;
}

const Touch& Input::GetTouch(int index) const {
    static const Touch none{};
    if (index < 0 || index >= touchCount()) return none;
    return touches[static_cast<size_t>(index)];
}

void Input::BeginFrame() {
    primaryDown = false;
    primaryUp = false;
    primaryDelta = primaryPos - lastFramePos;
    lastFramePos = primaryPos;
    wheel = 0.0f;
    pressed.clear();
    released.clear();
    typed.clear();
    // Ended touches go away; the others rest until they move.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0.0f);
    }
}

void Input::PointerMove(Vec2 position) {
    if (primaryFinger >= 0) return;  // a finger drives the pointer
    primaryPos = position;
}

void Input::PointerPress(Vec2 position) {
    primaryPos = position;
    if (!primaryHeld) primaryDown = true;
    primaryHeld = true;
}

void Input::PointerRelease(Vec2 position) {
    primaryPos = position;
    if (primaryHeld) primaryUp = true;
    primaryHeld = false;
}

void Input::TouchBegin(int fingerId, Vec2 position) {
    touches.push_back(Touch{fingerId, position, Vec2(0.0f), TouchPhase::Began});
    // A finger takes the pointer only when it is free. Fingers that land later stay plain touches,
    // even after the driving one lifts.
    if (primaryFinger < 0 && !primaryHeld) {
        primaryFinger = fingerId;
        PointerPress(position);
    }
}

void Input::TouchMove(int fingerId, Vec2 position) {
    for (Touch& t : touches) {
        if (t.fingerId != fingerId || t.phase == TouchPhase::Ended) continue;
        // Adds up over several moves in one frame: x going 10, 14, 17 gives 4 + 3 = 7.
        t.deltaPosition += position - t.position;
        t.position = position;
        // A touch that began this frame keeps Began, so a quick move can't hide its start.
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
    }
    if (fingerId == primaryFinger) primaryPos = position;
}

void Input::TouchEnd(int fingerId, Vec2 position, bool canceled) {
    for (Touch& t : touches) {
        if (t.fingerId != fingerId) continue;
        t.deltaPosition += position - t.position;
        t.position = position;
        t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
    if (fingerId == primaryFinger) {
        PointerRelease(position);
        primaryFinger = -1;
    }
}

void Input::KeyPress(std::string_view key) {
    std::string k(key);
    // Key repeat sends presses for a key already held; those don't count as pressed again.
    if (!held.count(k)) pressed.insert(k);
    held.insert(k);
}

void Input::KeyRelease(std::string_view key) {
    std::string k(key);
    if (held.erase(k)) released.insert(k);
}

bool Input::GetKeyDown(std::string_view key) const { return pressed.count(std::string(key)) > 0; }
bool Input::GetKey(std::string_view key) const { return held.count(std::string(key)) > 0; }
bool Input::GetKeyUp(std::string_view key) const { return released.count(std::string(key)) > 0; }

void Input::Reset() {
    Vec2 size = screen;
    *this = Input();
    screen = size;
}

}  // namespace engine
