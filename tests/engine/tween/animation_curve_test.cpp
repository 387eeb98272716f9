/*
 * Checks a curve that runs as a cubic between the two keys around a time, shaped by the left key's
 * out tangent and the right key's in tangent. Keys are written {time, value, in tangent, out
 * tangent}. Before the first key and after the last, the end values hold. Edits keep the keys in
 * time order and answer with the key's index or -1, while FromKeys() checks a whole set and
 * returns either a curve or a reason, which it also logs.
 */
#include "engine/tween/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(AnimationCurve, HitsEveryKeyExactly) {
    AnimationCurve curve({{0, 0, 0, 3}, {1, 2, -1, 4}, {3, -1, 0.5f, 0}});
    // Compared exactly, not nearly: at a key's own time no rounding from the cubic may show.
    EXPECT_EQ(curve.Evaluate(0), 0.f);
    EXPECT_EQ(curve.Evaluate(1), 2.f);
    EXPECT_EQ(curve.Evaluate(3), -1.f);
}

TEST(AnimationCurve, InterpolatesCubicHermiteWithTangentsPerSecond) {
    // Span 2, s = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125, and the
    // tangents are scaled by the span: 0.125*2*2 + 0.5*1 + -0.125*2*-1.
    AnimationCurve curve({{0, 0, 0, 2}, {2, 1, -1, 0}});
    // The three terms come to 0.5 + 0.5 + 0.25; without scaling by the span the tangents would add
    // only half as much.
    EXPECT_NEAR(curve.Evaluate(1), 1.25f, 1e-6f);
    // Flat tangents: smoothstep, 3s^2 - 2s^3 at s = 0.25.
    AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(flat.Evaluate(0.25f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.Evaluate(0.5f), 0.5f, 1e-6f);
}

TEST(AnimationCurve, PicksTheSegmentAroundTheTime) {
    AnimationCurve steps = AnimationCurve({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 10, 0, 0}, {3, 40, 0, 0}});
    // Both ends of this segment are 10 with flat tangents, so a neighbouring segment picked by
    // mistake would give another value.
    EXPECT_NEAR(steps.Evaluate(1.5f), 10.f, 1e-6f);
    EXPECT_NEAR(steps.Evaluate(2.5f), 25.f, 1e-5f);
}

TEST(AnimationCurve, HoldsTheEndValuesOutsideTheKeys) {
    AnimationCurve curve = AnimationCurve::Linear(0.2f, 5, 0.8f, 9);
    EXPECT_EQ(curve.Evaluate(-3), 5.f);
    EXPECT_EQ(curve.Evaluate(0.1f), 5.f);
    EXPECT_EQ(curve.Evaluate(0.9f), 9.f);
    EXPECT_EQ(curve.Evaluate(100), 9.f);
    // NaN compares false with everything, so it needs a defined answer: the first key's value.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 5.f);
}

TEST(AnimationCurve, HelpersBuildLineSmoothStepAndConstant) {
    AnimationCurve line = AnimationCurve::Linear(0, 10, 2, 20);
    // The slope is 10 over 2 seconds, so half a second adds 2.5 to the starting 10.
    EXPECT_NEAR(line.Evaluate(0.5f), 12.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(1.5f), 17.5f, 1e-5f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 4);
    EXPECT_EQ(ease[0].outTangent, 0.f);
    EXPECT_EQ(ease[1].inTangent, 0.f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 4 * 0.15625f, 1e-5f);
    AnimationCurve constant = AnimationCurve::Constant(0, 1, 7);
    for (float t : {-1.f, 0.f, 0.3f, 1.f, 2.f}) EXPECT_EQ(constant.Evaluate(t), 7.f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurvesAreFlat) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.f);
    // The tangents of 1 must have no effect, as there is no second key to run towards.
    AnimationCurve one({{0.5f, 3, 1, 1}});
    EXPECT_EQ(one.Evaluate(0), 3.f);
    EXPECT_EQ(one.Evaluate(1), 3.f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // Fed into the cubic, an infinite tangent would give infinity or NaN; it marks a step instead,
    // and the jump to 5 comes exactly at the next key.
    AnimationCurve stepped({{0, 1, 0, inf}, {1, 5, 0, 0}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.f);
    EXPECT_EQ(stepped.Evaluate(1), 5.f);
}

TEST(AnimationCurve, KeepsKeysSortedAndRefusesTwoAtOneTime) {
    AnimationCurve curve({{1, 10, 0, 0}, {0, 0, 0, 0}});
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve[0].time, 0.f);
    // The index is the place after sorting: 0.5 falls between 0 and 1.
    EXPECT_EQ(curve.AddKey(0.5f, 3), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 4), -1);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.f);
    // The times 0, 0.5, 1 become 0, 1, 2, so the moved key goes from index 1 to 2.
    EXPECT_EQ(curve.MoveKey(1, {2, 8, 0, 0}), 2);
    EXPECT_EQ(curve.Evaluate(2), 8.f);
    // Time 1 now belongs to the key at index 1, so the move is refused.
    EXPECT_EQ(curve.MoveKey(0, {1, 0, 0, 0}), -1);
    EXPECT_TRUE(curve.RemoveKey(0));
    EXPECT_FALSE(curve.RemoveKey(5));
    EXPECT_EQ(curve.Length(), 2);
}

TEST(AnimationCurve, FromKeysRejectsBrokenDataWithAReason) {
    std::vector<LogEntry> lines;
    int sink = Log::AddSink([&](const LogEntry& e) { lines.push_back(e); });
    const float nan = std::numeric_limits<float>::quiet_NaN();

    auto notANumber = AnimationCurve::FromKeys({{0, 0, 0, 0}, {1, nan, 0, 0}});
    auto sameTime = AnimationCurve::FromKeys({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {0.5f, 2, 0, 0}});
    auto good = AnimationCurve::FromKeys({{1, 1, 0, 0}, {0, 0, 0, 0}});
    // Removed before the assertions, since a failed one returns early and would leave a sink that
    // refers to the local vector.
    Log::RemoveSink(sink);

    ASSERT_FALSE(notANumber.Ok());
    EXPECT_NE(notANumber.Reason().find("key 1"), std::string::npos) << notANumber.Reason();
    ASSERT_FALSE(sameTime.Ok());
    EXPECT_NE(sameTime.Reason().find("1 and 2"), std::string::npos) << sameTime.Reason();
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(good->Evaluate(1), 1.f);
    // One line for each refused set; the good one, though given out of order, logs nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_NE(lines[0].text.find("animation curve"), std::string::npos);
}

}  // namespace
}  // namespace engine
