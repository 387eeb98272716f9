/*
 * Steps a scheduler by hand through numbered frames and checks when routines start, resume and are
 * destroyed. The coroutines below receive a pointer to the fixture's trace and write events with
 * frame and phase, so one comparison covers both order and timing. A test opens frame 1, starts
 * its routines, often clears the first-step events, then finishes that frame and runs whole ones.
 * A wait begun in frame 1 ends in frame 2 at the earliest, which is why most expected events begin
 * at "@2:update".
 */
#include "engine/core/routine_scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/routine_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Never ends by itself, so its guard reports exactly when the scheduler destroys the coroutine.
// The name is taken by value because the coroutine outlives the call, and a reference to the
// caller's temporary would dangle.
Routine Ticker(Trace* trace, std::string name) {
    Guard guard(trace, name + " locals");
    trace->Mark(name + " first step");
    for (;;) {
        co_await NextFrame();
        trace->Mark(name);
    }
}

using RoutineStart = RoutineFixture;

TEST_F(RoutineStart, FirstStepRunsInsideStart) {
    BeginFirstFrame();
    RoutineHandle handle = scheduler_.Start(&owner_, Ticker(&trace_, "a"));
    EXPECT_THAT(trace_.events, ElementsAre("a first step@1:start"));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(scheduler_.RunningCount(&owner_), 1u);
}

TEST_F(RoutineStart, RoutinesResumeInStartOrder) {
    BeginFirstFrame();
    for (const char* name : {"a", "b", "c"}) scheduler_.Start(&owner_, Ticker(&trace_, name));
    trace_.events.clear();
    // Completes frame 1 without resuming anybody, since the waits began in that same frame. The
    // three events come from frame 2.
    FinishFrame();
    Frame();
    EXPECT_THAT(trace_.events, ElementsAre("a@2:update", "b@2:update", "c@2:update"));
}

using RoutineStop = RoutineFixture;

// A coroutine cannot be destroyed while its own body is executing. StopAll can therefore only mark
// this one, and the body runs on to its next co_await, where it ends.
Routine StopsItsOwner(RoutineScheduler* scheduler, const Object* owner, Trace* trace) {
    Guard guard(trace, "locals");
    co_await NextFrame();
    trace->Mark("resumed");
    scheduler->StopAll(owner);  // as when the routine deactivates its own object
    trace->Mark("after stop");
    co_await NextFrame();
    trace->Mark("never");
}

TEST_F(RoutineStop, StopAllFromInsideTheRoutineDestroysItAtItsNextSuspension) {
    TestOwner other;
    BeginFirstFrame();
    RoutineHandle self = scheduler_.Start(&owner_, StopsItsOwner(&scheduler_, &owner_, &trace_));
    scheduler_.Start(&owner_, Ticker(&trace_, "sibling"));
    scheduler_.Start(&other, Ticker(&trace_, "other"));
    trace_.events.clear();
    FinishFrame();
    Frame();
    // The sibling is suspended, so it is destroyed at once, inside the StopAll call and before
    // "after stop". The caller goes at its next wait, and the routine of the other owner still
    // gets its turn in the same frame.
    EXPECT_THAT(trace_.events, ElementsAre("resumed@2:update", "sibling locals destroyed@2:update",
                                           "after stop@2:update", "locals destroyed@2:update",
                                           "other@2:update"));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(scheduler_.RunningCount(&owner_), 0u);
    EXPECT_EQ(scheduler_.RunningCount(&other), 1u);
    trace_.events.clear();
    Frames(2);
    EXPECT_THAT(trace_.events, ElementsAre("other@3:update", "other@4:update"));
}

TEST_F(RoutineStop, DestroyedOwnerIsNeverResumed) {
    auto owner = std::make_unique<TestOwner>();
    BeginFirstFrame();
    RoutineHandle handle = scheduler_.Start(owner.get(), Ticker(&trace_, "a"));
    scheduler_.Start(&owner_, Ticker(&trace_, "b"));
    FinishFrame();
    trace_.events.clear();
    owner.reset();
    // The handle and the count notice the dead owner at once, but the coroutine itself is
    // destroyed only in the next Update. Its locals can thus outlive the owner, and their
    // destructors must not touch it.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(scheduler_.RunningCount(), 1u);
    Frames(2);
    EXPECT_THAT(trace_.events, ElementsAre("a locals destroyed@2:update", "b@2:update", "b@3:update"));
}

// Receives the address of the test's unique_ptr so that it can destroy its own owner in the middle
// of a step. Code after the reset may use only what does not belong to the owner.
Routine DestroysItsOwner(std::unique_ptr<TestOwner>* owner, Trace* trace) {
    Guard guard(trace, "locals");
    co_await NextFrame();
    owner->reset();
    trace->Mark("owner gone");
    co_await NextFrame();
    trace->Mark("never");
}

TEST_F(RoutineStop, RoutineThatDestroysItsOwnerEndsAtItsNextSuspension) {
    auto owner = std::make_unique<TestOwner>();
    BeginFirstFrame();
    scheduler_.Start(owner.get(), DestroysItsOwner(&owner, &trace_));
    FinishFrame();
    Frames(3);
    EXPECT_THAT(trace_.events, ElementsAre("owner gone@2:update", "locals destroyed@2:update"));
}

// Takes the handle by pointer because the victim starts later. The handle is read in frame 2,
// after the test has filled it in.
Routine StopsAnother(const RoutineHandle* victim, Trace* trace) {
    co_await NextFrame();
    victim->Stop();
    trace->Mark("stopped victim");
}

TEST_F(RoutineStop, RoutineStoppedEarlierInTheFrameIsNotResumed) {
    RoutineHandle victim;
    BeginFirstFrame();
    scheduler_.Start(&owner_, StopsAnother(&victim, &trace_));
    victim = scheduler_.Start(&owner_, Ticker(&trace_, "victim"));
    trace_.events.clear();
    FinishFrame();
    Frames(2);
    // Stop destroys a suspended routine before it returns, so the victim's locals go first and
    // "stopped victim" follows. The victim has no "victim@2:update" event although its wait was
    // due in that frame.
    EXPECT_THAT(trace_.events, ElementsAre("victim locals destroyed@2:update", "stopped victim@2:update"));
}

// Cleanup of a stopped routine that itself stops and starts routines.
struct CleanupThatSchedules {
    RoutineScheduler* scheduler;
    const Object* restartOwner;
    const RoutineHandle* toStop;
    Trace* trace;
    // Runs while the scheduler is in the middle of destroying the routine that holds it, so both
    // calls re-enter the scheduler during its own StopAll.
    ~CleanupThatSchedules() {
        toStop->Stop();
        scheduler->Start(restartOwner, Ticker(trace, "restarted"));
    }
};

Routine WithCleanup(RoutineScheduler* scheduler, const Object* restartOwner, const RoutineHandle* toStop,
                    Trace* trace) {
    CleanupThatSchedules cleanup{scheduler, restartOwner, toStop, trace};
    for (;;) co_await NextFrame();
}

TEST_F(RoutineStop, StopIsSafeFromCleanupCode) {
    TestOwner other;
    RoutineHandle second;
    BeginFirstFrame();
    scheduler_.Start(&owner_, WithCleanup(&scheduler_, &other, &second, &trace_));
    second = scheduler_.Start(&owner_, Ticker(&trace_, "second"));
    trace_.events.clear();
    // Destroying the first routine stops the second, which StopAll was about to reach as well, and
    // starts a new one for another owner. The second must be destroyed once only, and the new one
    // must survive.
    scheduler_.StopAll(&owner_);
    EXPECT_THAT(trace_.events, ElementsAre("second locals destroyed@1:start", "restarted first step@1:start"));
    EXPECT_EQ(scheduler_.RunningCount(&owner_), 0u);
    EXPECT_EQ(scheduler_.RunningCount(&other), 1u);
}

TEST_F(RoutineStop, EndedHandlesAreHarmless) {
    BeginFirstFrame();
    RoutineHandle first = scheduler_.Start(&owner_, Ticker(&trace_, "first"));
    // Stopping twice, through the scheduler or the handle, does nothing more, and neither does
    // stopping a handle that never belonged to a routine.
    scheduler_.Stop(first);
    scheduler_.Stop(first);
    first.Stop();
    RoutineHandle().Stop();
    scheduler_.Stop(RoutineHandle());
    // The slot is reused; the old handle must not reach the new routine.
    RoutineHandle second = scheduler_.Start(&owner_, Ticker(&trace_, "second"));
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    EXPECT_FALSE(first == second);
    EXPECT_THAT(trace_.events, ElementsAre("first first step@1:start", "first locals destroyed@1:start",
                                           "second first step@1:start"));
}

TEST_F(RoutineStop, ResetDestroysEveryRoutine) {
    TestOwner other;
    BeginFirstFrame();
    RoutineHandle a = scheduler_.Start(&owner_, Ticker(&trace_, "a"));
    scheduler_.Start(&other, Ticker(&trace_, "b"));
    // A null owner is allowed and makes a routine that no object's end will stop; Reset still
    // destroys it.
    scheduler_.Start(nullptr, Ticker(&trace_, "c"));
    trace_.events.clear();
    scheduler_.Reset();
    EXPECT_EQ(trace_.events.size(), 3u);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(scheduler_.RunningCount(), 0u);
    Frames(2);
    EXPECT_EQ(trace_.events.size(), 3u);
}

TEST_F(RoutineStop, StopAllOfNullStopsOnlyOwnerlessRoutines) {
    BeginFirstFrame();
    scheduler_.Start(&owner_, Ticker(&trace_, "owned"));
    scheduler_.Start(nullptr, Ticker(&trace_, "world"));
    // Null selects routines without an owner and is not a wildcard. RunningCount(nullptr) likewise
    // counts just those, while RunningCount() with no argument counts all.
    scheduler_.StopAll(nullptr);
    EXPECT_EQ(scheduler_.RunningCount(nullptr), 0u);
    EXPECT_EQ(scheduler_.RunningCount(&owner_), 1u);
}

using RoutineFailure = RoutineFixture;

// The step is the number of waits before the throw: 0 throws inside Start, 1 throws when resumed
// in frame 2.
Routine ThrowsOnStep(Trace* trace, int step) {
    Guard guard(trace, "thrower locals");
    for (int i = 0; i < step; ++i) co_await NextFrame();
    throw std::runtime_error("no such file");
}

TEST_F(RoutineFailure, EscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    for (int step : {0, 1}) {
        SCOPED_TRACE(step == 0 ? "in the first step" : "after a wait");
        // Both rounds share one fixture, so clock, trace and logs are put back by hand. Without
        // this the second round would see higher frame numbers and the first round's error line.
        Time::Reset();
        trace_ = {};
        logs_.clear();
        BeginFirstFrame();
        scheduler_.Start(&owner_, Ticker(&trace_, "before"));
        RoutineHandle thrower = scheduler_.Start(&owner_, ThrowsOnStep(&trace_, step));
        scheduler_.Start(&owner_, Ticker(&trace_, "after"));
        FinishFrame();
        Frame();
        EXPECT_FALSE(thrower.IsRunning());
        EXPECT_EQ(CountLogs(LogLevel::Error, "Routine of TestOwner ended by an exception: no such file"), 1u);
        // The routines started before and after the thrower both go on; an exception ends just the
        // routine it came from.
        EXPECT_EQ(scheduler_.RunningCount(&owner_), 2u);
        EXPECT_EQ(std::count(trace_.events.begin(), trace_.events.end(), "after@2:update"), 1);
        // The expected event is "@1:start" for step 0 and "@2:update" for step 1, so the locals go
        // in the same phase as the throw.
        EXPECT_EQ(std::count(trace_.events.begin(), trace_.events.end(), "thrower locals destroyed@" +
                                                                             std::to_string(step + 1) +
                                                                             (step ? ":update" : ":start")),
                  1);
        scheduler_.Reset();
    }
}

TEST_F(RoutineFailure, ThrowingConditionEndsTheRoutine) {
    BeginFirstFrame();
    // The trace comes in as a parameter, not a capture. Parameters are copied into the coroutine,
    // while captures live in the lambda object, which is gone once this statement ends.
    RoutineHandle handle = scheduler_.Start(&owner_, [](Trace* trace) -> Routine {
        Guard guard(trace, "locals");
        // The condition is first evaluated in frame 2, not at the co_await itself, as the
        // "@2:update" event shows. Its exception ends the routine as if the body had thrown.
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); });
        trace->Mark("never");
    }(&trace_));
    FinishFrame();
    Frames(2);
    EXPECT_THAT(trace_.events, ElementsAre("locals destroyed@2:update"));
    EXPECT_EQ(CountLogs(LogLevel::Error, "ended by an exception: condition broke"), 1u);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineFailure, UpdatingFromInsideARoutineIsRefused) {
    int resumed = 0;
    BeginFirstFrame();
    scheduler_.Start(&owner_, [](RoutineScheduler* scheduler, int* resumed) -> Routine {
        for (;;) {
            co_await NextFrame();
            ++*resumed;
            // Running this would resume routines from within a routine. Each call is refused with
            // its own error and the loop goes on, so frames 2 and 3 give two resumes and two lines
            // per method.
            scheduler->Update();
            scheduler->UpdateEndOfFrame();
        }
    }(&scheduler_, &resumed));
    FinishFrame();
    Frames(2);
    EXPECT_EQ(resumed, 2);
    EXPECT_EQ(CountLogs(LogLevel::Error, "RoutineScheduler::Update was called from inside a routine"), 2u);
    EXPECT_EQ(CountLogs(LogLevel::Error, "RoutineScheduler::UpdateEndOfFrame was called from inside"), 2u);
}

}  // namespace
}  // namespace engine::testing
