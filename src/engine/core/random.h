#pragma once
// The engine's seedable random source (one per world; tests seed it).

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // [min, max) for ints, like the platform's integer range.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max] for floats.
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1]
    // A uniform point inside the unit disc.
    static void InsideUnitCircle(float& x, float& y);
    static std::mt19937_64& Engine();
};

}  // namespace engine
