#pragma once
// Routes the primary pointer (mouse or first touch) to the UI of its scene:
// the topmost raycast target under the pointer (canvases and elements in
// reverse draw order, masks respected) decides who gets a press, a drag or
// the wheel. A press's release goes to the widget that took the press even
// when the pointer has left it; a click needs the release over it; a drag
// past dragThreshold hands the gesture to the nearest drag taker (a scroll
// view) and cancels the press. Put one on an object of each scene that has
// UI; switching it off (SetEnabled(false)) stops all pointer events.
// Runs in the world's AfterFrame phase while enabled.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;
class UiGraphic;

class EventSystem : public Component {
public:
    float dragThreshold = 10.0f;  // pixels the pointer moves before a press becomes a drag

    // The first enabled event system of the world's active scene, or null.
    static EventSystem* Current();
    // The topmost raycast target of the scene under a screen point (pixels, y up).
    static UiGraphic* Raycast(const Scene& scene, Vec2 pixel);
    bool IsPointerOverUi() const;

    Component* selected() const { return selectedWidget.Get(); }
    void SetSelected(Component* widget);  // deselects the previous one
    Component* pressed() const { return pressWidget.Get(); }

private:
    void Process();
    void Release(Vec2 position);
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;

    int hookId = 0;
    Ref<Component> pressWidget;     // took the press
    Ref<Component> dragWidget;      // takes the drag, if the pointer moves far enough
    Ref<Component> selectedWidget;  // keeps the keyboard and typed text
    Vec2 pressPosition{0.0f};
    Vec2 lastPosition{0.0f};
    bool pressing = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
