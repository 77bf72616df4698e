#pragma once
// Turns a 3D model under one finger: a touch that begins on the model's own
// collider starts a drag, and the finger's movement turns the model about
// x, y and z within fixed limits, followed smoothly. On the desktop the
// mouse acts as that one finger while no touch is down. Sits on the model
// (the equipment screen's preview kite), which needs a collider of its own;
// aims with the scene's main camera. Switch-off (a drag the model was hidden
// during ends with it), start and frame callbacks.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/media/Camera.h"
#include "engine/media/Input.h"

namespace game {

class RotateOnDrag : public engine::Component {
public:
    float rotationSpeed = 0.2f;                // degrees of target turn per pixel of movement
    float smoothTime = 0.15f;                  // seconds: smoothing time of the follow
    engine::Vec3 currentVelocity{0.0f};        // degrees per second, per axis
    engine::Vec3 currentRotationEuler{0.0f};   // degrees: the angles shown
    engine::Vec3 targetRotationEuler{0.0f};    // degrees: the angles followed
    bool isDragging = false;
    engine::Ref<engine::Camera> mainCamera;    // found at start
    float minX = -30.0f, maxX = 30.0f;         // degrees: limits of the x target
    float minY = -30.0f, maxY = 30.0f;         // degrees
    float minZ = -30.0f, maxZ = 30.0f;         // degrees

    void HandleTouchInput();
    void ApplyRotationDelta(engine::Vec2 delta);
    static float NormalizeAngle(float angle);  // into [-180, 180] by whole turns

private:
    // This frame's single finger (or the mouse standing in for it); false when there is none.
    bool SingleTouch(engine::Touch& touch);
    bool BeganOnModel(engine::Vec2 screenPosition) const;

    engine::Vec2 lastPointer{0.0f};  // the mouse's position at the last frame it was down, pixels

    // Lifecycle
    void OnDisable() override;
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
