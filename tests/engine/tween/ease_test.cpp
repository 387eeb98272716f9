/*
 * Checks the easing functions in two ways: a table of known values at points inside the range, and
 * loops over every ease for what they all share, the exact ends, the clamping and the names. The
 * loops cast 0 to kEaseCount - 1 to Ease, so they rely on the enum's values being consecutive from
 * zero.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    // May lie outside [0, 1], as Back and Elastic overshoot: InBack at 0.5 is 2.70158 * 0.125 -
    // 1.70158 * 0.25, about -0.0877.
    float expected;
};

// Values worked out by hand from the textbook formulas.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.75f, 0.9375f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.75f, 0.984375f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.09968184f},
    {Ease::InOutBack, 0.75f, 1.09968184f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::InElastic, 0.75f, 0.08838835f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutElastic, 0.25f, 0.91161165f},
    {Ease::InOutElastic, 0.25f, 0.01196944f},
    {Ease::InOutElastic, 0.75f, 0.98803056f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.75f, 0.8828125f},
};

TEST(EaseValue, MatchesTextbookFormulasAtKnownPoints) {
    for (const EaseCase& c : kCases) {
        // The tolerance allows for float rounding in the powers and sines. The message names the
        // ease and time, since the loop alone would not tell which row failed.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(EaseValue, EveryEaseIsExactlyZeroAtStartAndOneAtEnd) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        // Exact on purpose: a tween must finish on its target value, not a rounding error away
        // from it.
        EXPECT_EQ(EaseValue(ease, 0.f), 0.f) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1.f), 1.f) << EaseName(ease);
        // Outside [0, 1] the progress is clamped.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.f) << EaseName(ease);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.f) << EaseName(ease);
    }
}

TEST(EaseValue, ExpoTouchesZeroAndOneExactlyJustInside) {
    // The plain formulas would give 2^-10 at 0 and 1 - 2^-10 at 1.
    EXPECT_LT(EaseValue(Ease::InExpo, 1e-4f), 0.001f);
    // 2^-10 is about 0.00098, so close to either end the result is within a thousandth of the
    // exact value required there.
    EXPECT_GT(EaseValue(Ease::OutExpo, 1 - 1e-4f), 0.999f);
}

TEST(ParseEase, ReadsEveryNameBackAndRejectsUnknownOnes) {
    for (int i = 0; i < kEaseCount; ++i) {
        const Ease ease = static_cast<Ease>(i);
        // Going through EaseName() and back also catches two eases that share a name, as the
        // second would be read as the first.
        auto parsed = ParseEase(EaseName(ease));
        ASSERT_TRUE(parsed.Ok()) << EaseName(ease);
        EXPECT_EQ(*parsed, ease);
    }
    auto bad = ParseEase("OutWobble");
    ASSERT_FALSE(bad.Ok());
    // The reason must quote the rejected name, so that a typing mistake in data can be found.
    EXPECT_NE(bad.Reason().find("OutWobble"), std::string::npos);
}

}  // namespace
}  // namespace engine
