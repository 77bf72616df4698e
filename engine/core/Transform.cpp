/*
 * Converts between local and world space by recursing through the parents, and edits the
 * hierarchy. Only local values are stored, so the world setters first turn their input into the
 * parent's space. Changing a parent must keep three things in agreement: the parent pointer, the
 * parent's child list and the scene's list of roots.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

void Transform::SetLocalRotation(const Quat& q) {
    float len = glm::length(q);
    // Keeps the stored rotation at unit length; a zero quaternion has no direction to keep and
    // becomes identity.
    localRot = len > 0.0f ? q / len : IdentityQuat();
}

Vec3 Transform::position() const {
    return parentT ? parentT->TransformPoint(localPos) : localPos;
}

Quat Transform::rotation() const {
    return parentT ? parentT->rotation() * localRot : localRot;
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child
    // turned 90 degrees about z still reports 2 on x, though its x axis lies along the parent's
    // unscaled y.
    return parentT ? parentT->lossyScale() * localScl : localScl;
}

void Transform::SetPosition(const Vec3& p) {
    localPos = parentT ? parentT->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const Quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parentT ? glm::inverse(parentT->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Mat4 Transform::LocalToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1.0f), localPos) * glm::toMat4(localRot) *
                 glm::scale(Mat4(1.0f), localScl);
    return parentT ? parentT->LocalToWorldMatrix() * local : local;
}

Mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

namespace {
// An axis with zero scale gives 0 instead of infinity or NaN: (6, 4, 5) by (2, 0, 1) gives (3, 0,
// 5).
Vec3 SafeDivide(const Vec3& v, const Vec3& s) {
    return Vec3(s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f,
                s.z != 0.0f ? v.z / s.z : 0.0f);
}
}  // namespace

Vec3 Transform::TransformPoint(const Vec3& p) const {
    // Scale, then rotation, then offset: with scale 2, no rotation and offset 10 on x, 1 becomes
    // 12.
    Vec3 local = localPos + engine::Rotate(localRot, localScl * p);
    return parentT ? parentT->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    // The recursion comes first, so the root's transform is undone before those nearer to this
    // object.
    Vec3 inParent = parentT ? parentT->InverseTransformPoint(p) : p;
    return SafeDivide(engine::Rotate(glm::inverse(localRot), inParent - localPos), localScl);
}

Vec3 Transform::TransformDirection(const Vec3& d) const { return engine::Rotate(rotation(), d); }

Vec3 Transform::InverseTransformDirection(const Vec3& d) const {
    return engine::Rotate(glm::inverse(rotation()), d);
}

Vec3 Transform::TransformVector(const Vec3& v) const {
    Vec3 local = engine::Rotate(localRot, localScl * v);
    return parentT ? parentT->TransformVector(local) : local;
}

Vec3 Transform::InverseTransformVector(const Vec3& v) const {
    Vec3 inParent = parentT ? parentT->InverseTransformVector(v) : v;
    return SafeDivide(engine::Rotate(glm::inverse(localRot), inParent), localScl);
}

void Transform::Translate(const Vec3& delta, Space space) {
    if (space == Space::World) {
        SetPosition(position() + delta);
    } else {
        // The delta follows this object's axes but ignores scale, so its length is a world
        // distance.
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    Quat q = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left.
        SetLocalRotation(localRot * q);
    } else {
        Quat world = rotation();
        SetRotation(q * world);
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axisDir, float degrees) {
    Quat q = AngleAxis(degrees, axisDir);
    Vec3 p = position();
    SetPosition(point + engine::Rotate(q, p - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // Too short a direction has no heading, so the rotation stays as it is.
    if (Length(dir) <= kUnitEpsilon) return;
    SetRotation(LookRotation(dir, worldUp));
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentT) {
        // The walk starts at this object, which is how SetParent also refuses to parent an object
        // to itself.
        if (t == &other) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parentT) t = t->parentT;
    return *t;
}

// Only unlinks from the parent; the caller must then set a new parent or add the object to the
// scene's roots.
void Transform::DetachFromParent() {
    if (!parentT) return;
    auto& sib = parentT->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parentT = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentT) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", owner->name(),
                   newParent->owner->name());
        return;
    }
    if (newParent && &newParent->object().scene() != &owner->scene()) {
        Log::Error("Cannot parent '{}' under '{}' of another scene", owner->name(),
                   newParent->owner->name());
        return;
    }
    // World values and activity are read before any link changes, since they depend on the old
    // parents.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = owner->activeInHierarchy();
    if (!parentT) owner->scene().RemoveRoot(*owner);
    DetachFromParent();
    parentT = newParent;
    if (newParent) {
        newParent->children.push_back(this);
    } else {
        owner->scene().AddRoot(*owner);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1.0f);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        localScl = SafeDivide(worldScale, parentScale);
    }
    owner->HierarchyActivityMayHaveChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parentT) return owner->scene().RootIndexOf(*owner);
    const auto& sib = parentT->children;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentT) {
        owner->scene().SetRootIndex(*owner, index);
        return;
    }
    auto& sib = parentT->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts the other siblings: moving A to 2 in A, B, C
    // gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// For a child, the huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path returns this object. Among children with the same name the first one is taken,
// with no return to try the others if the rest of the path fails there.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* c : current->children) {
            if (c->owner->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
