/*
 * Turns progress between 0 and 1 into an eased fraction, and converts eases to and from their
 * names. EaseValue settles the ends itself and passes just the values strictly between them to the
 * formulas, which work in double before the result is narrowed to float. The name table is indexed
 * by the numeric value of the ease, so its order has to match the enum's.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Sets how far the Back eases overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElastic = 2 * kPi / 3;
constexpr double kElasticInOut = 2 * kPi / 4.5;

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. For t = 0.5 the second applies: t becomes about -0.045 and the result is
// 0.765625.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The Out power forms are the In forms mirrored, 1 - In(1 - t), and the InOut ones join a
// half-size copy of each at t = 0.5. InOutCubic gives 0.0625 at 0.25 and 0.9375 at 0.75.
double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3);
        case Ease::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4);
        case Ease::InOutQuart: return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
        case Ease::InQuint: return std::pow(t, 5);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5);
        case Ease::InOutQuint: return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
        // The power alone gives about 0.001 at t = 0, not 0, so the exponential eases return their
        // exact ends separately.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                           : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
        case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * std::pow(t - 1, 3) + kBack * std::pow(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5 ? (std::pow(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                           : (std::pow(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            return -std::pow(2, 10 * t - 10) * std::sin((t * 10 - 10.75) * kElastic);
        // A sine under a decaying power of two, swinging around the final value: at t = 0.1 it is
        // 0.5 * 0.5 + 1 = 1.25. Users of the result must accept values outside [0, 1].
        case Ease::OutElastic:
            return std::pow(2, -10 * t) * std::sin((t * 10 - 0.75) * kElastic) + 1;
        case Ease::InOutElastic:
            return t < 0.5 ? -(std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2
                           : (std::pow(2, -20 * t + 10) * std::sin((20 * t - 11.125) * kElasticInOut)) / 2 + 1;
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half stretches its part of t back to [0, 1] for OutBounce; t = 0.25 gives (1 -
            // 0.765625) / 2, about 0.117.
            return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached by a value that matches no case, which then behaves as Linear.
    return t;
}

// A list shorter than kEaseCount still compiles and leaves empty names at the end; a longer one
// does not compile.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

// NaN fails the first test and gives 0. Results in between are not clamped, so overshoot gets
// through.
float EaseValue(Ease ease, float t) {
    // The ends are pinned so rounding in the formulas never shows at rest.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    return static_cast<float>(Evaluate(ease, t));
}

std::string_view EaseName(Ease ease) {
    int index = static_cast<int>(ease);
    return index >= 0 && index < kEaseCount ? kNames[index] : "Unknown";
}

// The match is exact, including case. The "Unknown" that EaseName falls back on is not in the
// table, so it fails to parse.
Result<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i) {
        if (kNames[i] == name) return static_cast<Ease>(i);
    }
    return Fail("unknown ease '" + std::string(name) + "'");
}

}  // namespace engine
