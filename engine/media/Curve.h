#pragma once
// A value that changes over time: keys of (time, value) kept in time order,
// joined by straight lines, smooth curves or steps, with the end values held
// beyond both ends. The line renderer's width along a string and the
// animator's clips are curves.
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

enum class CurveInterpolation { Linear, Smooth, Step };

class Curve {
public:
    CurveInterpolation interpolation = CurveInterpolation::Linear;

    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);
    static Curve Constant(float value);
    static Curve Line(float time0, float value0, float time1, float value1);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<CurveKey>& keys() const { return keyList; }
    int keyCount() const { return static_cast<int>(keyList.size()); }
    // Inserts in time order; a key at an existing time replaces it.
    void AddKey(float time, float value);
    // Replaces every key (sorted by time here). Reuses the storage, so
    // setting the same number of keys each frame allocates nothing.
    void SetKeys(std::span<const CurveKey> keys);
    void Clear() { keyList.clear(); }
    float startTime() const { return keyList.empty() ? 0.0f : keyList.front().time; }
    float endTime() const { return keyList.empty() ? 0.0f : keyList.back().time; }

private:
    std::vector<CurveKey> keyList;  // ascending time
};

}  // namespace engine
