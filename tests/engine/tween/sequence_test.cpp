/*
 * Builds timelines from small linear float tweens, plays them frame by frame with Step, and
 * compares the floats and counters that their setters and callbacks write. The fixture resets the
 * manager around each test, so no tween carries over from one test to the next. Inside a test one
 * Step advances whatever the manager still drives, including sequences whose handle was not kept.
 * Setters and callbacks hold pointers or references to fixture fields and locals, which must
 * outlive the last frame that uses them.
 */
#include "engine/tween/sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using testing::TweenFixture;

// Adds nothing to Object; a test needs an instance whose lifetime it can end while a tween still
// names it as target.
class Widget : public Object {};

class TweenSequence : public TweenFixture {
protected:
    // Separate values let a test tell which step wrote. Two steps that share value_ instead are
    // the cases where the order of writes matters.
    float a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(TweenSequence, AppendRunsStepsOneAfterAnother) {
    Tween second = FloatTo(1, 1, &b_);
    Sequence seq = Tweens::NewSequence().Append(FloatTo(1, 1, &a_)).Append(second);
    EXPECT_EQ(seq.Duration(), 2.f);
    // Lands exactly on the border at 1 second: the first step has finished, and the second has not
    // yet advanced, so its value and its elapsed time are both still zero.
    Step(0.5f, 2);
    EXPECT_EQ(a_, 1.f);
    EXPECT_EQ(b_, 0.f);
    EXPECT_EQ(second.Elapsed(), 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(b_, 0.5f);
    Step(0.5f);
    EXPECT_EQ(b_, 1.f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenSequence, JoinStartsWithPreviousStep) {
    Sequence seq = Tweens::NewSequence()
                       .Append(FloatTo(1, 1, &a_))
                       .Append(FloatTo(1, 1, &b_))
                       .Join(FloatTo(1, 0.5f, &c_));
    // The joined step runs from 1 to 1.5, beside the second one at 1 to 2, so it adds nothing to
    // the length. At 1.25 seconds b is a quarter through and c, with half the duration, is
    // halfway.
    EXPECT_EQ(seq.Duration(), 2.f);
    Step(0.25f, 4);
    EXPECT_EQ(c_, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(b_, 0.25f);
    EXPECT_FLOAT_EQ(c_, 0.5f);
}

TEST_F(TweenSequence, InsertPrependAndIntervalsPlaceStepsInTime) {
    // Insert at 2 (to 3); Append after it at 3; PrependInterval shifts all.
    Sequence seq = Tweens::NewSequence()
                       .Insert(2, FloatTo(1, 1, &a_))
                       .Append(FloatTo(1, 0.5f, &b_))
                       .Prepend(FloatTo(1, 0.5f, &c_))
                       .PrependInterval(0.25f);
    // Before the interval, Prepend has moved a from 2..3 to 2.5..3.5 and b from 3..3.5 to 3.5..4.
    // The interval then adds 0.25 to all three, so b ends at 4.25.
    EXPECT_EQ(seq.Duration(), 4.25f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(c_, 0.5f);  // c runs 0.25..0.75
    Step(0.5f, 4);              // t = 2.5, a runs 2.75..3.75
    EXPECT_EQ(c_, 1.f);
    EXPECT_EQ(a_, 0.f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a_, 0.25f);
    Step(0.5f, 2);              // t = 4, b runs 3.75..4.25
    EXPECT_FLOAT_EQ(b_, 0.5f);
}

TEST_F(TweenSequence, InsertedCallbackRunsInTheFrameItsTimeIsFirstReached) {
    struct Case {
        float dt;
        int frame;  // 1-based frame that first reaches 0.5
    };
    // With 0.2 the clock reads 0.4 after two frames and 0.6 after three, so frame 3 is the first
    // at or past 0.5. The 3 second frame jumps over the whole timeline and must still call once.
    for (Case c : {Case{0.25f, 2}, Case{0.2f, 3}, Case{0.1f, 5}, Case{0.5f, 1}, Case{3.f, 1}}) {
        int calls = 0, frameCalled = 0;
        Tweens::NewSequence().AppendInterval(1).InsertCallback(0.5f, [&] { ++calls; });
        // Twelve frames of the smallest delta make 1.2 seconds, past the end of the one second
        // timeline. A repeated call would be counted, and the sequence is done with the captured
        // counter before that local goes away.
        for (int frame = 1; frame <= 12; ++frame) {
            Step(c.dt);
            if (calls && !frameCalled) frameCalled = frame;
        }
        EXPECT_EQ(frameCalled, c.frame) << "dt " << c.dt;
        EXPECT_EQ(calls, 1) << "dt " << c.dt;
    }
}

TEST_F(TweenSequence, CallbacksAtTheEdgesRunWithTheFirstAndLastFrame) {
    std::vector<int> order;
    Tweens::NewSequence()
        .AppendCallback([&] { order.push_back(0); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { order.push_back(1); })
        .OnComplete([&] { order.push_back(2); });
    Step(0.25f);
    EXPECT_EQ(order, (std::vector<int>{0}));
    // Reaches the end at 0.5. The callback placed there belongs to the timeline and runs before
    // OnComplete, which reports that the timeline is over.
    Step(0.25f);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenSequence, LaterStepOnTheSameValueStartsWhereTheEarlierEnded) {
    // The 5 second delta plays both steps in a single frame, so the result must not depend on a
    // frame falling between them.
    for (float dt : {0.5f, 5.f}) {
        value_ = 0;
        Tweens::NewSequence().Append(FloatTo(1, 1)).Append(FloatTo(3, 1));
        Step(dt);
        if (dt == 0.5f) {
            EXPECT_FLOAT_EQ(value_, 0.5f);
            Step(dt, 2);
            // At 1.5 seconds the second step is halfway from 1 to 3, which gives 2. Had it taken
            // its start when the sequence was built, it would run from 0 and show 1.5.
            EXPECT_FLOAT_EQ(value_, 2.f);
            Step(dt);
        }
        EXPECT_EQ(value_, 3.f) << "dt " << dt;
    }
}

TEST_F(TweenSequence, YoyoPlaysTheTimelineBackwardsIncludingCallbacks) {
    int calls = 0, steps = 0;
    Tweens::NewSequence()
        .Append(FloatTo(1, 1, &a_))
        .InsertCallback(0.5f, [&] { ++calls; })
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; });
    std::vector<float> seen;
    for (int i = 0; i < 8; ++i) {
        Step(0.25f);
        seen.push_back(a_);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0}));
    // The callback at 0.5 is crossed once on the way out and once on the way back, at 1.5 seconds
    // of play. OnStepComplete counts passes, one in each direction.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(steps, 2);
}

// Both steps write value_, so the order of writes inside a frame decides what is seen. Going
// backwards in forward order would let the rewind to 1 overwrite the 0.5 of the first step.
TEST_F(TweenSequence, BackwardsTheEarlierStepOnAValueWritesLast) {
    Tweens::NewSequence().Append(FloatTo(1, 1)).Append(FloatTo(3, 1)).SetLoops(2, LoopType::Yoyo);
    Step(2);
    EXPECT_EQ(value_, 3.f);
    // One frame back from 2 to 0.5: the second step rewinds to 1, then the
    // first one shows its halfway value.
    Step(1.5f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
    Step(0.5f);
    EXPECT_EQ(value_, 0.f);
}

TEST_F(TweenSequence, CallbacksCrossedInOneFrameRunInTimeOrder) {
    // The numbers give the expected order, not the order of insertion: 3 is added first but lies
    // latest. 1 and 2 share a time and keep the order in which they were added.
    std::vector<int> order;
    Tweens::NewSequence()
        .InsertCallback(0.5f, [&] { order.push_back(3); })
        .InsertCallback(0.25f, [&] { order.push_back(1); })
        .InsertCallback(0.25f, [&] { order.push_back(2); });
    Step(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TweenSequence, RestartLoopsRewindEveryStep) {
    int atZero = 0, midway = 0, steps = 0;
    Tweens::NewSequence()
        .Append(FloatTo(1, 0.5f, &a_))
        .Append(FloatTo(1, 0.5f, &b_))
        .InsertCallback(0, [&] { ++atZero; })
        .InsertCallback(0.6f, [&] { ++midway; })
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; });
    // Stops at 0.75, where the first step is finished and the second is halfway.
    Step(0.25f, 3);
    EXPECT_EQ(a_, 1.f);
    EXPECT_FLOAT_EQ(b_, 0.5f);
    Step(0.25f);  // second loop begins: both back at their starts
    EXPECT_EQ(a_, 0.f);
    EXPECT_EQ(b_, 0.f);
    EXPECT_EQ(atZero, 2);
    EXPECT_EQ(midway, 1);  // the jump back to the start crosses nothing
    EXPECT_EQ(steps, 1);
    // Ends at 2 seconds, the close of the last loop. No loop follows, so the end values stay,
    // whereas the same border after the first loop showed the starts.
    Step(0.25f, 4);
    EXPECT_EQ(a_, 1.f);
    EXPECT_EQ(b_, 1.f);
    EXPECT_EQ(midway, 2);
    EXPECT_EQ(steps, 2);
}

TEST_F(TweenSequence, DelayAndEaseApplyToTheWholeTimeline) {
    int calls = 0;
    Tweens::NewSequence()
        .Append(FloatTo(1, 1, &a_))
        .InsertCallback(0.25f, [&] { ++calls; })
        .SetDelay(0.5f)
        .SetEase(Ease::InQuad);
    Step(0.5f);
    EXPECT_EQ(a_, 0.f);
    // A quarter second after the delay, InQuad turns 0.25 into 0.0625. The callback sits at 0.25
    // of eased time, so it waits until the plain clock reads 0.5, where 0.5 squared is 0.25.
    Step(0.25f);
    EXPECT_FLOAT_EQ(a_, 0.0625f);
    EXPECT_EQ(calls, 0);
    Step(0.25f);  // eased timeline at 0.25
    EXPECT_FLOAT_EQ(a_, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenSequence, NestedSequencePlaysInsideItsParent) {
    int done = 0;
    Sequence inner = Tweens::NewSequence().Append(FloatTo(1, 0.5f, &a_)).Append(FloatTo(1, 0.5f, &b_));
    Sequence outer = Tweens::NewSequence().AppendInterval(0.5f).Append(inner).AppendCallback([&] { ++done; });
    // The interval takes 0.5 and the inner sequence 1, so a runs at 0.5..1 and b at 1..1.5 on the
    // outer clock. The closing callback shares the end at 1.5 with b.
    EXPECT_EQ(outer.Duration(), 1.5f);
    Step(0.25f, 3);
    EXPECT_FLOAT_EQ(a_, 0.5f);
    Step(0.25f, 2);
    EXPECT_EQ(a_, 1.f);
    EXPECT_FLOAT_EQ(b_, 0.5f);
    EXPECT_EQ(done, 0);
    Step(0.25f);
    EXPECT_EQ(b_, 1.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, NestedTweensAreControlledThroughTheirSequence) {
    Tween child = FloatTo(1, 1);
    Sequence seq = Tweens::NewSequence().Append(child);
    // Both calls are refused with a warning, and the child keeps its state. Its handle is still
    // good for queries, which follow the sequence, as the pause below shows.
    child.Kill();
    child.Pause();
    EXPECT_TRUE(Logged(LogLevel::Warning, "part of a sequence; call it on the sequence"));
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(child.IsPlaying());
    seq.Pause();
    EXPECT_FALSE(child.IsPlaying());
    seq.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value_, 0.5f);
}

TEST_F(TweenSequence, RefusesStepsThatCannotJoin) {
    Sequence started = Tweens::NewSequence().AppendInterval(5);
    Tween running = FloatTo(1, 1, &a_);
    Tween dead = FloatTo(1, 1, &c_);
    dead.Kill();
    // Must come after running is created and before endless is: one frame is enough to make
    // running too late to append, while endless has to be refused for its loop count alone.
    Step(0.25f);
    Tween endless = FloatTo(1, 1, &b_).SetLoops(-1);
    Sequence fresh = Tweens::NewSequence();
    fresh.Append(running).Append(endless).Append(dead).Append(fresh);
    // Logged searches the entries collected since SetUp, so one chained call can be checked for
    // four refusals, each told apart by its wording.
    EXPECT_TRUE(Logged(LogLevel::Warning, "right after creating it"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "finite loop count"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "pass a live tween"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "cannot contain itself"));
    EXPECT_EQ(fresh.Duration(), 0.f);

    Tween shared = FloatTo(1, 1);
    // The handle of this sequence is dropped at once, yet it still owns the step, so the second
    // Append is refused.
    Tweens::NewSequence().Append(shared);
    fresh.Append(shared);
    EXPECT_TRUE(Logged(LogLevel::Warning, "already in a sequence"));

    // This sequence has already played 0.25 seconds, so neither addition is taken and its length
    // stays 5.
    started.Append(FloatTo(1, 1)).AppendInterval(1);
    EXPECT_TRUE(Logged(LogLevel::Warning, "build a sequence before it starts playing"));
    EXPECT_EQ(started.Duration(), 5.f);
    fresh.InsertCallback(-1, [] {});
    EXPECT_TRUE(Logged(LogLevel::Warning, "pass a time of zero seconds or more"));
    // Refused tweens still play on their own.
    Step(0.25f);
    // The refused running tween has had two frames, 0.25 + 0.25. The endless one was created after
    // the first frame and has had one.
    EXPECT_FLOAT_EQ(a_, 0.5f);
    EXPECT_FLOAT_EQ(b_, 0.25f);
}

TEST_F(TweenSequence, KillTakesTheNestedTweensAlong) {
    int kills = 0;
    Tween child = FloatTo(1, 1, &a_).OnKill([&] { ++kills; });
    Sequence seq = Tweens::NewSequence().Append(child).Append(FloatTo(1, 1, &b_)).OnKill([&] { ++kills; });
    Step(0.5f);
    seq.Kill();
    EXPECT_FALSE(child.IsActive());
    // One call comes from the child and one from the sequence, so killing the parent also fires
    // the OnKill of a nested step.
    EXPECT_EQ(kills, 2);
    Step(0.5f);
    EXPECT_FLOAT_EQ(a_, 0.5f);
}

TEST_F(TweenSequence, KillWithCompleteFinishesEveryStepAndCallback) {
    int completes = 0, calls = 0;
    Sequence seq = Tweens::NewSequence()
                       .Append(FloatTo(1, 1, &a_).OnComplete([&] { ++completes; }))
                       .Append(FloatTo(2, 1, &b_))
                       .AppendCallback([&] { ++calls; })
                       .OnComplete([&] { ++completes; });
    Step(0.5f);
    // Only half of the first step has played. Completing finishes it, runs the second from start
    // to end, fires the callback and then counts two completions: the child's own and the
    // sequence's.
    seq.Kill(true);
    EXPECT_EQ(a_, 1.f);
    EXPECT_EQ(b_, 2.f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, StepWhoseTargetIsDestroyedStopsWhileTheRestPlays) {
    auto widget = std::make_unique<Widget>();
    int completes = 0;
    Tween child = FloatTo(1, 1, &a_).SetTarget(widget.get());
    Tweens::NewSequence().Append(child).Join(FloatTo(1, 1, &b_)).OnComplete([&] { ++completes; });
    Step(0.25f);
    EXPECT_EQ(writes_, 2);
    // Only the target object goes away. The setter writes to a fixture field, so a_ can still be
    // read and must keep its 0.25.
    widget.reset();
    Step(0.25f, 3);
    EXPECT_EQ(writes_, 5);  // only b's three
    EXPECT_FLOAT_EQ(a_, 0.25f);
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(b_, 1.f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenSequence, CallbackKillingItsSequenceStopsTheRest) {
    int later = 0, completes = 0;
    // Declared before it is built because the lambda below captures it by reference. The callback
    // runs during Step, when the handle has been assigned.
    Sequence seq;
    seq = Tweens::NewSequence()
              .Append(FloatTo(1, 1, &a_))
              .InsertCallback(0.5f, [&] { seq.Kill(); })
              .InsertCallback(0.5f, [&] { ++later; })
              .Insert(0.5f, FloatTo(1, 1, &b_))
              .OnComplete([&] { ++completes; });
    // Reaches 0.5, where the kill, a second callback and the start of b all fall together. The
    // kill was inserted first, so it must stop the other two within the same frame.
    Step(0.5f);
    Step(0.5f, 3);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(b_, 0.f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine
