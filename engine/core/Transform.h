#pragma once
// Position, rotation and scale of a scene object, local to its parent, and
// the parent/child hierarchy itself (children in sibling order, inactive
// ones included). World values are computed from the chain of parents on
// every read, so they are never stale.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(Object& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner; }

    // Local values.
    const Vec3& localPosition() const { return localPos; }
    const Quat& localRotation() const { return localRot; }
    const Vec3& localScale() const { return localScl; }
    void SetLocalPosition(const Vec3& p) { localPos = p; }
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s) { localScl = s; }
    Vec3 localEulerAngles() const { return QuatToEuler(localRot); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

    // World values.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 right() const { return engine::Rotate(rotation(), axis::kRight); }
    Vec3 up() const { return engine::Rotate(rotation(), axis::kUp); }
    Vec3 forward() const { return engine::Rotate(rotation(), axis::kForward); }

    Mat4 LocalToWorldMatrix() const;
    Mat4 WorldToLocalMatrix() const;

    Vec3 TransformPoint(const Vec3& p) const;             // local point to world
    Vec3 InverseTransformPoint(const Vec3& p) const;      // world point to local
    Vec3 TransformDirection(const Vec3& d) const;         // rotation only
    Vec3 InverseTransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const;            // rotation and scale
    Vec3 InverseTransformVector(const Vec3& v) const;

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& worldUp = axis::kUp);

    // Hierarchy.
    Transform* parent() const { return parentT; }
    // Keeps the world position, rotation and scale when worldPositionStays.
    // Refuses (with a log line) to make an object its own ancestor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;  // nullptr when out of range
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Finds a descendant by a '/'-separated path of names ("Body/Tail").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;  // true for itself too
    Transform& Root();

private:
    friend class Object;
    friend class Scene;
    void DetachFromParent();

    Object* owner;
    Transform* parentT = nullptr;
    std::vector<Transform*> children;
    Vec3 localPos{0.0f};
    Quat localRot = IdentityQuat();
    Vec3 localScl{1.0f};
};

}  // namespace engine
