/*
 * Turns linear progress into eased progress, one formula per enumerator. EaseValue picks the
 * formula and leaves the bounce and elastic families to two helpers that hold just the out
 * direction; the in forms are mirrored from those as 1 - f(1 - t), and the in-out forms squeeze
 * one copy into each half. The functions keep no state. Back and elastic curves may leave the
 * range 0 to 1 on the way, so callers must not expect a clamped result.
 */
#include "engine/ui/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPiF = 3.14159265358979323846f;

// Four parabolas that meet at 1, which works because d * d equals n. At t = 1/d the second is
// 0.5/d from its centre, giving 0.25 + 0.75 = 1.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic with amplitude a >= 1 and period p, out direction.
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (p <= 0.0f) p = 0.3f;
    float s;
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // Phase shift that makes the sine -1/a at t = 0, so the curve starts from 0. For a = 1 it
        // comes to p / 4, as in the branch above.
        s = p / (2.0f * kPiF) * std::asin(1.0f / a);
    }
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPiF) / p) + 1.0f;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    const float s = overshoot;
    // Elastic curves read the parameter as an amplitude, 1 unless one was set.
    const float amplitude = overshoot == kBackOvershoot ? 1.0f : std::max(1.0f, overshoot);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kPiF * 0.5f);
        case Ease::OutSine: return std::sin(t * kPiF * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(kPiF * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        // The power gives 2^-10 at t = 0, not quite 0, so the start is set by hand.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        }
        // Below zero while t < s / (s + 1), about 0.63 with the default s.
        case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((k + 1.0f) * u - k));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
        }
        case Ease::InElastic: return 1.0f - OutElastic(1.0f - t, amplitude, period);
        case Ease::OutElastic: return OutElastic(t, amplitude, period);
        case Ease::InOutElastic: {
            const float a = amplitude;
            // The fallback is chosen here, ahead of the 0.3 inside OutElastic, so the in-out form
            // gets a longer wave.
            const float p = period > 0.0f ? period : 0.45f;
            if (t < 0.5f) return 0.5f * (1.0f - OutElastic(1.0f - 2.0f * t, a, p));
            return 0.5f * OutElastic(2.0f * t - 1.0f, a, p) + 0.5f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached just for a value outside the enumerators, which then eases linearly.
    return t;
}

const char* EaseName(Ease ease) {
    static const char* names[] = {
        "Linear",    "InSine",    "OutSine",      "InOutSine",  "InQuad",     "OutQuad",
        "InOutQuad", "InCubic",   "OutCubic",     "InOutCubic", "InQuart",    "OutQuart",
        "InOutQuart", "InExpo",   "OutExpo",      "InOutExpo",  "InBack",     "OutBack",
        "InOutBack", "InElastic", "OutElastic",   "InOutElastic", "InBounce", "OutBounce",
        "InOutBounce"};
    // Indexed by the enumerator, so the table must keep the order of Ease, and ease must be a
    // valid enumerator.
    return names[static_cast<int>(ease)];
}

}  // namespace engine
