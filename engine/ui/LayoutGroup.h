#pragma once
// Base of the layout groups: places the object's laid-out children (active,
// not ignoring layout, not being destroyed) inside its rectangle less the
// padding, and reports the size its content wants. The layout runs every
// frame before drawing and input, and on LayoutRebuilder's demand.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

struct UiPadding {
    float left = 0.0f;    // canvas units
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    UiPadding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // The size of the group's own rectangle its children want, along axis 0 (x) or 1 (y).
    virtual float PreferredSize(int axis) const = 0;
    // Places the children now.
    virtual void Arrange() = 0;
    std::vector<RectTransform*> LayoutChildren() const;

protected:
    // Puts a child along one axis: `position` from the start edge (left, or
    // top for y) of the group's rectangle, `size` long.
    static void PlaceChild(RectTransform& child, int axis, float position, float size);
};

}  // namespace engine
