/*
 * Passes ownership of coroutine frames along and turns awaits on handles, nested routines and
 * loader operations into waits held by the scheduler. Each await_suspend returns true once the
 * wait is recorded, or false to let the awaiting routine go on at once, so a mistaken await is
 * logged instead of hanging the routine.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const { return scheduler_ && scheduler_->IsRunning(*this); }

void RoutineHandle::Stop() const {
    if (scheduler_) scheduler_->Stop(*this);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // A frame still held here was not started, so no scheduler will destroy it.
        if (coroutine_) coroutine_.destroy();
        coroutine_ = other.Release();
    }
    return *this;
}

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

namespace detail {

bool JoinWait::await_suspend(RoutineCoroutine routine) const {
    if (RoutineAccess::IsSelf(routine, target_)) {
        Log::Error("A routine awaited its own handle, which would never resume it; it goes on at once. "
                   "Await the handle of another routine.");
        return false;
    }
    RoutineAccess::BeginWait(routine, WaitKind::Join).target = target_;
    return true;
}

bool NestedWait::await_suspend(RoutineCoroutine routine) {
    if (!nested_.Valid()) {
        Log::Error("A routine awaited an empty Routine; it goes on at once. Await a freshly called "
                   "routine function (co_await Child()).");
        return false;
    }
    // Kept so that await_resume can reach the promise where Run leaves the nested routine's
    // exception.
    awaiter_ = routine;
    // From here on the scheduler owns the nested frame.
    RoutineAccess::Nest(routine, nested_.Release());
    return true;
}

void NestedWait::await_resume() {
    // Still empty when await_suspend refused an empty Routine.
    if (!awaiter_) return;
    // Taken out, so a later nested await in the same routine does not rethrow it.
    if (std::exception_ptr error = std::exchange(awaiter_.promise().nestedError, nullptr)) {
        std::rethrow_exception(error);
    }
}

bool AsyncWait::await_suspend(RoutineCoroutine routine) const {
    if (!operation_) {
        Log::Warning("A routine awaited an empty AsyncOperationPtr; it goes on at once. Await the "
                     "operation that the loader returned.");
        return false;
    }
    // A raw pointer is enough: this awaiter lives in the suspended frame and shares ownership.
    RoutineAccess::BeginWait(routine, WaitKind::Async).operation = operation_.get();
    return true;
}

}  // namespace detail
}  // namespace engine
