#pragma once
// Routine: work a component spreads over several frames.
//
//   engine::Routine FadeOut() {
//       co_await engine::WaitForSeconds(1.5f);
//       co_await FadeStep();          // a nested routine runs to its end
//       co_await loader->Load();      // an AsyncOperationPtr
//   }
//
// A Routine does nothing until a RoutineScheduler starts it (routine_scheduler.h);
// its first step then runs inside Start. Inside a routine only the waits of
// routine_waits.h, RoutineHandle, Routine and AsyncOperationPtr can be awaited,
// so a routine can never suspend on something the scheduler would not resume.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/async_operation.h"
#include "engine/core/routine_waits.h"

namespace engine {

class RoutineScheduler;
namespace detail {
class NestedWait;
}

// A started routine. Cheap to copy; once the routine has ended (or the
// scheduler reused its slot) every use is a harmless no-op. The scheduler
// must outlive its handles.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // Same as RoutineScheduler::Stop(handle).
    void Stop() const;

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* scheduler, uint32_t slot, uint32_t generation)
        : scheduler_(scheduler), slot_(slot), generation_(generation) {}

    RoutineScheduler* scheduler_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// The coroutine return type. Move-only; owns its frame until it is started or
// awaited, and destroys it unstarted otherwise.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // False once started, awaited or moved from.
    bool Valid() const { return static_cast<bool>(coroutine_); }

private:
    friend struct detail::RoutinePromise;
    friend class detail::NestedWait;
    friend class RoutineScheduler;
    explicit Routine(detail::RoutineCoroutine coroutine) : coroutine_(coroutine) {}
    detail::RoutineCoroutine Release() noexcept { return std::exchange(coroutine_, {}); }

    detail::RoutineCoroutine coroutine_;
};

namespace detail {

template <class T>
concept RoutineWaitType = std::derived_from<std::remove_cvref_t<T>, RoutineWaitTag>;
template <class T>
inline constexpr bool kAlwaysFalse = false;

// co_await handle: resumes once the routine has ended, finished or stopped.
// An ended handle goes on at once.
class JoinWait {
public:
    explicit JoinWait(RoutineHandle target) : target_(target) {}
    bool await_ready() const { return !target_.IsRunning(); }
    bool await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}

private:
    RoutineHandle target_;
};

// co_await SomeRoutine(): the nested routine's first step runs at once, and
// the awaiting routine goes on right after the nested one ends, in the same
// step. An exception that escapes the nested routine is rethrown here.
class NestedWait {
public:
    explicit NestedWait(Routine&& nested) : nested_(std::move(nested)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(RoutineCoroutine routine);
    void await_resume();

private:
    Routine nested_;
    RoutineCoroutine awaiter_;
};

// co_await operation: resumes in the first Update() after it is done, or
// goes on at once when it is done already.
class AsyncWait {
public:
    explicit AsyncWait(AsyncOperationPtr operation) : operation_(std::move(operation)) {}
    bool await_ready() const noexcept { return operation_ && operation_->IsDone(); }
    bool await_suspend(RoutineCoroutine routine) const;
    void await_resume() const noexcept {}

private:
    AsyncOperationPtr operation_;  // held so it outlives the wait
};

struct RoutinePromise {
    // Set when the scheduler takes the routine over.
    RoutineScheduler* scheduler = nullptr;
    uint32_t slot = 0;
    RoutineCoroutine parent;            // the awaiting routine, when nested
    std::exception_ptr error;           // escaped this routine
    std::exception_ptr nestedError;     // escaped a nested routine awaited here

    Routine get_return_object() { return Routine(RoutineCoroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // The scheduler destroys finished frames itself.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <RoutineWaitType W>
    std::remove_cvref_t<W> await_transform(W&& wait) {
        return std::forward<W>(wait);
    }
    JoinWait await_transform(RoutineHandle target) { return JoinWait(target); }
    NestedWait await_transform(Routine&& nested) { return NestedWait(std::move(nested)); }
    template <class Op>
        requires std::derived_from<Op, AsyncOperation>
    AsyncWait await_transform(std::shared_ptr<Op> operation) {
        return AsyncWait(std::move(operation));
    }
    template <class T>
    void await_transform(T&&) {
        static_assert(kAlwaysFalse<T>,
                      "A routine can co_await only engine waits (NextFrame, WaitForSeconds, ...), a "
                      "RoutineHandle, an AsyncOperationPtr or a Routine by value (co_await Child() or "
                      "co_await std::move(routine)).");
    }
};

}  // namespace detail
}  // namespace engine
