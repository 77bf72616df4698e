#pragma once
// What a widget does with the pointer, as the event system delivers it.
// A widget component also derives from PointerHandler and says which kinds
// of events it takes; the event system gives each kind to the nearest
// taker from the topmost raycast target up through its parents. Pointer
// positions are screen pixels with y up.
#include "engine/core/Math.h"

namespace engine {

class Object;

struct PointerEvent {
    Vec2 position{0.0f};       // now
    Vec2 pressPosition{0.0f};  // where the press began
    Vec2 delta{0.0f};          // since the last drag event
    float scroll = 0.0f;       // wheel notches, up positive
    Object* hit = nullptr;     // the raycast target under the pointer (may be null)
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }   // down, up and click
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }
    virtual bool TakesFocus() const { return false; }   // stays selected after the press (keys, text)

    virtual void OnPointerDown(const PointerEvent&) {}
    // To the widget that took the press, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when the pointer is released over the widget that took the press.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnUpdateSelected() {}  // every frame while selected
};

}  // namespace engine
