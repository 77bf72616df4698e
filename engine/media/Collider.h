#pragma once
// A box or a sphere around its object, placed by the object's transform
// (position, rotation and scale). A trigger collider is a volume: when any
// other collider starts to overlap it, both objects get OnTriggerEnter (the
// trigger's object first, with the other collider; then the other's object,
// with the trigger). Overlaps are tested after every fixed step, so a volume
// made right on top of a collider fires at the next step. Colliders that are
// not triggers only block ray casts. Tags are the object's: "Player", ...
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/Ray.h"

namespace engine {

struct RaycastHit;

enum class ColliderShape { Box, Sphere };

class Collider : public Component {
public:
    ColliderShape shape = ColliderShape::Box;
    Vec3 center{0.0f};    // local to the object, metres
    Vec3 size{1.0f};      // box edges, local metres
    float radius = 0.5f;  // sphere, local metres; scaled by the object's largest axis
    bool isTrigger = false;

    Collider() = default;
    static void MakeBox(Collider& c, Vec3 size, bool trigger = false);

    ~Collider() override;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    Vec3 WorldCenter() const;
    Quat WorldRotation() const;
    Vec3 WorldHalfExtents() const;                 // box, metres along its own axes
    float WorldRadius() const;                     // sphere, metres
    void WorldBounds(Vec3& min, Vec3& max) const;  // an axis-aligned box around it

    bool Overlaps(const Collider& other) const;
    // The first hit along the ray within maxDistance; a ray starting inside
    // the collider does not hit it.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    static const std::vector<Collider*>& Enabled();

private:
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
