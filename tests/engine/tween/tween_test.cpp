/*
 * Covers a single tween from creation to its end: start and end values, easing, delay, loops, the
 * control calls and what a handle does once its tween is gone. A tween reads its start through a
 * getter when it begins, writes each frame through a setter, and fires its callbacks around those
 * writes. Nothing moves without Step or a direct Update call. Frame lengths are mostly halves and
 * quarters, which floats hold exactly, so many results can be compared for equality.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using testing::TweenFixture;

class Widget : public Object {};

class TweenBasics : public TweenFixture {};

TEST_F(TweenBasics, FourQuarterFramesLandExactlyOnTheEndAndCompleteOnce) {
    value_ = 0.1f;
    int completes = 0;
    Tween t = FloatTo(0.7f, 1).OnComplete([&] { ++completes; });
    Step(0.25f, 3);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completes, 0);
    Step(0.25f);
    EXPECT_EQ(value_, 0.7f);  // exactly, not 0.1 + 0.6
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    // Another second of frames after the end: the tween must neither complete again nor write,
    // which leaves the write count at four.
    Step(0.25f, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(writes_, 4);
}

TEST_F(TweenBasics, ElapsedIncludesTheFrameThatAdvancedIt) {
    Tween t = FloatTo(1, 1).SetLoops(3);
    EXPECT_EQ(t.Elapsed(), 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    Step(0.25f, 5);
    // Six frames make 1.5 seconds, one finished loop and half of the next. Elapsed() is measured
    // within the current loop, and Elapsed(true) runs across loops.
    EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(true), 1.5f);
    EXPECT_EQ(t.Duration(), 1.f);
    EXPECT_EQ(t.Duration(true), 3.f);
    EXPECT_EQ(t.CompletedLoops(), 1);
    EXPECT_EQ(FloatTo(1, 2).SetLoops(-1).Duration(true), std::numeric_limits<float>::infinity());
}

TEST_F(TweenBasics, UsesTheDefaultEaseUnlessOneIsSet) {
    float a = 0, b = 0;
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.f, 1);
    // Set before the first tween has had a frame, yet that one keeps OutQuad, because the default
    // is taken when a tween is created. Halfway this gives 1 - 0.5 * 0.5 = 0.75 against 0.5 * 0.5
    // = 0.25.
    Manager().SetDefaultEase(Ease::InQuad);
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.f, 1);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);  // OutQuad
    EXPECT_FLOAT_EQ(b, 0.25f);  // InQuad
    Manager().Reset();
    EXPECT_EQ(Manager().DefaultEase(), Ease::OutQuad);
}

TEST_F(TweenBasics, CustomCurveEasesTheProgress) {
    FloatTo(4, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Step(0.25f);
    // At a quarter of the time the curve gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, scaled here by
    // the end value 4.
    EXPECT_NEAR(value_, 4 * 0.15625f, 1e-5f);
}

TEST_F(TweenBasics, ReadsTheStartWhenTheDelayEnds) {
    int starts = 0;
    FloatTo(10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25f);
    EXPECT_EQ(writes_, 0);
    value_ = 4;  // moved by something else during the delay
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(value_, 4.f);
    Step(0.5f);
    // Halfway from 4 to 10. A start read at creation would be 0 and would show 5 here.
    EXPECT_FLOAT_EQ(value_, 7.f);
    Step(0.5f);
    EXPECT_EQ(value_, 10.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenBasics, RestartLoopsRunFromTheSameStartAndCountEachStep) {
    int steps = 0, completes = 0;
    Tween t = FloatTo(1, 1).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    Step(0.5f, 3);
    EXPECT_FLOAT_EQ(value_, 0.5f);  // halfway through the second loop
    EXPECT_EQ(steps, 1);
    // Three loops report three steps, so the last loop fires OnStepComplete as well as OnComplete.
    Step(0.5f, 3);
    EXPECT_EQ(value_, 1.f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenBasics, YoyoGoesThereAndBackEndingAtTheStart) {
    value_ = 2;
    std::vector<float> seen;
    FloatTo(6, 1).SetLoops(2, LoopType::Yoyo).OnUpdate([&] { seen.push_back(value_); });
    // Four frames go out, one unit each, and four come back. With an even number of yoyo loops the
    // final value is the start, not the end that was passed in.
    Step(0.25f, 8);
    const std::vector<float> expected{3, 4, 5, 6, 5, 4, 3, 2};
    EXPECT_EQ(seen, expected);
}

TEST_F(TweenBasics, EndlessLoopsKeepRunning) {
    int steps = 0;
    Tween t = FloatTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // Ten seconds at half a second a loop make twenty loops.
    Step(0.25f, 40);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.CompletedLoops(), 20);
    // Complete ends an endless tween with the loop it is in: loop 21, a
    // yoyo return, so at the start value.
    Step(0.25f, 3);
    // The three extra frames finish one forward loop and half of the return after it. Completing
    // that return lands on 0 and adds the last step report, 20 + 1 + 1 = 22.
    EXPECT_FLOAT_EQ(value_, 0.5f);
    t.Complete();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value_, 0.f);
    EXPECT_EQ(steps, 22);
}

TEST_F(TweenBasics, BigFrameCrossesSeveralLoopsAtOnce) {
    int steps = 0;
    FloatTo(1, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
    // Passes the loop ends at 0.1, 0.2 and 0.3 in one frame, and each is reported. The 10 second
    // frame after it may add only the two loops that are left.
    Step(0.35f);
    EXPECT_EQ(steps, 3);
    Step(10);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(value_, 1.f);
}

TEST_F(TweenBasics, ValueShapesInterpolateAndLandExactly) {
    int i = 0;
    Vec2 v2{0, 10};
    Vec3 v3{1, 1, 1};
    Color c{0, 0, 0, 1};
    std::vector<int> ints;
    Tweens::To([&] { return i; }, [&](int v) { i = v, ints.push_back(v); }, 10, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vec2 v) { v2 = v; }, Vec2{4, -10}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vec3 v) { v3 = v; }, Vec3{3, 5, -1}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0.5f, 0.2f, 0}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(v2, (Vec2{2, 0}));
    EXPECT_EQ(v3, (Vec3{2, 3, 0}));
    EXPECT_NEAR(c.r, 0.5f, 1e-6f);
    EXPECT_NEAR(c.g, 0.25f, 1e-6f);
    EXPECT_NEAR(c.a, 0.5f, 1e-6f);
    // Two quarter steps instead of one half, so that the int tween passes 7.5 and its rounding
    // shows.
    Step(0.25f, 2);
    EXPECT_EQ(ints, (std::vector<int>{5, 8, 10}));  // 7.5 rounds up
    EXPECT_EQ(v2, (Vec2{4, -10}));
    EXPECT_EQ(v3, (Vec3{3, 5, -1}));
    EXPECT_EQ(c, (Color{1, 0.5f, 0.2f, 0}));
}

TEST_F(TweenBasics, FromShowsTheGivenValueAtOnceAndEndsAtTheCurrentOne) {
    value_ = 5;
    // The current 5 becomes the end and the given 1 the start, which is written right away, before
    // a frame has run. Halfway is 1 + 4 * 0.5 = 3.
    Tweens::From([&] { return value_; }, [&](float v) { value_ = v; }, 1.f, 1).SetEase(Ease::Linear);
    EXPECT_EQ(value_, 1.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 3.f);
    Step(0.5f);
    EXPECT_EQ(value_, 5.f);
}

TEST_F(TweenBasics, PauseHoldsAndPlayResumes) {
    Tween t = FloatTo(1, 1);
    Step(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    // A full second passes while paused, enough to finish the tween if that time were counted.
    Step(0.25f, 4);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
}

TEST_F(TweenBasics, RestartShowsTheStartAndPlaysAgainWithoutASecondStart) {
    int starts = 0;
    Tween t = FloatTo(1, 1).OnStart([&] { ++starts; });
    Step(0.5f);
    t.Pause();
    // Called on a paused tween, so it must also set it playing again. It writes the start value at
    // once, without waiting for a frame.
    t.Restart();
    EXPECT_EQ(value_, 0.f);
    EXPECT_EQ(t.Elapsed(), 0.f);
    EXPECT_TRUE(t.IsPlaying());
    Step(0.25f);
    EXPECT_FLOAT_EQ(value_, 0.25f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenBasics, CompleteJumpsToTheEndEvenDuringTheDelay) {
    int starts = 0, completes = 0, kills = 0;
    value_ = 3;
    Tween t = FloatTo(8, 1)
                  .SetDelay(2)
                  .OnStart([&] { ++starts; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    Step(0.5f);
    // Only 0.5 of the 2 second delay has passed. The tween still goes through its start, so
    // OnStart fires once before the end value, completion and kill.
    t.Complete();
    EXPECT_EQ(value_, 8.f);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenBasics, KillFiresCompletionOnlyWhenAskedTo) {
    struct Case {
        bool complete;
        float value;
        int completes;
    };
    for (Case c : {Case{false, 0.25f, 0}, Case{true, 1.f, 1}}) {
        value_ = 0;
        int completes = 0, kills = 0;
        Tween t = FloatTo(1, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Step(0.25f);
        t.Kill(c.complete);
        // The extra frame proves that a killed tween no longer moves: it stays at 0.25, or at the
        // end value if completion was asked for.
        Step(0.25f);
        EXPECT_FLOAT_EQ(value_, c.value) << "complete=" << c.complete;
        EXPECT_EQ(completes, c.completes) << "complete=" << c.complete;
        EXPECT_EQ(kills, 1) << "complete=" << c.complete;
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenBasics, DestroyedTargetStopsTheTweenSilently) {
    auto widget = std::make_unique<Widget>();
    int callbacks = 0;
    Tween t = FloatTo(1, 1)
                  .SetTarget(widget.get())
                  .OnUpdate([&] { ++callbacks; })
                  .OnComplete([&] { ++callbacks; })
                  .OnKill([&] { ++callbacks; });
    Step(0.25f);
    EXPECT_EQ(writes_, 1);
    widget.reset();
    // Created right after the first widget is gone, so the tween must recognise that this is a
    // different object even if it takes the same place.
    auto other = std::make_unique<Widget>();  // may reuse the slot
    Step(0.25f, 4);
    EXPECT_EQ(writes_, 1);
    // The single call is OnUpdate from the first frame. A lost target ends the tween without
    // OnComplete and without OnKill.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(TweenBasics, DeadHandleIsHarmlessAndNeverReachesANewTween) {
    Tween old = FloatTo(1, 0.25f);
    Step(0.25f);
    ASSERT_FALSE(old.IsActive());
    Step(0.25f);  // frees the slot
    float other = 0;
    Tween fresh = FloatTo(1, 1, &other);
    // The setters still chain on a dead handle but change nothing. Should one reach the new tween,
    // its ease, delay or completion callback would spoil the checks below.
    old.SetEase(Ease::InBack).SetDelay(3).SetLoops(4).OnComplete([] { FAIL(); });
    old.Pause();
    old.Restart();
    old.Complete();
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_EQ(old.Elapsed(), 0.f);
    EXPECT_EQ(old.Duration(), 0.f);
    EXPECT_TRUE(fresh.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
    // A default handle refers to no tween and must accept setters in the same way.
    EXPECT_FALSE(Tween().SetEase(Ease::Linear).IsActive());
}

TEST_F(TweenBasics, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0, unscaled = 0;
    FloatTo(1, 1, &scaled);
    FloatTo(1, 1, &unscaled).SetUpdate(true);
    // Time scale zero: the frame loop passes a zero scaled delta.
    Manager().Update(0, 0.25f);
    Manager().Update(0, 0.25f);
    EXPECT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    Manager().Update(0.5f, 0.25f);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    // SetUpdate(true) makes a tween follow the second argument of Update: three times 0.25 is
    // 0.75. The scaled tween moved only in the last call, by 0.5.
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
}

TEST_F(TweenBasics, BadSettingsWarnWithWhatToDo) {
    // The negative duration is taken as zero, and the loop count below -1 draws a warning of its
    // own.
    Tween t = FloatTo(1, -2).SetLoops(-5);
    EXPECT_TRUE(Logged(LogLevel::Warning, "pass a duration of zero seconds or more"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "pass -1 for endless loops"));
    EXPECT_EQ(t.Duration(), 0.f);
    Step(0.1f);
    EXPECT_EQ(value_, 1.f);  // zero duration: done in its first frame

    Tween late = FloatTo(1, 1);
    Step(0.1f);
    // One frame has already started this tween, so a delay no longer has a start to postpone.
    late.SetDelay(1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "set the delay before the tween starts"));

    // The setter is an empty std::function, so the result is an inactive handle and a warning
    // instead of a call into nothing on the first frame.
    Tween none = Tweens::To([] { return 0.f; }, std::function<void(float)>(), 1.f, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(Logged(LogLevel::Warning, "pass both a getter and a setter"));
}

}  // namespace
}  // namespace engine
