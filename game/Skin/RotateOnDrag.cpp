/*
 * Keeps two sets of angles: a drag moves the target within its limits, and each frame the shown
 * angles are damped towards it and written to the transform. Input is handled first in the frame,
 * so a movement already counts in that frame's damping. The drag is a flag, set by a press whose
 * ray hits this object and cleared by release, cancel or disabling; movement without it is
 * ignored.
 */
#include "game/Skin/RotateOnDrag.h"

#include "engine/core/Object.h"
#include "engine/media/Collider.h"
#include "engine/media/Physics.h"

namespace game {

using engine::Input;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

float RotateOnDrag::NormalizeAngle(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

// Hidden, it sees no touches: the finger may lift unseen, so the drag ends here.
void RotateOnDrag::OnDisable() { isDragging = false; }

void RotateOnDrag::OnStart() {
    mainCamera = engine::Camera::Main();
    // Shown and target angles start equal, so the damping has nothing to follow until a drag moves
    // the target.
    currentRotationEuler = transform().eulerAngles();
    targetRotationEuler = currentRotationEuler;
}

bool RotateOnDrag::SingleTouch(Touch& touch) {
    const Input& in = Input::Get();
    if (in.touchCount() > 0) {
        // With two or more fingers no touch is reported, so the turning pauses but the drag flag
        // stays as it was.
        if (in.touchCount() != 1) return false;
        touch = in.GetTouch(0);
        return true;
    }
    // The mouse: only while no finger is down, so a touch screen never drives it twice.
    if (in.primaryTouchId() != -1) return false;
    if (!in.pointerDown() && !in.pointerHeld() && !in.pointerUp()) return false;
    const Vec2 position = in.pointerPosition();
    touch.fingerId = -1;
    touch.position = position;
    // On the press frame lastPointer still holds an older position; subtracting it would turn the
    // model by the jump between the two.
    touch.deltaPosition = in.pointerDown() ? Vec2(0.0f) : position - lastPointer;
    lastPointer = position;
    if (in.pointerDown()) touch.phase = TouchPhase::Began;
    else if (in.pointerUp()) touch.phase = TouchPhase::Ended;
    else touch.phase = touch.deltaPosition != Vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    return true;
}

bool RotateOnDrag::BeganOnModel(Vec2 screenPosition) const {
    const engine::Camera* camera = mainCamera.Get();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit)) return false;
    // The collider must belong to this very object; one on a child does not start a drag.
    return hit.collider && &hit.collider->object() == &object();
}

void RotateOnDrag::HandleTouchInput() {
    Touch touch;
    if (!SingleTouch(touch)) return;
    if (touch.phase == TouchPhase::Began && BeganOnModel(touch.position)) isDragging = true;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        isDragging = false;
    } else if (isDragging && touch.phase == TouchPhase::Moved) {
        ApplyRotationDelta(touch.deltaPosition);
    }
}

void RotateOnDrag::ApplyRotationDelta(Vec2 delta) {
    const float s = rotationSpeed;
    auto step = [](float angle, float lo, float hi) {
        // Folding comes before the limits: 350 counts as -10 and stays within -30 to 30, where a
        // plain clamp would force it to 30.
        angle = NormalizeAngle(angle);
        if (angle < lo) return lo;
        if (angle > hi) return hi;
        return angle;
    };
    // With a speed of 0.2, a delta of (10, 20) adds 4 to x, takes 2 from y and adds 3 to z.
    targetRotationEuler.x = step(targetRotationEuler.x + delta.y * s, minX, maxX);
    targetRotationEuler.y = step(targetRotationEuler.y - delta.x * s, minY, maxY);
    targetRotationEuler.z = step(targetRotationEuler.z + (delta.x + delta.y) * 0.5f * s, minZ, maxZ);
}

void RotateOnDrag::OnFrame(const engine::FrameTime& t) {
    HandleTouchInput();
    for (int axis = 0; axis < 3; ++axis) {
        currentRotationEuler[axis] = engine::SmoothDampAngle(currentRotationEuler[axis], targetRotationEuler[axis],
                                                             currentVelocity[axis], smoothTime, t.deltaTime);
    }
    transform().SetEulerAngles(currentRotationEuler);
}

}  // namespace game
