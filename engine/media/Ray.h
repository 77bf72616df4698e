#pragma once
// A half line from an origin along a unit direction: what a camera casts
// through a screen point and what Physics::Raycast tests against colliders.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction = axis::kForward;  // unit length

    Ray() = default;
    // The direction is normalised here (forward when it is zero).
    Ray(Vec3 origin, Vec3 direction);
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

inline Ray::Ray(Vec3 o, Vec3 d) : origin(o), direction(Normalized(d)) {
    if (direction == Vec3(0.0f)) direction = axis::kForward;
}

}  // namespace engine
