/*
 * Stores keys in ascending time and finds the value between two of them by binary search. AddKey
 * and SetKeys both keep that order, and Evaluate relies on it. Outside the keys the end values
 * hold; between them the interpolation setting picks the formula.
 */
#include "engine/media/Curve.h"

#include <algorithm>

namespace engine {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    SetKeys(std::span<const CurveKey>(keys.begin(), keys.size()));
}

Curve Curve::Constant(float value) { return Curve{{0.0f, value}}; }

Curve Curve::Line(float time0, float value0, float time1, float value1) {
    return Curve{{time0, value0}, {time1, value1}};
}

float Curve::Evaluate(float time) const {
    if (keyList.empty()) return 0.0f;
    if (time <= keyList.front().time) return keyList.front().value;
    if (time >= keyList.back().time) return keyList.back().value;
    // First key after `time`; there is one before it too.
    auto next = std::upper_bound(keyList.begin(), keyList.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    const size_t i = static_cast<size_t>(next - keyList.begin());
    const CurveKey& a = keyList[i - 1];
    const CurveKey& b = keyList[i];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    // The position between the keys, 0..1: with keys (1,10) and (3,20), time 1.5 gives 0.25, so
    // Linear returns 12.5.
    const float u = (time - a.time) / span;
    switch (interpolation) {
        case CurveInterpolation::Step:
            return a.value;
        case CurveInterpolation::Linear:
            return a.value + (b.value - a.value) * u;
        case CurveInterpolation::Smooth:
            break;
    }
    // Cubic Hermite with Catmull-Rom slopes, flat at the first and last key.
    auto slope = [&](size_t k) {
        if (k == 0 || k + 1 >= keyList.size()) return 0.0f;
        const CurveKey& p = keyList[k - 1];
        const CurveKey& n = keyList[k + 1];
        const float dt = n.time - p.time;
        // The slope between the two neighbours: keys (0,0), (1,2) and (3,6) give the middle one 6
        // / 3 = 2.
        return dt > 0.0f ? (n.value - p.value) / dt : 0.0f;
    };
    // Slopes are per unit of time but the cubic runs over u, so they are scaled by the span.
    const float m0 = slope(i - 1) * span;
    const float m1 = slope(i) * span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

void Curve::AddKey(float time, float value) {
    auto it = std::lower_bound(keyList.begin(), keyList.end(), time,
                               [](const CurveKey& k, float t) { return k.time < t; });
    // Only an exactly equal time replaces a key; otherwise the new one goes before the first later
    // key.
    if (it != keyList.end() && it->time == time) {
        it->value = value;
        return;
    }
    keyList.insert(it, CurveKey{time, value});
}

void Curve::SetKeys(std::span<const CurveKey> keys) {
    // The span must not point into this curve's own keys, as assign overwrites them.
    keyList.assign(keys.begin(), keys.end());
    // Checking first spares sorted input the sort and the buffer it may allocate. The stable sort
    // keeps keys of equal time in the order given.
    if (!std::is_sorted(keyList.begin(), keyList.end(),
                        [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; })) {
        std::stable_sort(keyList.begin(), keyList.end(),
                         [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    }
}

}  // namespace engine
