/*
 * Records time, frame and condition waits for the scheduler, which checks them in its later
 * passes. The timed waits share BeginTimed and the condition waits share BeginCondition, so bad
 * arguments are handled alike: a bad duration becomes a one-frame wait, and an empty condition
 * does not suspend at all.
 */
#include "engine/core/routine_waits.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using detail::RoutineAccess;
using detail::WaitKind;

// Stores the due time on the caller's clock: 1.5 seconds at a now of 10 gives 11.5.
void BeginTimed(detail::RoutineCoroutine routine, const char* name, float seconds, WaitKind kind,
                double now) {
    // Written as a negation because every comparison with NaN is false, so seconds < 0 would let
    // NaN through.
    if (!(seconds >= 0)) {  // negative or NaN
        Log::Warning(std::string(name) + " got " + std::to_string(seconds) +
                     " seconds; pass 0 or more. The routine waits one frame instead.");
        seconds = 0;
    }
    // Zero seconds is one frame, the same as NextFrame.
    RoutineAccess::BeginWait(routine, seconds == 0 ? WaitKind::NextFrame : kind).due = now + seconds;
}

bool BeginCondition(detail::RoutineCoroutine routine, const char* name,
                    const std::function<bool()>& condition, WaitKind kind) {
    if (!condition) {
        Log::Error(std::string(name) + " got an empty condition; the routine goes on at once. Pass a "
                   "function that says when to go on.");
        return false;
    }
    // Stores a copy, since the scheduler calls it after this await has suspended.
    RoutineAccess::BeginWait(routine, kind).condition = condition;
    return true;
}

}  // namespace

void NextFrame::await_suspend(detail::RoutineCoroutine routine) const {
    RoutineAccess::BeginWait(routine, WaitKind::NextFrame);
}

void EndOfFrame::await_suspend(detail::RoutineCoroutine routine) const {
    RoutineAccess::BeginWait(routine, WaitKind::EndOfFrame);
}

void WaitForSeconds::await_suspend(detail::RoutineCoroutine routine) const {
    // The clock must match the kind: IsDue compares Seconds with TotalTime and Realtime with
    // UnscaledTime.
    BeginTimed(routine, "WaitForSeconds", seconds_, WaitKind::Seconds, Time::TotalTime());
}

void WaitForSecondsRealtime::await_suspend(detail::RoutineCoroutine routine) const {
    BeginTimed(routine, "WaitForSecondsRealtime", seconds_, WaitKind::Realtime, Time::UnscaledTime());
}

bool WaitUntil::await_suspend(detail::RoutineCoroutine routine) const {
    return BeginCondition(routine, "WaitUntil", condition_, WaitKind::Until);
}

bool WaitWhile::await_suspend(detail::RoutineCoroutine routine) const {
    // Passed on unchanged; IsDue negates the result for While.
    return BeginCondition(routine, "WaitWhile", condition_, WaitKind::While);
}

}  // namespace engine
