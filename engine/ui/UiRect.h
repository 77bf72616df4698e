#pragma once
// An axis-aligned rectangle of the UI: a lower-left corner and a size, in
// canvas units or screen pixels (y up) depending on who made it; and the
// nine ways content is aligned in a box.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct UiRect {
    Vec2 min{0.0f};   // lower-left corner
    Vec2 size{0.0f};  // width and height, never negative when made by the toolkit

    static UiRect FromMinMax(Vec2 a, Vec2 b) { return UiRect{glm::min(a, b), glm::abs(b - a)}; }
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool Overlaps(const UiRect& o) const {
        return min.x <= o.max().x && o.min.x <= max().x && min.y <= o.max().y && o.min.y <= max().y;
    }
    // The common part; an empty rectangle at the nearest corner when they do not meet.
    UiRect Intersect(const UiRect& o) const {
        Vec2 lo = glm::max(min, o.min);
        Vec2 hi = glm::max(lo, glm::min(max(), o.max()));
        return UiRect{lo, hi - lo};
    }
    bool operator==(const UiRect&) const = default;
};

// Where content sits in a box: text in a label, children in a layout group.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// 0 left, 0.5 centre, 1 right.
inline float AlignmentX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 upper, 0.5 middle, 0 lower.
inline float AlignmentY(Alignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
