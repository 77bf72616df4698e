#pragma once
// Where a UI element sits: anchors in its parent's rectangle, a pivot, an
// anchored position and a size delta, in canvas units. Every UI object
// carries one (the canvas root too). The rectangle is computed from the
// parent chain on every read; the object's Transform holds the resulting
// local position (relative to the parent's pivot), so transform tweens and
// world positions (screen pixels, y up, under a screen canvas) work on UI
// objects, and a move made through the Transform is taken into the
// anchored position. Transform scale and rotation apply around the pivot.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return aMin; }
    Vec2 anchorMax() const { return aMax; }
    Vec2 pivot() const { return piv; }
    Vec2 sizeDelta() const { return delta; }
    Vec2 anchoredPosition() const;  // includes moves made through the Transform since
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);

    // Conveniences for scene building.
    // Anchors at one point of the parent (both anchors equal), a size and a position from it.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = Vec2(0.5f));
    // Fills the parent, inset by the margins (canvas units).
    void Stretch(float left = 0.0f, float right = 0.0f, float top = 0.0f, float bottom = 0.0f);
    // The size delta that gives this size under the current anchors and parent.
    void SetSize(Vec2 size);
    void SetSizeAlong(int axis, float size);  // axis 0 width, 1 height
    // Layout groups: one axis's anchors, size delta and anchored position at once.
    void SetAlongAxis(int axis, float anchorMin, float anchorMax, float sizeDelta, float position);

    UiRect rect() const;        // own rectangle, relative to the pivot (canvas units)
    Vec2 size() const { return rect().size; }
    UiRect parentRect() const;  // the parent element's rectangle in the parent's frame
    RectTransform* parentElement() const;
    Canvas* canvas() const;     // the root canvas above (or on) this object

    // Screen pixels (y up): corners bl, br, tr, tl, with the Transform's scale
    // and rotation applied, and their axis-aligned bounds.
    std::array<Vec2, 4> ScreenCorners() const;
    UiRect ScreenRect() const;
    bool ContainsScreenPoint(Vec2 pixel) const;
    Vec2 ScreenToLocal(Vec2 pixel) const;  // into the frame of rect()
    Vec2 LocalToScreen(Vec2 local) const;

    // Writes the Transform's local position from the values above; the
    // layout does this every frame. Refresh also brings every parent up to
    // date first (and the canvas's screen placement).
    void ApplyToTransform();
    void Refresh();

private:
    void Sync() const;  // takes moves made through the Transform into the anchored position
    Vec2 AnchorReference(const UiRect& parent) const;
    Vec2 aMin{0.5f};
    Vec2 aMax{0.5f};
    Vec2 piv{0.5f};
    mutable Vec2 anchored{0.0f};
    Vec2 delta{100.0f};
    mutable Vec3 written{0.0f};  // local position last written to the Transform
    mutable bool hasWritten = false;
};

}  // namespace engine
