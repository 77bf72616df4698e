/*
 * Measures and places children along a main axis, with the other axis handled as the cross axis.
 * Arrange first collects sizes and flexible shares, then hands out spare space, and finally walks
 * the children with a running position. Each child has a slot and a size, which differ only when
 * the group spreads children it may not resize.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
bool Controls(const LinearLayoutGroup& g, int axis) {
    return axis == 0 ? g.controlChildWidth : g.controlChildHeight;
}
bool Expands(const LinearLayoutGroup& g, int axis) {
    return axis == 0 ? g.forceExpandWidth : g.forceExpandHeight;
}
float ChildSize(const LinearLayoutGroup& g, const RectTransform& c, int axis) {
    return Controls(g, axis) ? LayoutRebuilder::PreferredSize(c, axis) : c.rect().size[axis];
}
}  // namespace

float LinearLayoutGroup::PreferredSize(int a) const {
    const auto kids = LayoutChildren();
    const float pad = a == 0 ? padding.horizontal() : padding.vertical();
    float total = 0.0f;
    for (const RectTransform* c : kids) {
        const float s = ChildSize(*this, *c, a);
        // Sizes add up along the main axis, while across it the largest child decides. Widths 30,
        // 50 and 20 in a row with spacing 5 and padding 20 want 100 + 10 + 20 = 130.
        total = a == axis ? total + s : std::max(total, s);
    }
    if (a == axis && kids.size() > 1) total += spacing * static_cast<float>(kids.size() - 1);
    return pad + total;
}

void LinearLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    RectTransform* own = GetComponent<RectTransform>();
    // The empty check also protects kids.size() - 1 below, which is unsigned and would wrap round.
    if (!own || kids.empty()) return;
    const Vec2 size = own->rect().size;
    const int cross = 1 - axis;
    const float startMain = axis == 0 ? padding.left : padding.top;
    const float startCross = cross == 0 ? padding.left : padding.top;
    const float innerMain = size[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
    const float innerCross = size[cross] - (cross == 0 ? padding.horizontal() : padding.vertical());
    // Positions along y count down from the top, so the vertical alignment is turned over.
    const float alignMain = axis == 0 ? AlignmentX(childAlignment) : 1.0f - AlignmentY(childAlignment);
    const float alignCross = cross == 0 ? AlignmentX(childAlignment) : 1.0f - AlignmentY(childAlignment);

    std::vector<float> sizes, flex;
    float total = spacing * static_cast<float>(kids.size() - 1);
    float flexSum = 0.0f;
    for (RectTransform* c : kids) {
        sizes.push_back(ChildSize(*this, *c, axis));
        float f = Controls(*this, axis) ? LayoutRebuilder::FlexibleSize(*c, axis) : 0.0f;
        flex.push_back(f);
        flexSum += f;
        total += sizes.back();
    }
    float extra = innerMain - total;
    std::vector<float> slots = sizes;
    if (extra > 0.0f && Expands(*this, axis)) {
        if (Controls(*this, axis)) {
            if (flexSum <= 0.0f) {
                std::fill(flex.begin(), flex.end(), 1.0f);
                flexSum = static_cast<float>(flex.size());
            }
            // With 300 inside, sizes 60 and 80 and spacing 10, the extra is 150; shares 1 and 2
            // make the sizes 110 and 180.
            for (size_t i = 0; i < sizes.size(); ++i) sizes[i] += extra * flex[i] / flexSum;
            slots = sizes;
        } else {
            // Sizes stay and only the slots grow: in the same case they become 135 and 155, and a
            // centred first child starts 37.5 into its slot.
            for (float& s : slots) s += extra / static_cast<float>(slots.size());
        }
        extra = 0.0f;
    } else if (extra > 0.0f && flexSum > 0.0f) {
        for (size_t i = 0; i < sizes.size(); ++i) sizes[i] += extra * flex[i] / flexSum;
        slots = sizes;
        extra = 0.0f;
    }
    // When the children do not fit, extra is negative and the clamp keeps the first one at the
    // start edge.
    float pos = startMain + std::max(0.0f, extra) * alignMain;
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform& c = *kids[i];
        // The main axis is placed before the cross size is asked for, so a label in a row reports
        // its height for the width it has just been given.
        PlaceChild(c, axis, pos + (slots[i] - sizes[i]) * alignMain, sizes[i]);
        pos += slots[i] + spacing;
        float crossSize = c.rect().size[cross];
        if (Controls(*this, cross)) {
            crossSize = Expands(*this, cross) ? innerCross : LayoutRebuilder::PreferredSize(c, cross);
        }
        PlaceChild(c, cross, startCross + (innerCross - crossSize) * alignCross, crossSize);
    }
}

}  // namespace engine
