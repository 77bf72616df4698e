/*
 * Tests boxes and spheres against each other and against rays, in world space. The World methods
 * turn the local shape into a centre, rotation and size, read from the transform on each call, so
 * nothing is cached that could go stale. Overlaps rejects by axis-aligned bounds first and then
 * picks the exact test for the pair of shapes; Raycast works on one collider. Enabling and
 * disabling register the collider with Physics and take it out. Shapes that just touch count as
 * overlapping.
 */
#include "engine/media/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/media/Physics.h"

namespace engine {
namespace {

float MaxAbs(const Vec3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

Mat4 AxesOf(const Quat& q) { return glm::mat4_cast(q); }

bool SphereSphere(const Collider& a, const Collider& b) {
    const float r = a.WorldRadius() + b.WorldRadius();
    const Vec3 d = a.WorldCenter() - b.WorldCenter();
    return glm::dot(d, d) <= r * r;
}

// Works in the box's own frame, where the nearest point of the box is a plain clamp. With half
// extents 1, a centre at (3,0,0) and radius 2, the nearest point is (1,0,0), 2 away, so they
// touch. A centre inside the box gives distance 0.
bool BoxSphere(const Collider& box, const Collider& sphere) {
    const Vec3 local =
        Rotate(glm::conjugate(box.WorldRotation()), sphere.WorldCenter() - box.WorldCenter());
    const Vec3 h = box.WorldHalfExtents();
    const Vec3 closest = glm::clamp(local, -h, h);
    const Vec3 d = local - closest;
    const float r = sphere.WorldRadius();
    return glm::dot(d, d) <= r * r;
}

// Separating axes of two oriented boxes: the three faces of each and the
// nine edge crossings.
bool BoxBox(const Collider& a, const Collider& b) {
    const Mat4 ra = AxesOf(a.WorldRotation()), rb = AxesOf(b.WorldRotation());
    const Vec3 A[3] = {Vec3(ra[0]), Vec3(ra[1]), Vec3(ra[2])};
    const Vec3 B[3] = {Vec3(rb[0]), Vec3(rb[1]), Vec3(rb[2])};
    const Vec3 ha = a.WorldHalfExtents(), hb = b.WorldHalfExtents();
    const Vec3 d = b.WorldCenter() - a.WorldCenter();
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(A[i], B[j]);
            // Nearly parallel edges have a cross product close to zero, where rounding alone could
            // report a gap. The small addition widens the boxes' reach a little, so doubtful cases
            // count as overlap.
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;
        }
    }
    // The offset between the centres along a's axes; the three groups of tests below all use it.
    const Vec3 t(glm::dot(d, A[0]), glm::dot(d, A[1]), glm::dot(d, A[2]));
    for (int i = 0; i < 3; ++i) {
        // How far b reaches along a's face axis i. The boxes are apart if the centres are further
        // from each other than both reaches together; one such axis is enough to stop.
        const float rb2 = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb2) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra2 = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        const float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra2 + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra2 = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb2 = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            // The offset along the cross product of a's edge i and b's edge j. That axis isn't
            // normalised, but both sides of the comparison scale alike, so the result holds.
            const float proj = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (proj > ra2 + rb2) return false;
        }
    }
    return true;
}

}  // namespace

void Collider::MakeBox(Collider& c, Vec3 boxSize, bool trigger) {
    c.shape = ColliderShape::Box;
    c.size = boxSize;
    c.isTrigger = trigger;
}

// Unregisters here as well as in OnDisable, for a collider destroyed while still enabled.
Collider::~Collider() { Physics::Remove(*this); }

const std::string& Collider::tag() const { return object().tag(); }
bool Collider::CompareTag(std::string_view t) const { return object().CompareTag(t); }

Vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }
Quat Collider::WorldRotation() const { return transform().rotation(); }

// The absolute value matters: a mirrored scale would otherwise give negative extents and break the
// clamp in BoxSphere and the slabs in Raycast.
Vec3 Collider::WorldHalfExtents() const { return glm::abs(size * transform().lossyScale()) * 0.5f; }

float Collider::WorldRadius() const { return std::fabs(radius) * MaxAbs(transform().lossyScale()); }

void Collider::WorldBounds(Vec3& min, Vec3& max) const {
    const Vec3 c = WorldCenter();
    Vec3 extent;
    if (shape == ColliderShape::Sphere) {
        extent = Vec3(WorldRadius());
    } else {
        const Mat4 axes = AxesOf(WorldRotation());
        const Vec3 h = WorldHalfExtents();
        // Each box axis adds its share to each world axis: a cube of half size 1 turned 45 degrees
        // about y reaches about 1.41 along x and z.
        extent = glm::abs(Vec3(axes[0])) * h.x + glm::abs(Vec3(axes[1])) * h.y +
                 glm::abs(Vec3(axes[2])) * h.z;
    }
    min = c - extent;
    max = c + extent;
}

bool Collider::Overlaps(const Collider& other) const {
    Vec3 amin, amax, bmin, bmax;
    WorldBounds(amin, amax);
    other.WorldBounds(bmin, bmax);
    if (glm::any(glm::lessThan(amax, bmin)) || glm::any(glm::lessThan(bmax, amin))) return false;
    const bool sa = shape == ColliderShape::Sphere, sb = other.shape == ColliderShape::Sphere;
    if (sa && sb) return SphereSphere(*this, other);
    // BoxSphere takes the box first, so the arguments are swapped here.
    if (sa) return BoxSphere(other, *this);
    if (sb) return BoxSphere(*this, other);
    return BoxBox(*this, other);
}

// Writes to hit only when it returns true, so a miss leaves the caller's earlier hit as it was.
bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (shape == ColliderShape::Sphere) {
        const Vec3 oc = ray.origin - WorldCenter();
        const float r = WorldRadius();
        // Solves t*t + 2*b*t + c = 0, which needs ray.direction to have length 1. From 5 metres
        // before a sphere of radius 1: c = 24, b = -5, disc = 1, so t = 4.
        const float c = glm::dot(oc, oc) - r * r;
        if (c <= 0.0f) return false;  // starts inside
        const float b = glm::dot(oc, ray.direction);
        const float disc = b * b - c;
        // Since the start is outside, a positive b means the ray points away from the sphere.
        if (b > 0.0f || disc < 0.0f) return false;
        const float t = -b - std::sqrt(disc);
        if (t > maxDistance) return false;
        hit.collider = const_cast<Collider*>(this);
        hit.distance = t;
        hit.point = ray.GetPoint(t);
        hit.normal = Normalized(hit.point - WorldCenter());
        return true;
    }
    const Quat inv = glm::conjugate(WorldRotation());
    const Vec3 o = Rotate(inv, ray.origin - WorldCenter());
    const Vec3 d = Rotate(inv, ray.direction);
    const Vec3 h = WorldHalfExtents();
    if (glm::all(glm::lessThanEqual(glm::abs(o), h))) return false;  // starts inside
    // The ray is inside the box while it is between all three pairs of faces: from the latest
    // entry, tNear, to the earliest exit, tFar. From (-3,0,0) along +x with half size 1 it enters
    // at 2 and leaves at 4.
    float tNear = -Physics::kInfinity, tFar = Physics::kInfinity;
    int axisHit = 0;
    for (int a = 0; a < 3; ++a) {
        // Parallel to these faces, the ray never crosses them: it misses if it starts outside
        // them, otherwise this axis sets no limit. This also avoids dividing by almost zero.
        if (std::fabs(d[a]) < 1e-9f) {
            if (std::fabs(o[a]) > h[a]) return false;
            continue;
        }
        float t0 = (-h[a] - o[a]) / d[a];
        float t1 = (h[a] - o[a]) / d[a];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tNear) {
            tNear = t0;
            axisHit = a;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (tNear < 0.0f || tNear > maxDistance) return false;
    Vec3 localNormal(0.0f);
    // The face entered last is the one hit, and its normal points against the ray.
    localNormal[axisHit] = d[axisHit] > 0.0f ? -1.0f : 1.0f;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = tNear;
    hit.point = ray.GetPoint(tNear);
    hit.normal = Rotate(WorldRotation(), localNormal);
    return true;
}

void Collider::OnEnable() { Physics::Add(*this); }
void Collider::OnDisable() { Physics::Remove(*this); }

}  // namespace engine
