/*
 * Converts between world, camera, viewport and pixel positions for a perspective camera. World
 * points go through ViewMatrix and ProjectionMatrix to a 0..1 viewport position and then to
 * pixels; ScreenToWorldPoint goes back without inverting a matrix. Both directions share pixelSize
 * and the same field of view limits, which must stay equal for a round trip to agree. Enabled
 * cameras sit in one shared list, in the order they were switched on, and Main picks from it.
 */
#include "engine/media/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Object.h"
#include "engine/media/EnabledList.h"
#include "engine/media/Input.h"

namespace engine {
namespace {
EnabledList<Camera>& List() {
    static EnabledList<Camera> list;
    return list;
}
}  // namespace

Camera::~Camera() { List().Remove(this); }

Camera* Camera::Main() {
    const auto& cameras = List().Items();
    for (Camera* c : cameras) {
        if (c->object().CompareTag("MainCamera")) return c;
    }
    // No camera has the tag: the one enabled longest is used, or null when none is enabled.
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::Enabled() { return List().Items(); }
void Camera::OnEnable() { List().Add(this); }
void Camera::OnDisable() { List().Remove(this); }

Vec2 Camera::pixelSize() const {
    const Vec2 s = Input::Get().screenSize();
    // At least one pixel each way, so aspect and ScreenToWorldPoint never divide by zero.
    return Vec2(std::max(1.0f, s.x), std::max(1.0f, s.y));
}

float Camera::aspect() const {
    const Vec2 s = pixelSize();
    return s.x / s.y;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    // The conjugate of a unit quaternion is its inverse. The world is first moved so the camera is
    // at the origin, then turned; the other order would rotate the offset too.
    const Mat4 rotation = glm::mat4_cast(glm::conjugate(t.rotation()));
    return rotation * glm::translate(Mat4(1.0f), -t.position());
}

Mat4 Camera::ProjectionMatrix() const {
    // The limits keep the tangent finite and the planes apart: near 0.3 with far 0 gives far
    // 0.301.
    const float fov = Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad;
    const float nearPlane = std::max(nearClipPlane, 0.0001f);
    const float farPlane = std::max(farClipPlane, nearPlane + 0.001f);
    return glm::perspectiveLH_NO(fov, aspect(), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 view = Vec3(ViewMatrix() * Vec4(world, 1.0f));
    const Vec4 clip = ProjectionMatrix() * Vec4(view, 1.0f);
    // Behind the camera w is negative; the division still gives the mirrored
    // point, as other engines report it, and z tells the caller.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Maps -1..1 to 0..1, but returns z as camera-space metres, not clip depth, because
    // ScreenToWorldPoint expects metres.
    return Vec3(clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z);
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    const Vec2 s = pixelSize();
    return Vec3(v.x * s.x, v.y * s.y, v.z);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Vec2 s = pixelSize();
    const Vec2 ndc(screen.x / s.x * 2.0f - 1.0f, screen.y / s.y * 2.0f - 1.0f);
    // Half the view's height one metre ahead. At 90 degrees it is 1, so on a 200 by 200 screen
    // pixel x 150 (ndc 0.5) at depth 4 lies 2 metres to the right.
    const float halfHeight = std::tan(Clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
    const Vec3 view(ndc.x * halfHeight * aspect() * screen.z, ndc.y * halfHeight * screen.z,
                    screen.z);
    const Transform& t = transform();
    return t.position() + Rotate(t.rotation(), view);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = transform().position();
    // Any positive depth gives the same direction; 1 is simply the easiest.
    return Ray(origin, ScreenToWorldPoint(Vec3(screen, 1.0f)) - origin);
}

}  // namespace engine
