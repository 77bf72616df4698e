/*
 * Picks the children a layout group handles and turns edge-based positions into anchors and pivot
 * offsets.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().Children()) {
        Object& o = t->object();
        if (!o.activeSelf() || o.isBeingDestroyed() || LayoutRebuilder::IgnoresLayout(o)) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

// Position 10, size 40 and pivot 0.25 give x = 10 + 10 = 20, but y = -10 - 30 = -40, as y is
// anchored to the top edge and points up.
void LayoutGroup::PlaceChild(RectTransform& child, int axis, float position, float size) {
    const Vec2 pivot = child.pivot();
    if (axis == 0) {
        child.SetAlongAxis(0, 0.0f, 0.0f, size, position + size * pivot.x);
    } else {
        child.SetAlongAxis(1, 1.0f, 1.0f, size, -position - size * (1.0f - pivot.y));
    }
}

}  // namespace engine
