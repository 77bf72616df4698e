#pragma once
// Vectors, rotations and the angle helpers that every turning object uses.
// Frame: y up; right, up and forward are an orientation applied to (1,0,0),
// (0,1,0), (0,0,1). Yaw +90 turns forward into right, pitch +90 turns forward
// into down, roll +90 turns up into left. Euler angles (x, y, z) in degrees
// apply z about (0,0,1) first, then x about (1,0,0), then y about (0,1,0);
// angles read back lie in [0, 360). Angles are degrees unless a name says
// otherwise.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // (w, x, y, z) constructor order, as GLM has it
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
inline constexpr float kUnitEpsilon = 0.00001f;  // below this length a vector has no direction

namespace axis {
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace axis

inline Quat IdentityQuat() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// --- Scalars ---------------------------------------------------------------
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
int ClampInt(int v, int lo, int hi);
float Lerp(float a, float b, float t);           // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);    // 0 when a == b; result clamped to [0, 1]
float MoveTowards(float current, float target, float maxDelta);
float Sign(float v);                             // 1 for v >= 0, else -1
float Repeat(float t, float length);             // t wrapped into [0, length)
float PingPong(float t, float length);

// --- Angles (degrees) ------------------------------------------------------
float WrapAngle360(float a);                     // into [0, 360)
float DeltaAngle(float a, float b);              // shortest difference, in (-180, 180]
float LerpAngle(float a, float b, float t);      // a + DeltaAngle(a, b) * clamp(t, 0, 1)
float MoveTowardsAngle(float a, float b, float step);
// Critically damped smoothing towards target; velocity is kept by the caller
// between calls; smoothTime is clamped to at least 0.0001 s.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = 1e30f);

// --- Vectors ---------------------------------------------------------------
Vec3 Normalized(const Vec3& v);                  // zero vector when |v| <= kUnitEpsilon
Vec2 Normalized(const Vec2& v);
float Length(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);
Vec3 LerpVec(const Vec3& a, const Vec3& b, float t);  // t clamped to [0, 1]
Vec3 MoveTowardsVec(const Vec3& current, const Vec3& target, float maxDelta);
float AngleBetween(const Vec3& a, const Vec3& b);     // degrees in [0, 180]; 0 if either is zero
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal);

// --- Rotations -------------------------------------------------------------
Quat EulerToQuat(const Vec3& degrees);           // z, then x, then y
Vec3 QuatToEuler(const Quat& q);                 // each angle in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis); // identity for a zero axis
// Orientation whose forward is `forward` and whose up leans to `up`.
// Zero forward gives identity. Forward parallel to up: the shortest turn of
// (0,0,1) onto forward.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::kUp);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat Slerp(const Quat& a, const Quat& b, float t);    // t clamped to [0, 1]
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float AngleBetween(const Quat& a, const Quat& b);     // degrees in [0, 180]
Vec3 Rotate(const Quat& q, const Vec3& v);

// --- Noise -----------------------------------------------------------------
float PerlinNoise(float x, float y);             // smooth 2D gradient noise in [0, 1]

}  // namespace engine
