/*
 * Checks the ready-made tweens for rotation, alpha, plain values and delayed calls by comparing
 * the values they write at known fractions of their duration. The moving ones use a linear ease
 * and last 1 second, so a half second step shows the exact middle and the expected numbers follow
 * by hand.
 */
#include "engine/tween/tween_shortcuts.h"

#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.h"

namespace engine {
namespace {

using testing::TweenFixture;

class RotateTween : public TweenFixture {
protected:
    // Turns angles_ towards end over 1 second and records every written value in seen_. Set
    // angles_ first, since the start is read through the getter.
    Tween RotateTo(Vec3 end, RotateMode mode) {
        return Tweens::Rotate([this] { return angles_; },
                              [this](Vec3 a) {
                                  angles_ = a;
                                  seen_.push_back(a);
                              },
                              end, 1, mode)
            .SetEase(Ease::Linear);
    }
    Vec3 angles_;
    std::vector<Vec3> seen_;
};

TEST_F(RotateTween, ShortestPathTurnsEachAngleTheShorterWay) {
    struct Case {
        float from, to, halfway;
    };
    // 350 -> 10 goes +20 through 360; 10 -> 350 goes -20 through 0;
    // 0 -> 270 goes -90; 720 -> 45 goes +45.
    const Case cases[] = {{350, 10, 360}, {10, 350, 0}, {0, 270, -45}, {720, 45, 742.5f}};
    for (const Case& c : cases) {
        Manager().Reset();
        angles_ = {c.from, c.from, c.from};
        RotateTo({c.to, c.to, c.to}, RotateMode::ShortestPath);
        Step(0.5f);
        EXPECT_FLOAT_EQ(angles_.x, c.halfway) << c.from << " -> " << c.to;
        EXPECT_FLOAT_EQ(angles_.z, c.halfway) << c.from << " -> " << c.to;
        Step(0.5f);
        // Turning by +45 from 720 arrives at 765, and 0 to 270 the short way arrives at -90. The
        // final write replaces such equivalents with the requested angle, so code that reads it
        // back sees 45 or 270.
        EXPECT_EQ(angles_, (Vec3{c.to, c.to, c.to})) << "the last step writes the end value as given";
    }
}

TEST_F(RotateTween, Beyond360MakesEveryWholeTurn) {
    angles_ = {0, 0, 0};
    // 4410 is twelve full turns plus 90 degrees. A shortest path would cover only the 90, while
    // here each quarter second adds 1102.5.
    RotateTo({0, 0, 4410}, RotateMode::Beyond360);
    Step(0.25f, 4);
    ASSERT_EQ(seen_.size(), 4u);
    EXPECT_FLOAT_EQ(seen_[0].z, 1102.5f);
    EXPECT_FLOAT_EQ(seen_[1].z, 2205.f);
    EXPECT_FLOAT_EQ(seen_[2].z, 3307.5f);
    EXPECT_EQ(seen_[3].z, 4410.f);
    EXPECT_EQ(seen_[3].x, 0.f);
}

TEST_F(RotateTween, Beyond360StartsFromTheCurrentAnglesWrappedInto0To360) {
    // A wheel left at 4350 (= 30) and one at -90 (= 270) spin to slot 2.
    angles_ = {-90, 0, 4350};
    RotateTo({0, 0, 4320 + 30 * 2}, RotateMode::Beyond360);
    Step(0.5f);
    // 4350 is twelve turns plus 30, so the spin starts at 30 and covers 4350 degrees, reaching
    // 2205 halfway. The x angle starts at 270 instead of -90 and passes 135 on its way to 0.
    EXPECT_FLOAT_EQ(angles_.z, 30 + (4380 - 30) * 0.5f);
    EXPECT_FLOAT_EQ(angles_.x, 270 * 0.5f);
    Step(0.5f);
    EXPECT_EQ(angles_.z, 4380.f);
}

class ShortcutTweens : public TweenFixture {};

TEST_F(ShortcutTweens, FadeMovesOnlyTheAlpha) {
    Color c{0.2f, 0.4f, 0.6f, 1};
    Tweens::Fade([&] { return c; }, [&](Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(c.r, 0.2f);
    EXPECT_EQ(c.b, 0.6f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // Works because each step reads the current colour and replaces only its alpha. Writing back a
    // colour stored at the start would undo this change.
    c.r = 0.9f;  // changed elsewhere meanwhile: kept
    Step(0.5f);
    EXPECT_EQ(c, (Color{0.9f, 0.4f, 0.6f, 0}));
}

TEST_F(ShortcutTweens, ValueReportsEachStepFromTheGivenStart) {
    std::vector<float> seen;
    Tweens::Value(10, 20, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Step(0.5f, 2);
    // Two frames give two reports: creating the tween does not report the start value 10.
    EXPECT_EQ(seen, (std::vector<float>{15, 20}));
}

TEST_F(ShortcutTweens, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    Step(0.25f);
    EXPECT_EQ(calls, 0);
    Step(0.25f);
    EXPECT_EQ(calls, 1);
    // Another full second shows that the call does not repeat and that its tween has left the
    // manager.
    Step(0.25f, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
