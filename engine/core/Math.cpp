/*
 * Scalar, angle, vector, rotation and noise helpers for the engine. Many of them widen their float
 * input to double, do the work there and narrow only the result, so rounding happens once. Angle
 * helpers rest on Repeat and DeltaAngle, which bring any finite difference into one turn. Rotation
 * builders pass through AxisTurn or FromToD and end in NormalizedQuat, which gives the identity
 * when there is no usable length. Nothing is remembered between calls: the noise table is
 * constant, and the smoothing velocity belongs to the caller.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

using DVec3 = glm::dvec3;
using DQuat = glm::dquat;

constexpr double kDPi = 3.14159265358979323846;
constexpr double kDDeg2Rad = kDPi / 180.0;
constexpr double kDRad2Deg = 180.0 / kDPi;

// Below this cosine of the pitch the yaw and roll axes are treated as one.
// Picked so the error from dropping the roll is about the same size as the
// error float input brings to the separate yaw and roll.
constexpr double kGimbalCos = 5e-4;

DVec3 ToD(const Vec3& v) { return DVec3(v.x, v.y, v.z); }
Vec3 ToF(const DVec3& v) {
    return Vec3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}
Quat ToF(const DQuat& q) {
    return Quat(static_cast<float>(q.w), static_cast<float>(q.x), static_cast<float>(q.y),
                static_cast<float>(q.z));
}
DQuat ToD(const Quat& q) { return DQuat(q.w, q.x, q.y, q.z); }

double LengthD(const DVec3& v) { return std::sqrt(glm::dot(v, v)); }

// Half-angle quaternion about a unit axis, the angle reduced first so that
// whole turns and quarter turns come out as exact as they can.
DQuat AxisTurn(double degrees, const DVec3& unitAxis) {
    // A quaternion holds half the angle, so it repeats after 720 degrees, not 360; reducing by 360
    // could flip its sign. For example, 810 becomes 90, and the half angle is 45 degrees.
    const double half = std::fmod(degrees, 720.0) * 0.5 * kDDeg2Rad;
    const double s = std::sin(half);
    return DQuat(std::cos(half), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}

Quat NormalizedQuat(const DQuat& q) {
    const double len = std::sqrt(glm::dot(q, q));
    // Written as a negated test so that a NaN length also ends up as the identity instead of
    // spreading.
    if (!(len > 0.0)) return IdentityQuat();
    return ToF(q / len);
}

// Any unit vector at right angles to the unit vector v, preferring a turn
// about the world up when v allows it.
DVec3 AnyPerpendicular(const DVec3& v) {
    DVec3 p = glm::cross(v, DVec3(1.0, 0.0, 0.0));
    // The first cross product vanishes when v lies along x, so y is used then. For v = (0,0,1) the
    // first one already gives (0,1,0).
    if (glm::dot(p, p) < 1e-6) p = glm::cross(v, DVec3(0.0, 1.0, 0.0));
    return p / LengthD(p);
}

// Shortest turn from one direction to the other; neither needs unit length. A vector too short to
// have a direction gives no turn.
DQuat FromToD(const DVec3& from, const DVec3& to) {
    const double lf = LengthD(from);
    const double lt = LengthD(to);
    if (lf <= kUnitEpsilon || lt <= kUnitEpsilon) return DQuat(1.0, 0.0, 0.0, 0.0);
    const DVec3 a = from / lf;
    const DVec3 b = to / lt;
    const double d = glm::dot(a, b);
    // For opposite vectors both 1 + d and the cross product go to zero, leaving nothing to
    // normalise. A half turn about any perpendicular axis is used instead, and its w is cos 90 =
    // 0.
    if (d <= -1.0 + 1e-12) {
        const DVec3 axis = AnyPerpendicular(a);
        return DQuat(0.0, axis.x, axis.y, axis.z);
    }
    const DVec3 c = glm::cross(a, b);
    // With unit vectors, (1 + cos, cross) points along the half-angle quaternion, so no
    // trigonometry is needed. At 90 degrees d is 0 and c has length 1, which normalises to w =
    // 0.7071, the cosine of 45.
    DQuat q(1.0 + d, c.x, c.y, c.z);
    return q / std::sqrt(glm::dot(q, q));
}

// --- Noise tables ------------------------------------------------------------

constexpr uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A fixed shuffle of 0..255, doubled so lookups never need wrapping.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint64_t state = 0x4C6179616E67616Eull;
    for (int i = 255; i > 0; --i) {
        // The modulus is i + 1 so an entry may stay in place. Changing the seed or this loop
        // changes the noise pattern everywhere.
        const int j = static_cast<int>(SplitMix(state) % static_cast<uint64_t>(i + 1));
        const uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

// The largest index PerlinNoise forms is 255 + 255 + 1 = 511, the last slot of the doubled table.
constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

// Quintic ease from 0 to 1 whose first and second derivatives are zero at both ends, so
// neighbouring noise cells join without a visible crease.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Eight gradient directions: the four diagonals and the four axes.
double Grad(int hash, double x, double y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// Lattice cell index in [0, 256) and the fraction inside the cell.
void Cell(double v, int& index, double& frac) {
    // Floor, not truncation, keeps the fraction non-negative below zero: -0.25 gives floor -1,
    // fraction 0.75 and index 255. Wrapping happens in double because a large coordinate would not
    // fit an int.
    const double f = std::floor(v);
    frac = v - f;
    double wrapped = std::fmod(f, 256.0);
    if (wrapped < 0.0) wrapped += 256.0;
    index = static_cast<int>(wrapped) & 255;
}

}  // namespace

// --- Scalars -----------------------------------------------------------------

float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

// NaN passes through, since both comparisons in Clamp are false for it.
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

float Lerp(float a, float b, float t) { return std::lerp(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return std::lerp(a, b, t); }

float InverseLerp(float a, float b, float v) {
    // Avoids 0/0. A reversed range works: (10, 0, 2.5) gives -7.5 / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((v - a) / (b - a));
}

// Lands exactly on target once within maxDelta, so repeated calls do not jitter around it. A
// negative maxDelta moves away from the target.
float MoveTowards(float current, float target, float maxDelta) {
    const float diff = target - current;
    if (std::fabs(diff) <= maxDelta) return target;
    return current + Sign(diff) * maxDelta;
}

float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const double l = length;
    double r = std::fmod(static_cast<double>(t), l);
    // fmod keeps the sign of t, so -30 with length 360 gives -30 and is lifted to 330.
    if (r < 0.0) r += l;
    float out = static_cast<float>(r);
    // Narrowing can round up to length itself: a tiny negative t gives just under 360 in double
    // but 360 in float. Zero keeps the range half open.
    if (out >= length || out < 0.0f) out = 0.0f;
    return out;
}

// Triangle wave built on a period of twice the length. With length 2, t = 2.5 gives 2 - |2.5 - 2|
// = 1.5, already on the way back.
float PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = Repeat(t, length * 2.0f);
    return length - std::fabs(r - length);
}

// --- Angles ------------------------------------------------------------------

float WrapAngle360(float a) { return Repeat(a, 360.0f); }

float DeltaAngle(float a, float b) {
    double d = std::fmod(static_cast<double>(b) - static_cast<double>(a), 360.0);
    if (d < 0.0) d += 360.0;
    // Takes the short way round: from 10 to 350 is 340, which becomes -20. Exactly 180 stays
    // positive.
    if (d > 180.0) d -= 360.0;
    float out = static_cast<float>(d);
    if (out <= -180.0f) out += 360.0f;
    if (out > 180.0f) out -= 360.0f;
    return out;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float a, float b, float step) {
    const float delta = DeltaAngle(a, b);
    // Returns b as passed, so the value may jump by whole turns: from 350 to 10 a step of 5 gives
    // 355, but a step of 30 gives 10.
    if (std::fabs(delta) <= step) return b;
    return a + Sign(delta) * step;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to maxSpeed * smoothTime limits the speed. The working target moves
    // closer to match, so the real one is kept aside for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Never pass the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
    // Moves the target to the turn nearest current, so 350 to 10 is smoothed as 350 to 370. The
    // result can therefore leave [0, 360).
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

// --- Vectors -----------------------------------------------------------------

Vec3 Normalized(const Vec3& v) {
    // Squaring in double keeps large floats finite: 1e30 squared overflows a float but not a
    // double.
    const DVec3 d = ToD(v);
    const double len = LengthD(d);
    if (!(len > kUnitEpsilon)) return Vec3(0.0f);
    return ToF(d / len);
}

Vec2 Normalized(const Vec2& v) {
    const double x = v.x;
    const double y = v.y;
    const double len = std::sqrt(x * x + y * y);
    if (!(len > kUnitEpsilon)) return Vec2(0.0f);
    return Vec2(static_cast<float>(x / len), static_cast<float>(y / len));
}

float Length(const Vec3& v) { return static_cast<float>(LengthD(ToD(v))); }

float Distance(const Vec3& a, const Vec3& b) { return Length(b - a); }

Vec3 LerpVec(const Vec3& a, const Vec3& b, float t) {
    t = Clamp01(t);
    return Vec3(std::lerp(a.x, b.x, t), std::lerp(a.y, b.y, t), std::lerp(a.z, b.z, t));
}

Vec3 MoveTowardsVec(const Vec3& current, const Vec3& target, float maxDelta) {
    const Vec3 diff = target - current;
    const float dist = Length(diff);
    // The zero test also guards the division below when maxDelta is negative, which otherwise
    // moves away from target.
    if (dist == 0.0f || (maxDelta >= 0.0f && dist <= maxDelta)) return target;
    return current + diff * (maxDelta / dist);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const DVec3 da = ToD(a);
    const DVec3 db = ToD(b);
    if (LengthD(da) <= kUnitEpsilon || LengthD(db) <= kUnitEpsilon) return 0.0f;
    // atan2 keeps small and nearly opposite angles accurate, where acos does not.
    const double angle = std::atan2(LengthD(glm::cross(da, db)), glm::dot(da, db));
    return static_cast<float>(angle * kDRad2Deg);
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float angle = AngleBetween(from, to);
    // Positive means a right-handed turn about axis: forward to right about up gives +90. Opposite
    // vectors have a zero side and give +180.
    const double side = glm::dot(ToD(axis), glm::cross(ToD(from), ToD(to)));
    return side < 0.0 ? -angle : angle;
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& planeNormal) {
    const DVec3 n = ToD(planeNormal);
    const double sq = glm::dot(n, n);
    if (!(sq > static_cast<double>(kUnitEpsilon) * kUnitEpsilon)) return v;
    const DVec3 dv = ToD(v);
    // Dividing by the squared length lets the normal have any length. For v = (1,2,3) and normal
    // (0,2,0), 4 / 4 = 1 normal is removed, leaving (1,0,3).
    return ToF(dv - n * (glm::dot(dv, n) / sq));
}

// --- Rotations ---------------------------------------------------------------

Quat EulerToQuat(const Vec3& degrees) {
    const DQuat qx = AxisTurn(degrees.x, DVec3(1.0, 0.0, 0.0));
    const DQuat qy = AxisTurn(degrees.y, DVec3(0.0, 1.0, 0.0));
    const DQuat qz = AxisTurn(degrees.z, DVec3(0.0, 0.0, 1.0));
    // The rightmost factor acts on a vector first, so this order is the z, x, y order and must
    // match the matrix in QuatToEuler.
    return NormalizedQuat(qy * qx * qz);
}

Vec3 QuatToEuler(const Quat& q) {
    DQuat d = ToD(q);
    const double len = std::sqrt(glm::dot(d, d));
    if (!(len > 0.0)) return Vec3(0.0f);
    d = d / len;
    const double w = d.w, x = d.x, y = d.y, z = d.z;

    // Entries of the rotation matrix (row, column) that the angles come from.
    // With R = Ry(b) Rx(a) Rz(c):
    //   r02 = sin b cos a, r22 = cos b cos a, r12 = -sin a,
    //   r10 = cos a sin c, r11 = cos a cos c.
    const double r00 = 1.0 - 2.0 * (y * y + z * z);
    const double r02 = 2.0 * (x * z + w * y);
    const double r10 = 2.0 * (x * y + w * z);
    const double r11 = 1.0 - 2.0 * (x * x + z * z);
    const double r12 = 2.0 * (y * z - w * x);
    const double r20 = 2.0 * (x * z - w * y);
    const double r22 = 1.0 - 2.0 * (x * x + y * y);

    // Never negative, so pitch is read within -90 to 90 before wrapping. Angles may come back as
    // another triple for the same rotation: (120,0,0) reads as (60,180,180).
    const double cosPitch = std::sqrt(r10 * r10 + r11 * r11);
    const double pitch = std::atan2(-r12, cosPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (cosPitch > kGimbalCos) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis,
        // so the whole turn goes into the yaw. With no roll, r00 = cos b and
        // r20 = -sin b.
        yaw = std::atan2(-r20, r00);
    }
    return Vec3(WrapAngle360(static_cast<float>(pitch * kDRad2Deg)),
                WrapAngle360(static_cast<float>(yaw * kDRad2Deg)),
                WrapAngle360(static_cast<float>(roll * kDRad2Deg)));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const DVec3 a = ToD(axis);
    const double len = LengthD(a);
    if (!(len > kUnitEpsilon)) return IdentityQuat();
    return NormalizedQuat(AxisTurn(degrees, a / len));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const DVec3 fd = ToD(forward);
    const double fl = LengthD(fd);
    if (!(fl > kUnitEpsilon)) return IdentityQuat();
    const DVec3 f = fd / fl;

    const DVec3 ud = ToD(up);
    const double ul = LengthD(ud);
    DVec3 r = ul > kUnitEpsilon ? glm::cross(ud / ul, f) : DVec3(0.0);
    const double rl = LengthD(r);
    // Reached when up is zero or parallel to forward, since either leaves no right axis.
    if (!(rl > kUnitEpsilon)) return NormalizedQuat(FromToD(DVec3(0.0, 0.0, 1.0), f));
    r /= rl;
    const DVec3 u = glm::cross(f, r);
    // The columns are where x, y and z end up. u is up tilted to be perpendicular to forward, so
    // forward is met exactly and up only approximately.
    return NormalizedQuat(glm::quat_cast(glm::dmat3(r, u, f)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    return NormalizedQuat(FromToD(ToD(from), ToD(to)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    t = Clamp01(t);
    // The ends return the inputs untouched, without renormalising.
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    // glm's slerp takes the short way round; in double so acos stays accurate.
    return NormalizedQuat(glm::slerp(ToD(a), ToD(b), static_cast<double>(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle == 0.0f) return to;
    // The share of the whole turn allowed now: 30 of 90 degrees gives t = 1/3. A negative limit is
    // clamped to 0 in Slerp, so the rotation stays at from.
    const float t = std::min(1.0f, maxDegrees / angle);
    if (t >= 1.0f) return to;
    return Slerp(from, to, t);
}

float AngleBetween(const Quat& a, const Quat& b) {
    const DQuat da = ToD(a);
    const DQuat db = ToD(b);
    const double la = std::sqrt(glm::dot(da, da));
    const double lb = std::sqrt(glm::dot(db, db));
    if (!(la > 0.0) || !(lb > 0.0)) return 0.0f;
    // The turn from a to b, measured by its half angle so tiny turns stay exact.
    const DQuat rel = glm::conjugate(da / la) * (db / lb);
    const double s = std::sqrt(rel.x * rel.x + rel.y * rel.y + rel.z * rel.z);
    // q and -q are the same rotation, so the sign of w is dropped. With w = -0.5 this gives 120
    // degrees, not 240.
    const double angle = 2.0 * std::atan2(s, std::fabs(rel.w));
    return static_cast<float>(angle * kDRad2Deg);
}

Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }

// --- Noise -------------------------------------------------------------------

float PerlinNoise(float x, float y) {
    // An infinity or NaN has no cell, so the middle value is returned before any index is formed.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    int xi = 0, yi = 0;
    double xf = 0.0, yf = 0.0;
    Cell(x, xi, xf);
    Cell(y, yi, yf);
    const double u = Fade(xf);
    const double v = Fade(yf);

    // Hashes the four cell corners, first letter for x and second for y. Neighbouring cells share
    // corners and so agree at their edges; the pattern repeats every 256 units.
    const int aa = kPerm[kPerm[xi] + yi];
    const int ab = kPerm[kPerm[xi] + yi + 1];
    const int ba = kPerm[kPerm[xi + 1] + yi];
    const int bb = kPerm[kPerm[xi + 1] + yi + 1];

    const double x1 = std::lerp(Grad(aa, xf, yf), Grad(ba, xf - 1.0, yf), u);
    const double x2 = std::lerp(Grad(ab, xf, yf - 1.0), Grad(bb, xf - 1.0, yf - 1.0), u);
    const double n = std::lerp(x1, x2, v);  // within [-1, 1]
    // At whole-number coordinates the corner offset is zero, so n is 0 and the result is 0.5.
    return Clamp01(static_cast<float>((n + 1.0) * 0.5));
}

}  // namespace engine
