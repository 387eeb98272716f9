/*
 * Draws from one global 64-bit Mersenne Twister, so every draw advances the sequence the other
 * methods continue from.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {
std::mt19937_64 g_engine{20261230};
}

void Random::Seed(uint64_t seed) { g_engine.seed(seed); }
std::mt19937_64& Random::Engine() { return g_engine; }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(g_engine);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53 - 1, so the largest
    // draw gives exactly 1.
    return static_cast<float>(static_cast<double>(g_engine() >> 11) * (1.0 / 9007199254740991.0));
}

void Random::InsideUnitCircle(float& x, float& y) {
    float angle = Value() * 6.2831853f;
    // Area grows with the square of the radius; without the root, points would crowd at the
    // centre.
    float radius = std::sqrt(Value());
    x = radius * std::cos(angle);
    y = radius * std::sin(angle);
}

}  // namespace engine
