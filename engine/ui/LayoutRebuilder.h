#pragma once
// The layout pass: content size fitters (children before parents), then
// layout groups placing their children (parents before children), then
// every element's Transform. Canvases run it every frame before input and
// drawing; screens that read sizes right after changing a list call
// ForceRebuildLayoutImmediate.
#include "engine/core/Math.h"

namespace engine {

class Object;
class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildSubtree(Object& root);

    // The size a layout group gives an element along axis 0 (x) or 1 (y):
    // its LayoutElement's preferred size, else what its own layout group or
    // label wants, else its current size.
    static float PreferredSize(const RectTransform& element, int axis);
    static float FlexibleSize(const RectTransform& element, int axis);  // 0 when not flexible
    // What the object's own content wants (its layout group or label); false when it has none.
    static bool ContentSize(const Object& object, int axis, float& size);
    static bool IgnoresLayout(const Object& object);
};

}  // namespace engine
