#pragma once
// A scroll view: drags (and the wheel) move its content inside the
// viewport, kept inside the content's bounds, along the enabled axes; with
// inertia the content glides on after release, slowing by decelerationRate
// per second of unscaled time. The normalised position is 0..1 per axis
// (horizontal 0 shows the left end, vertical 1 the top), settable (clamped)
// and tweenable; onValueChanged tells it. The content's size usually comes
// from a layout group with a content size fitter; the viewport carries a
// RectMask. Sits on the scroll view's object with an Image to catch drags.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;     // unset: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    float scrollSensitivity = 60.0f; // canvas units per wheel notch
    UiEvent<Vec2> onValueChanged;    // the normalised position

    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    Vec2 normalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void SetNormalizedPosition(Vec2 value);
    Vec2 velocity() const { return vel; }  // viewport units per second
    void StopMovement() { vel = Vec2(0.0f); }
    bool isDragging() const { return dragging; }

    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnScroll(const PointerEvent& e) override;

private:
    struct Bounds {
        Vec2 viewMin{0.0f}, viewMax{0.0f};        // viewport frame
        Vec2 contentMin{0.0f}, contentMax{0.0f};  // content in the viewport frame
        Vec2 range() const { return glm::max((contentMax - contentMin) - (viewMax - viewMin), Vec2(0.0f)); }
    };
    bool ComputeBounds(Bounds& b) const;
    const RectTransform* View() const;
    // Moves the content by d (viewport units), kept in bounds; returns the move made.
    Vec2 Move(Vec2 d);
    void MoveRaw(Vec2 d);
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);

    Vec2 vel{0.0f};
    Vec2 dragMoved{0.0f};
    bool dragging = false;
    Vec2 stored{0.0f, 1.0f};  // the value of an axis with nothing to scroll
    // Lifecycle
    void OnLateFrame(const FrameTime& t) override;
};

}  // namespace engine
