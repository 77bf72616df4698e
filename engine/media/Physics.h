#pragma once
// Ray casts against the enabled colliders of the running scene, and the
// trigger step that the first enabled collider hooks into the world's
// AfterFixedStep phase (and the last one takes away): it finds the pairs
// that began to overlap since the step before and sends their enter events.
#include <limits>

#include "engine/core/Math.h"
#include "engine/media/Ray.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  // valid until the end of the frame
    Vec3 point{0.0f};
    Vec3 normal{0.0f};      // of the surface hit, unit length
    float distance = 0.0f;  // metres from the ray's origin
};

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = ~0;

    // The nearest hit on a collider whose object's layer is in layerMask
    // (bit 1 << layer). Triggers count unless hitTriggers is false.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kAllLayers, bool hitTriggers = true);
    // Pairs overlapping at the last trigger step, for tests and debugging.
    static int touchingPairs();

private:
    friend class Collider;
    static void Add(Collider& c);
    static void Remove(Collider& c);
    static void Step();
};

}  // namespace engine
