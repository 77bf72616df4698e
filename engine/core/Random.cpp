#include "engine/core/Random.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// xoshiro256**: 256 bits of state, filled from a seed through splitmix64.
struct Stream {
    uint64_t s[4] = {};

    Stream() {
        const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
        Reseed(static_cast<uint64_t>(now) ^ Rotl(static_cast<uint64_t>(wall), 32));
    }

    void Reseed(uint64_t seed) {
        uint64_t sm = seed;
        for (uint64_t& word : s) word = SplitMix64(sm);
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;  // the one state that never moves
    }

    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Stream& TheStream() {
    static Stream stream;
    return stream;
}

// Uniform in [0, n) without modulo bias; n > 0.
uint64_t Below(uint64_t n) {
    const uint64_t threshold = (0 - n) % n;  // 2^64 mod n
    for (;;) {
        const uint64_t r = TheStream().Next();
        if (r >= threshold) return r % n;
    }
}

}  // namespace

void Random::Seed(uint64_t seed) { TheStream().Reseed(seed); }

uint64_t Random::NextBits() { return TheStream().Next(); }

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 lets both
    // 0 and 1 come out.
    constexpr double kTop = 16777215.0;
    const double n = static_cast<double>(NextBits() >> 40);
    return static_cast<float>(n / kTop);
}

float Random::Range(float min, float max) {
    const float lo = min < max ? min : max;
    const float hi = min < max ? max : min;
    const float v = std::lerp(min, max, Value());
    return v < lo ? lo : (v > hi ? hi : v);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
    }
    // Reversed: count down from min, never reaching max.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
    return static_cast<int>(static_cast<int64_t>(min) - static_cast<int64_t>(Below(span)));
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 Random::OnUnitSphere() {
    // Points inside the ball pushed out to its surface are uniform on it; the
    // ones too near the centre to have a reliable direction are drawn again.
    for (;;) {
        const Vec3 p = InsideUnitSphere();
        const float sq = glm::dot(p, p);
        if (sq > 1e-4f) return p / std::sqrt(sq);
    }
}

}  // namespace engine
