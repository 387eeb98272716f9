#pragma once
// RoutineScheduler: runs the routines of one world. The frame loop calls
// Update() once per frame after the components' updates and
// UpdateEndOfFrame() near the end of the frame; everything runs on the main
// thread.
//
// Routines are kept per owner (a component, or nullptr for the world itself).
// A routine whose owner is destroyed is dropped without being resumed again.
// Stopping is safe from anywhere, the stopped routine included: a routine
// that is running when stopped goes on to its next co_await and is destroyed
// there, never resumed. Destroying a routine destroys its locals, nested
// routines first. A routine awaiting a handle is resumed when that routine
// ends for any reason, stopped included.
//
// An exception that escapes a routine is logged as an error and ends that
// routine only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/owner_index.h"
#include "engine/core/routine.h"

namespace engine {

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, While, Join, Async };

// What a suspended routine waits for. The condition is a copy: GCC 12 may
// end the awaited temporary (and a lambda's captures) before the routine
// resumes, so nothing here may point into it.
struct PendingWait {
    WaitKind kind = WaitKind::None;
    int64_t frame = 0;  // Time::FrameCount() when the wait began
    double due = 0;
    std::function<bool()> condition;
    const AsyncOperation* operation = nullptr;
    RoutineHandle target;
};

struct RoutineAccess;

}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The main world's scheduler.
    static RoutineScheduler& Default();

    // Runs the routine's first step at once; returns after its first
    // suspension or its end (then the handle is already not running).
    RoutineHandle Start(const Object* owner, Routine routine);
    void Stop(RoutineHandle handle);
    // Stops every routine of the owner; nullptr names the owner-less ones.
    void StopAll(const Object* owner);

    void Update();
    void UpdateEndOfFrame();
    // Stops every routine, for a fresh world.
    void Reset();

    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;
    size_t RunningCount(const Object* owner) const;

private:
    friend struct detail::RoutineAccess;

    enum class State : uint8_t { Free, Running, Finished, Stopped };
    enum class Phase : uint8_t { Idle, Update, EndOfFrame };

    struct Entry {
        // The innermost nested routine, resumed next; parents are linked from it.
        detail::RoutineCoroutine leaf;
        detail::PendingWait wait;
        uint64_t ownerKey = 0;
        uint32_t ownerPrev = detail::kNoSlot;
        uint32_t ownerNext = detail::kNoSlot;
        uint32_t generation = 1;
        State state = State::Free;
        bool executing = false;  // its code is on the call stack right now
    };
    struct SlotRef {
        uint32_t slot;
        uint32_t generation;
    };
    struct FrameClock {
        int64_t frame;
        double time;
        double unscaledTime;
    };

    bool Current(uint32_t slot, uint32_t generation) const {
        return slot < slots_.size() && slots_[slot].generation == generation && slots_[slot].state != State::Free;
    }
    bool Live(const Entry& entry) const {
        return entry.state == State::Running && detail::OwnerAlive(entry.ownerKey);
    }

    void Run(uint32_t slot);
    void Visit(SlotRef ref, const FrameClock& clock, bool joinsOnly, bool* sawJoin);
    bool IsDue(uint32_t slot, const FrameClock& clock);
    void End(uint32_t slot, State end);
    void Release(uint32_t slot);
    void Report(uint64_t ownerKey, std::exception_ptr error) const;
    void CompactOrder();
    bool Busy(const char* call) const;

    // Called by the waits.
    detail::PendingWait& BeginWait(uint32_t slot, detail::WaitKind kind);
    void Nest(uint32_t slot, detail::RoutineCoroutine nested);
    bool IsSelf(uint32_t slot, RoutineHandle handle) const;

    std::vector<Entry> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<SlotRef> order_;  // start order, the order of resumption
    std::vector<SlotRef> endOfFrame_;
    std::vector<SlotRef> endOfFrameDue_;
    detail::OwnerIndex<Entry> owners_;
    size_t liveCount_ = 0;
    int executing_ = 0;
    Phase phase_ = Phase::Idle;
    size_t staleOrder_ = 0;  // ended routines still listed in order_
    bool routineEnded_ = false;
};

namespace detail {

// The waits' way into the scheduler that runs the awaiting routine.
struct RoutineAccess {
    // The caller fills in the rest of the wait it returns.
    static PendingWait& BeginWait(RoutineCoroutine routine, WaitKind kind) {
        RoutinePromise& promise = routine.promise();
        return promise.scheduler->BeginWait(promise.slot, kind);
    }
    static void Nest(RoutineCoroutine routine, RoutineCoroutine nested) {
        RoutinePromise& promise = routine.promise();
        promise.scheduler->Nest(promise.slot, nested);
    }
    static bool IsSelf(RoutineCoroutine routine, RoutineHandle handle) {
        const RoutinePromise& promise = routine.promise();
        return promise.scheduler->IsSelf(promise.slot, handle);
    }
};

}  // namespace detail
}  // namespace engine
