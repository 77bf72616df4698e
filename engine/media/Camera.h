#pragma once
// The eye the world is drawn from: a perspective camera on an object, looking
// along the object's forward. Main() is the camera the front end draws with
// and the screens aim with: the first enabled camera on an object tagged
// "MainCamera", else the first enabled camera. Screen points are pixels with
// y up from the bottom left, over the screen size that Input reports.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/Ray.h"

namespace engine {

enum class CameraClear { Sky, SolidColour };

class Camera : public Component {
public:
    float fieldOfView = 60.0f;                  // vertical, degrees
    float nearClipPlane = 0.3f;                 // metres
    float farClipPlane = 1000.0f;               // metres
    CameraClear clearFlags = CameraClear::Sky;  // Sky: the environment's sky when there is one
    Vec4 backgroundColour{0.19f, 0.30f, 0.47f, 1.0f};

    ~Camera() override;

    static Camera* Main();
    static const std::vector<Camera*>& Enabled();

    Vec2 pixelSize() const;  // the screen, pixels
    float aspect() const;    // width over height

    // World to camera space: x right, y up, z forward (left-handed, like the
    // world); scale on the camera's object is ignored.
    Mat4 ViewMatrix() const;
    // Camera space to OpenGL clip space: forward becomes depth into the
    // screen (-1 at the near plane, 1 at the far plane).
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    // x, y: pixels; z: metres in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // x, y: 0..1 across the screen from the bottom left; z as above.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // The point `screen.z` metres in front of the camera under the pixel.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // From the camera's position through the pixel.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
