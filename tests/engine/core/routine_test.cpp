/*
 * Runs coroutine routines through a scheduler frame by frame and compares the trace they leave
 * with the exact list expected. An event reads as text, frame number and phase, so one list checks
 * both order and timing. A test opens frame 1, starts routines, which run inside Start up to their
 * first suspension, then finishes that frame and steps through more. Routines write to the
 * fixture's trace through a pointer, so tests that loop over cases clear it and reset the clock
 * before each pass. The groups cover nested awaits, joins on handles, asynchronous operations and
 * waits that cannot work.
 */
#include "engine/core/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/routine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

using RoutineNesting = RoutineFixture;

// Suspends once per requested frame; with 0 frames it runs to its end without suspending. The
// guard is a local of the coroutine, so its event shows when those locals are destroyed, whether
// the routine finished or was stopped.
Routine Child(Trace* trace, int frames) {
    Guard guard(trace, "child locals");
    trace->Mark("child start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace->Mark("child end");
}

Routine Parent(Trace* trace, int childFrames) {
    Guard guard(trace, "parent locals");
    trace->Mark("parent start");
    co_await Child(trace, childFrames);
    trace->Mark("parent after child");
    co_await NextFrame();
    trace->Mark("parent end");
}

// With 2 child frames the child's waits end in the updates of frames 2 and 3. The parent goes on
// in that same update of frame 3, but only after the child's locals are gone, and its own wait
// then ends in frame 4.
TEST_F(RoutineNesting, NestedRoutineRunsAtOnceAndParentGoesOnWhenItEnds) {
    BeginFirstFrame();
    RoutineHandle handle = scheduler_.Start(&owner_, Parent(&trace_, 2));
    EXPECT_THAT(trace_.events, ElementsAre("parent start@1:start", "child start@1:start"));
    FinishFrame();
    Frames(3);
    EXPECT_THAT(trace_.events,
                ElementsAre("parent start@1:start", "child start@1:start", "child end@3:update",
                            "child locals destroyed@3:update", "parent after child@3:update",
                            "parent end@4:update", "parent locals destroyed@4:update"));
    EXPECT_FALSE(handle.IsRunning());
}

// Zero frames mean no suspension, so the handle that Start returns has already ended and the
// scheduler has nothing left to run.
TEST_F(RoutineNesting, RoutinesThatNeverSuspendEndInsideStart) {
    BeginFirstFrame();
    RoutineHandle handle = scheduler_.Start(&owner_, Child(&trace_, 0));
    EXPECT_THAT(trace_.events, ElementsAre("child start@1:start", "child end@1:start",
                                           "child locals destroyed@1:start"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scheduler_.RunningCount(), 0u);
}

// Stop gets the handle of the outer routine while the child is the one suspended. Both must be
// torn down inside the Stop call, inner locals first, as with ordinary nested calls.
TEST_F(RoutineNesting, StoppingTheParentDestroysNestedLocalsFirst) {
    BeginFirstFrame();
    RoutineHandle handle = scheduler_.Start(&owner_, Parent(&trace_, 5));
    FinishFrame();
    Frame();
    trace_.events.clear();
    scheduler_.Stop(handle);
    EXPECT_THAT(trace_.events,
                ElementsAre("child locals destroyed@2:between", "parent locals destroyed@2:between"));
    // A child still alive would end in frame 6 and its parent in frame 7. Running up to frame 8
    // shows that neither resumes after the stop.
    Frames(6);
    EXPECT_EQ(trace_.events.size(), 2u);
}

Routine Thrower(Trace* trace) {
    Guard guard(trace, "thrower locals");
    co_await NextFrame();
    throw std::runtime_error("file is corrupt");
}

Routine CatchingParent(Trace* trace) {
    try {
        co_await Thrower(trace);
    } catch (const std::runtime_error& e) {
        trace->Mark(std::string("caught ") + e.what());
    }
    // This wait stands after the handler because C++ does not allow co_await inside a catch block.
    co_await NextFrame();
    trace->Mark("parent end");
}

// The throw happens in frame 2, when the scheduler resumes the child, yet it surfaces at the
// parent's co_await. Unwinding destroys the child's locals before the handler runs, and the parent
// can then suspend as usual and end in frame 3.
TEST_F(RoutineNesting, NestedExceptionIsRethrownAtTheAwait) {
    BeginFirstFrame();
    scheduler_.Start(&owner_, CatchingParent(&trace_));
    FinishFrame();
    Frames(2);
    EXPECT_THAT(trace_.events, ElementsAre("thrower locals destroyed@2:update",
                                           "caught file is corrupt@2:update", "parent end@3:update"));
    EXPECT_EQ(CountLogs(LogLevel::Error, ""), 0u);
}

// The exception passes through two coroutines but is logged once, under the owner's name. Both
// sets of locals are destroyed in the same update, inner first.
TEST_F(RoutineNesting, UncaughtNestedExceptionEndsTheWholeRoutineOnce) {
    BeginFirstFrame();
    // The trace is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures stay in the lambda object, a temporary that is gone by the time the routine
    // resumes.
    RoutineHandle handle = scheduler_.Start(&owner_, [](Trace* trace) -> Routine {
        Guard guard(trace, "outer locals");
        co_await Thrower(trace);
        trace->Mark("never");
    }(&trace_));
    FinishFrame();
    Frames(2);
    EXPECT_THAT(trace_.events,
                ElementsAre("thrower locals destroyed@2:update", "outer locals destroyed@2:update"));
    EXPECT_EQ(CountLogs(LogLevel::Error, "TestOwner ended by an exception: file is corrupt"), 1u);
    EXPECT_FALSE(handle.IsRunning());
}

using RoutineJoin = RoutineFixture;

Routine Target(Trace* trace, int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    trace->Mark("target end");
}

// Takes a pointer to the handle because the routine may start before the target does. The
// one-frame wait gives the test time to assign the handle before it is read.
Routine AwaitAfterOneFrame(const RoutineHandle* target, Trace* trace) {
    co_await NextFrame();
    co_await *target;
    trace->Mark("joined");
}

// The target ends in frame 3 in both passes. When the awaiter was started first, the target ends
// after it in starting order, and the awaiter must still resume in frame 3 and not one frame
// later.
TEST_F(RoutineJoin, AwaiterResumesInTheFrameTheTargetEnds) {
    for (bool awaiterFirst : {true, false}) {
        SCOPED_TRACE(awaiterFirst ? "awaiter started first" : "target started first");
        Time::Reset();
        trace_ = {};
        BeginFirstFrame();
        RoutineHandle target;
        if (awaiterFirst) scheduler_.Start(&owner_, AwaitAfterOneFrame(&target, &trace_));
        target = scheduler_.Start(&owner_, Target(&trace_, 2));
        if (!awaiterFirst) scheduler_.Start(&owner_, AwaitAfterOneFrame(&target, &trace_));
        FinishFrame();
        Frames(3);
        EXPECT_THAT(trace_.events, ElementsAre("target end@3:update", "joined@3:update"));
    }
}

// The stop comes between frames 3 and 4, so the awaiter resumes in the update of frame 4. A
// stopped target counts as ended for a join, although it never reached its own last mark.
TEST_F(RoutineJoin, StoppedTargetResumesTheAwaiter) {
    BeginFirstFrame();
    RoutineHandle target = scheduler_.Start(&owner_, Target(&trace_, 1000));
    scheduler_.Start(&owner_, AwaitAfterOneFrame(&target, &trace_));
    FinishFrame();
    Frames(2);
    target.Stop();
    Frames(2);
    EXPECT_THAT(trace_.events, ElementsAre("joined@4:update"));
}

// A default-constructed handle refers to no routine and counts as ended, so awaiting it does not
// suspend and the mark still falls inside Start.
TEST_F(RoutineJoin, EndedHandleGoesOnAtOnce) {
    BeginFirstFrame();
    const RoutineHandle ended;
    scheduler_.Start(&owner_, [](const RoutineHandle* target, Trace* trace) -> Routine {
        co_await *target;
        trace->Mark("joined");
    }(&ended, &trace_));
    EXPECT_THAT(trace_.events, ElementsAre("joined@1:start"));
}

using RoutineAsync = RoutineFixture;

// The operation is passed by value, so the coroutine frame shares ownership of it for as long as
// the wait lasts.
Routine AwaitOperation(std::shared_ptr<TestOperation> operation, Trace* trace) {
    co_await operation;
    trace->Mark("loaded");
}

struct AsyncCase {
    const char* name;
    int completeAt;  // 0: before the await, 1: right after it, else before that frame's Update
    const char* expected;
};

// An operation that is done before the await costs no frame. One completed just after Start
// returns is noticed in frame 2, and one completed in frame 4 ahead of the update is noticed in
// that same update.
TEST_F(RoutineAsync, ResumesInTheFirstUpdateAfterTheOperationIsDone) {
    const AsyncCase cases[] = {
        {"already done", 0, "loaded@1:start"},
        {"done in the frame of the await", 1, "loaded@2:update"},
        {"done later", 4, "loaded@4:update"},
    };
    for (const AsyncCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        trace_ = {};
        auto operation = std::make_shared<TestOperation>();
        BeginFirstFrame();
        if (c.completeAt == 0) operation->Complete();
        scheduler_.Start(&owner_, AwaitOperation(operation, &trace_));
        if (c.completeAt == 1) operation->Complete();
        FinishFrame();
        for (int frame = 2; frame <= 5; ++frame) {
            Time::BeginFrame(0.25f);
            if (frame == c.completeAt) operation->Complete();
            FinishFrame();
        }
        EXPECT_THAT(trace_.events, ElementsAre(c.expected));
    }
}

using RoutineMisuse = RoutineFixture;

Routine AwaitOwnHandle(const RoutineHandle* self, Trace* trace) {
    // Start has to return before the test's handle is assigned. Without this wait the routine
    // would read a default handle, which counts as ended, and not its own.
    co_await NextFrame();
    co_await *self;
    trace->Mark("went on");
}

// Each wait here could never end, so it is reported and passed over without suspending: the mark
// still falls in the start phase of frame 1.
TEST_F(RoutineMisuse, ImpossibleWaitsAreReportedAndTheRoutineGoesOn) {
    BeginFirstFrame();
    scheduler_.Start(&owner_, [](Trace* trace) -> Routine {
        co_await WaitUntil(nullptr);
        co_await WaitWhile(std::function<bool()>());
        co_await AsyncOperationPtr();
        Routine empty;
        co_await std::move(empty);
        trace->Mark("went on");
    }(&trace_));
    EXPECT_THAT(trace_.events, ElementsAre("went on@1:start"));
    EXPECT_EQ(CountLogs(LogLevel::Error, "WaitUntil got an empty condition"), 1u);
    EXPECT_EQ(CountLogs(LogLevel::Error, "WaitWhile got an empty condition"), 1u);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "empty AsyncOperationPtr"), 1u);
    EXPECT_EQ(CountLogs(LogLevel::Error, "awaited an empty Routine"), 1u);

    RoutineHandle self;
    self = scheduler_.Start(&owner_, AwaitOwnHandle(&self, &trace_));
    FinishFrame();
    Frame();
    EXPECT_EQ(trace_.events.back(), "went on@2:update");
    EXPECT_EQ(CountLogs(LogLevel::Error, "awaited its own handle"), 1u);
}

TEST_F(RoutineMisuse, StartingAnEmptyRoutineIsReported) {
    Routine routine = Child(&trace_, 0);
    // The move leaves the first variable empty while the second owns the coroutine, whose body has
    // not begun to run.
    Routine moved = std::move(routine);
    RoutineHandle handle = scheduler_.Start(&owner_, std::move(routine));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(CountLogs(LogLevel::Error, "Start got an empty Routine"), 1u);
    EXPECT_TRUE(trace_.events.empty());  // never started, so never ran
}

}  // namespace
}  // namespace engine::testing
