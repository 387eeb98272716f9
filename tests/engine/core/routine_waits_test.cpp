/*
 * Checks in which frame and phase each kind of wait resumes a routine. Small coroutines await one
 * kind of wait and then mark a trace or raise a counter, while the test opens frame 1, starts them
 * and steps through further frames. Timed waits are covered by a table of durations, time scales
 * and frame lengths; the other tests cover frame ends, conditions and routines started by
 * routines. Flags and counters are mostly test locals reached through pointers, so a routine must
 * not resume after the test, or the loop pass, that owns them.
 */
#include "engine/core/routine_waits.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/routine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

enum class Clock { Frame, Scaled, Unscaled };

// Makes exactly one wait and then marks. The seconds are ignored for the frame clock.
Routine WaitOnce(Clock clock, float seconds, Trace* trace) {
    switch (clock) {
        case Clock::Frame: co_await NextFrame(); break;
        case Clock::Scaled: co_await WaitForSeconds(seconds); break;
        case Clock::Unscaled: co_await WaitForSecondsRealtime(seconds); break;
    }
    trace->Mark("resumed");
}

struct TimedCase {
    const char* name;
    Clock clock;
    float seconds;
    float timeScale;
    float dt;
    const char* expected;  // nullptr: never resumed
};

// GoogleTest finds this overload by argument lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const TimedCase& c, std::ostream* out) { *out << c.name; }

class RoutineWaitTimed : public RoutineFixture, public ::testing::WithParamInterface<TimedCase> {};

// A wait of 0.5 s with 0.25 s frames begins at 0.25, is due at 0.75 and so ends in frame 3. At
// half scale a frame adds 0.125, so the same wait begins at 0.125, is due at 0.625 and ends in
// frame 5. The case with 0.1 s frames is due at 0.4 and must not slip past frame 4 through float
// rounding.
TEST_P(RoutineWaitTimed, ResumesInExactlyTheDueFrame) {
    const TimedCase& c = GetParam();
    // Set before the first frame opens, so that frame 1 already advances at this scale.
    Time::SetTimeScale(c.timeScale);
    BeginFirstFrame(c.dt);
    scheduler_.Start(&owner_, WaitOnce(c.clock, c.seconds, &trace_));
    FinishFrame();
    Frames(30, c.dt);
    if (c.expected) {
        EXPECT_THAT(trace_.events, ElementsAre(c.expected));
    } else {
        EXPECT_TRUE(trace_.events.empty());
        // Tells a routine that is still waiting from one that ended or was dropped without leaving
        // a mark.
        EXPECT_EQ(scheduler_.RunningCount(), 1u);
    }
}

// Frame 1 starts the wait at Time 1 * dt (scaled by the time scale).
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTimed,
    ::testing::Values(TimedCase{"NextFrame", Clock::Frame, 0, 1, 0.25f, "resumed@2:update"},
                      TimedCase{"ZeroSecondsIsOneFrame", Clock::Scaled, 0, 1, 0.25f, "resumed@2:update"},
                      TimedCase{"ShorterThanAFrame", Clock::Scaled, 0.01f, 1, 0.25f, "resumed@2:update"},
                      TimedCase{"Seconds", Clock::Scaled, 0.5f, 1, 0.25f, "resumed@3:update"},
                      TimedCase{"SecondsOnTenthFrames", Clock::Scaled, 0.3f, 1, 0.1f, "resumed@4:update"},
                      TimedCase{"SecondsAtHalfScale", Clock::Scaled, 0.5f, 0.5f, 0.25f, "resumed@5:update"},
                      TimedCase{"SecondsAtZeroScale", Clock::Scaled, 0.5f, 0, 0.25f, nullptr},
                      TimedCase{"RealtimeAtHalfScale", Clock::Unscaled, 0.5f, 0.5f, 0.25f, "resumed@3:update"},
                      TimedCase{"RealtimeAtZeroScale", Clock::Unscaled, 0.5f, 0, 0.25f, "resumed@3:update"},
                      TimedCase{"NegativeSecondsWaitOneFrame", Clock::Scaled, -1, 1, 0.25f, "resumed@2:update"}),
    [](const auto& info) { return std::string(info.param.name); });

using RoutineWait = RoutineFixture;

// Loops without end, so only the scheduler can finish it. The count rises after a resume, not when
// the wait begins.
Routine CountFrames(bool atEnd, int* count) {
    for (;;) {
        if (atEnd) {
            co_await EndOfFrame();
        } else {
            co_await NextFrame();
        }
        ++*count;
    }
}

TEST_F(RoutineWait, WaitLoopsResumeOncePerFrame) {
    for (bool atEnd : {false, true}) {
        SCOPED_TRACE(atEnd ? "EndOfFrame" : "NextFrame");
        int count = 0;
        BeginFirstFrame();
        scheduler_.Start(&owner_, CountFrames(atEnd, &count));
        FinishFrame();
        // A wait for the end of the frame begun in frame 1 ends in frame 1, while a wait for the
        // next frame ends in frame 2 at the earliest. That head start of one remains after 10 more
        // frames.
        EXPECT_EQ(count, atEnd ? 1 : 0);
        Frames(10);
        EXPECT_EQ(count, atEnd ? 11 : 10);
        // The endless routine writes through a pointer to this pass's count, so it must be gone
        // before that variable goes out of scope.
        scheduler_.Reset();
    }
}

// The warning is already logged when Start returns, because the routine reaches its wait inside
// Start. No frame has to be finished first.
TEST_F(RoutineWait, NegativeSecondsAreReported) {
    BeginFirstFrame();
    scheduler_.Start(&owner_, WaitOnce(Clock::Scaled, -1, &trace_));
    EXPECT_EQ(CountLogs(LogLevel::Warning, "WaitForSeconds got -1"), 1u);
}

Routine EndOfFrameTwiceThenNextFrame(Trace* trace) {
    co_await EndOfFrame();
    trace->Mark("first end");
    co_await EndOfFrame();
    trace->Mark("second end");
    co_await NextFrame();
    trace->Mark("next frame");
}

Routine NextFrameThenEndOfFrame(Trace* trace) {
    co_await NextFrame();
    co_await EndOfFrame();
    trace->Mark("end");
}

// In frame 2 both routines wait for the same frame end: the first since the end of frame 1, the
// second only since that frame's update. Both resume there, in starting order.
TEST_F(RoutineWait, EndOfFrameResumesAtTheEndOfTheFrameItWasAwaitedIn) {
    BeginFirstFrame();
    scheduler_.Start(&owner_, EndOfFrameTwiceThenNextFrame(&trace_));
    scheduler_.Start(&owner_, NextFrameThenEndOfFrame(&trace_));
    FinishFrame();
    Frames(3);
    // Awaited again during the end phase, it waits for the next frame's end.
    EXPECT_THAT(trace_.events, ElementsAre("first end@1:end", "second end@2:end", "end@2:end", "next frame@3:update"));
}

// WaitWhile gets the negated check, so both forms end when the flag turns true and the test can
// expect the same numbers from them. The condition holds plain pointers, so the flag and the
// counter must outlive the wait.
Routine WaitForFlag(bool until, const bool* flag, int* checks, Trace* trace) {
    auto check = [flag, checks] {
        ++*checks;
        return *flag;
    };
    if (until) {
        co_await WaitUntil(check);
    } else {
        co_await WaitWhile([check]() mutable { return !check(); });
    }
    trace->Mark("resumed");
}

TEST_F(RoutineWait, ConditionsAreCheckedOncePerFrameInUpdate) {
    for (bool until : {true, false}) {
        SCOPED_TRACE(until ? "WaitUntil" : "WaitWhile");
        Time::Reset();
        trace_ = {};
        bool flag = false;
        int checks = 0;
        BeginFirstFrame();
        scheduler_.Start(&owner_, WaitForFlag(until, &flag, &checks, &trace_));
        FinishFrame();
        EXPECT_EQ(checks, 0);  // not in the frame the wait began
        Frames(3);
        EXPECT_EQ(checks, 3);
        flag = true;
        // Frames 2 to 4 make three checks. The fourth, in frame 5, sees the flag and ends the
        // wait, so frame 6 adds none.
        Frames(2);
        EXPECT_EQ(checks, 4);
        EXPECT_THAT(trace_.events, ElementsAre("resumed@5:update"));
    }
}

// The condition is not tried when the wait begins, so even one that already holds costs a frame.
TEST_F(RoutineWait, ConditionTrueAtTheWaitStillWaitsOneFrame) {
    bool flag = true;
    int checks = 0;
    BeginFirstFrame();
    scheduler_.Start(&owner_, WaitForFlag(true, &flag, &checks, &trace_));
    EXPECT_TRUE(trace_.events.empty());
    FinishFrame();
    Frame();
    EXPECT_THAT(trace_.events, ElementsAre("resumed@2:update"));
}

Routine StartInnerOnResume(RoutineScheduler* scheduler, const Object* owner, Trace* trace) {
    co_await NextFrame();
    scheduler->Start(owner, WaitOnce(Clock::Frame, 0, trace));
    trace->Mark("started inner");
}

// The inner routine begins its wait in the middle of frame 2's update. That same update must not
// resume it, or a one-frame wait would last no time at all.
TEST_F(RoutineWait, RoutineStartedDuringUpdateWaitsForTheNextFrame) {
    BeginFirstFrame();
    scheduler_.Start(&owner_, StartInnerOnResume(&scheduler_, &owner_, &trace_));
    FinishFrame();
    Frames(3);
    EXPECT_THAT(trace_.events, ElementsAre("started inner@2:update", "resumed@3:update"));
}


// The condition owns what it reads (a shared pointer in its captures), as a
// routine waiting on a request does; it must stay whole until the wait ends.
engine::Routine WaitOnOwnedFlag(std::shared_ptr<bool> flag, int* resumed) {
    // A named wait: GCC 12 may destroy the temporaries of a co_await
    // expression twice, which a condition that owns memory does not survive.
    engine::WaitUntil wait([owned = std::move(flag)] { return *owned; });
    // As a local, the wait lives in the coroutine frame, so the condition and the flag it owns
    // stay alive while the routine is suspended.
    co_await wait;
    ++*resumed;
}


TEST_F(RoutineWait, ConditionKeepsItsCapturesUntilTheWaitEnds) {
    auto flag = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = flag;
    int resumed = 0;
    BeginFirstFrame();
    scheduler_.Start(&owner_, WaitOnOwnedFlag(flag, &resumed));
    FinishFrame();
    // Taken before the reset, since the shared pointer gives null afterwards. It lets the test
    // change the flag without keeping it alive.
    bool* raw = flag.get();
    flag.reset();  // only the waiting condition holds it now
    Frames(3);
    // An assertion that leaves the test on failure: going on would write through a pointer to a
    // freed flag.
    ASSERT_FALSE(watch.expired());
    EXPECT_EQ(resumed, 0);
    *raw = true;
    Frames(1);
    EXPECT_EQ(resumed, 1);
}

}  // namespace
}  // namespace engine::testing
