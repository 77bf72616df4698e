#pragma once
// The one seedable random stream of the game. Floats are uniform with both
// bounds inclusive (reversed bounds are fine: the result lies between them);
// integers exclude the upper bound (an empty range gives the lower bound; a
// reversed range gives a value in (max, min]).
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static float Range(float min, float max);
    static int Range(int min, int max);
    static float Value();                    // [0, 1], both inclusive
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
    static uint64_t NextBits();              // raw 64 random bits
};

}  // namespace engine
