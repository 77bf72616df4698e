/*
 * Resizes the object's own RectTransform, one axis at a time, to the size LayoutRebuilder
 * measures.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        float size = 0.0f;
        // An unconstrained axis is not measured, and a failed measurement keeps the current size.
        if (modes[axis] == FitMode::PreferredSize && LayoutRebuilder::ContentSize(object(), axis, size)) {
            rt->SetSizeAlong(axis, size);
        }
    }
}

}  // namespace engine
