/*
 * Drives coroutine frames kept in a table of reusable slots. Start fills a slot and runs the first
 * step; the waits record through BeginWait what the routine waits for, and Update or
 * UpdateEndOfFrame calls Run again once that is due. A slot number plus a generation names a
 * routine, so handles and list entries go stale by themselves when Release frees the slot. Resumed
 * code and destructors can call back in, so an executing routine is first marked as ended and
 * released after its step returns.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/free_slots.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Frame times are float sums; without slack 0.1 s frames would reach a 0.3 s
// wait one frame late.
constexpr double kTimeTolerance = 1e-6;

// The key holds the owner's slot in its low 32 bits and the second lookup value in its high 32; 0
// means no owner.
std::string OwnerName(uint64_t ownerKey) {
    if (ownerKey == 0) return "Routine";
    Object* owner = detail::SlotObject(static_cast<uint32_t>(ownerKey), static_cast<uint32_t>(ownerKey >> 32));
    return owner ? "Routine of " + owner->TypeSimpleName() : "Routine of a destroyed object";
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        if (slots_[slot].state != State::Free) Release(slot);
    }
}

RoutineScheduler& RoutineScheduler::Default() {
    // Never destroyed: routine frames may hold objects whose statics are gone at exit.
    static RoutineScheduler* scheduler = new RoutineScheduler();
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(const Object* owner, Routine routine) {
    if (!routine.Valid()) {
        Log::Error("RoutineScheduler::Start got an empty Routine; pass the result of calling a routine "
                   "function (each one can be started once).");
        return {};
    }
    uint32_t slot = detail::AcquireSlot(slots_, freeSlots_);
    // From here the entry owns the frame, and the emptied parameter destroys nothing on return.
    detail::RoutineCoroutine coroutine = routine.Release();
    detail::RoutinePromise& promise = coroutine.promise();
    promise.scheduler = this;
    promise.slot = slot;

    Entry& entry = slots_[slot];
    entry.leaf = coroutine;
    entry.wait.kind = detail::WaitKind::None;
    entry.ownerKey = detail::OwnerKey(owner);
    entry.state = State::Running;
    entry.executing = false;
    owners_.Link(slots_, slot);
    ++liveCount_;
    // Keeps order_ bounded when many short routines start between updates: with 10 live routines,
    // this one included, it compacts from 75 stale entries on. Only when idle, because Update
    // walks order_ by index and removal would shift entries under it.
    if (phase_ == Phase::Idle && executing_ == 0 && staleOrder_ > liveCount_ + 64) CompactOrder();
    order_.push_back({slot, entry.generation});

    // Built before Run: the first step may end the routine, which changes the slot's generation,
    // or start others, which can move the entry.
    RoutineHandle handle(this, slot, entry.generation);
    Run(slot);
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (handle.scheduler_ != this) {
        if (handle.scheduler_) handle.scheduler_->Stop(handle);
        return;
    }
    // A handle whose routine has ended no longer matches the slot's generation and is ignored,
    // even if the slot is in use again.
    if (Current(handle.slot_, handle.generation_)) End(handle.slot_, State::Stopped);
}

void RoutineScheduler::StopAll(const Object* owner) {
    // Collected first: stopping runs destructors, which may start or stop routines.
    std::vector<SlotRef> stopping;
    for (uint32_t slot = owners_.Head(detail::OwnerKey(owner)); slot != detail::kNoSlot;
         slot = slots_[slot].ownerNext) {
        stopping.push_back({slot, slots_[slot].generation});
    }
    for (SlotRef ref : stopping) {
        // Checked again because ending an earlier routine may already have released this one.
        if (Current(ref.slot, ref.generation)) End(ref.slot, State::Stopped);
    }
}

bool RoutineScheduler::Busy(const char* call) const {
    // The phase matters as well as executing_: conditions and destructors can run during a pass
    // while no routine is executing.
    if (executing_ == 0 && phase_ == Phase::Idle) return false;
    Log::Error(std::string("RoutineScheduler::") + call +
               " was called from inside a routine or another update; call it once per frame from the "
               "frame loop.");
    return true;
}

void RoutineScheduler::Update() {
    if (Busy("Update")) return;
    phase_ = Phase::Update;
    // Read once, so every routine in the pass is measured against the same time.
    const FrameClock clock{Time::FrameCount(), Time::TotalTime(), Time::UnscaledTime()};
    routineEnded_ = false;
    bool sawJoin = false;
    // By index: routines started meanwhile append to order_.
    for (size_t i = 0; i < order_.size(); ++i) Visit(order_[i], clock, false, &sawJoin);
    // A routine that ended later in the pass still resumes its earlier awaiters this frame.
    while (sawJoin && routineEnded_) {
        // Cleared before the pass, so the loop repeats only if this pass ends another routine. Say
        // A awaits B, B awaits C, and they started in that order: C ends in the main pass, the
        // first repeat resumes B to its end, and the second resumes A.
        routineEnded_ = false;
        sawJoin = false;
        for (size_t i = 0; i < order_.size(); ++i) Visit(order_[i], clock, true, &sawJoin);
    }
    phase_ = Phase::Idle;
    // With 100 entries, 26 stale ones trigger this (26 * 4 > 100) and 25 do not.
    if (staleOrder_ > 64 || staleOrder_ * 4 > order_.size()) CompactOrder();
}

void RoutineScheduler::UpdateEndOfFrame() {
    if (Busy("UpdateEndOfFrame")) return;
    phase_ = Phase::EndOfFrame;
    // Waits begun from here on belong to the next frame's end.
    endOfFrameDue_.swap(endOfFrame_);
    endOfFrame_.clear();
    for (size_t i = 0; i < endOfFrameDue_.size(); ++i) {
        SlotRef ref = endOfFrameDue_[i];
        if (!Current(ref.slot, ref.generation)) continue;
        Entry& entry = slots_[ref.slot];
        if (entry.state != State::Running || entry.executing || entry.wait.kind != detail::WaitKind::EndOfFrame) {
            continue;
        }
        if (!detail::OwnerAlive(entry.ownerKey)) {
            End(ref.slot, State::Stopped);
            continue;
        }
        Run(ref.slot);
    }
    endOfFrameDue_.clear();
    phase_ = Phase::Idle;
}

void RoutineScheduler::Reset() {
    // Cleanup code may start routines again; those are stopped too.
    bool stoppedAny = true;
    // A cleanup may fill a slot the scan has already passed, so scanning repeats until a full pass
    // finds nothing running. Executing routines are only marked Stopped here, and Run releases
    // them.
    while (stoppedAny) {
        stoppedAny = false;
        for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
            if (slots_[slot].state == State::Running) {
                End(slot, State::Stopped);
                stoppedAny = true;
            }
        }
    }
    // Inside a pass the lists stay as they are, since a caller is still walking them; their stale
    // entries are skipped by Current.
    if (phase_ == Phase::Idle && executing_ == 0) {
        CompactOrder();
        endOfFrame_.clear();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (handle.scheduler_ != this) return handle.scheduler_ && handle.scheduler_->IsRunning(handle);
    return Current(handle.slot_, handle.generation_) && Live(slots_[handle.slot_]);
}

size_t RoutineScheduler::RunningCount() const {
    // Counted rather than taken from liveCount_, which still includes routines that have ended or
    // lost their owner but are not yet released.
    return static_cast<size_t>(
        std::count_if(slots_.begin(), slots_.end(), [this](const Entry& entry) { return Live(entry); }));
}

size_t RoutineScheduler::RunningCount(const Object* owner) const {
    size_t count = 0;
    for (uint32_t slot = owners_.Head(detail::OwnerKey(owner)); slot != detail::kNoSlot;
         slot = slots_[slot].ownerNext) {
        count += Live(slots_[slot]) ? 1 : 0;
    }
    return count;
}

// Resumes the innermost frame and keeps going until the routine waits, ends or is stopped. When A
// awaits B, Nest makes B the leaf, so the loop resumes B; if B ends in that step, A becomes the
// leaf again and goes on in the same call.
void RoutineScheduler::Run(uint32_t slot) {
    slots_[slot].executing = true;
    ++executing_;
    for (;;) {
        detail::RoutineCoroutine leaf = slots_[slot].leaf;
        slots_[slot].wait.kind = detail::WaitKind::None;
        leaf.resume();
        // Re-read after every step: the step may have started routines (slots_ grew).
        Entry& entry = slots_[slot];
        // Stopped, or its owner destroyed, during the step: it is not resumed again, but an
        // exception that ended the frame is still logged.
        if (!Live(entry)) {
            if (leaf.done() && leaf.promise().error) Report(entry.ownerKey, leaf.promise().error);
            break;
        }
        if (!leaf.done()) {
            if (entry.leaf != leaf) continue;  // a nested routine was awaited: run its first step
            break;                             // waiting
        }
        detail::RoutinePromise& promise = leaf.promise();
        if (!promise.parent) {
            entry.state = promise.error ? State::Stopped : State::Finished;
            if (promise.error) Report(entry.ownerKey, promise.error);  // log sinks may start routines
            break;
        }
        // The leaf moves to the parent before the finished frame is destroyed, so Release cannot
        // destroy that frame a second time.
        entry.leaf = promise.parent;
        // Moved out while the nested promise still exists; NestedWait::await_resume rethrows it
        // inside the parent.
        entry.leaf.promise().nestedError = std::move(promise.error);
        leaf.destroy();  // may run destructors that stop this routine
        if (!Live(slots_[slot])) break;
    }
    --executing_;
    // Looked up again, as a log sink or destructor may have started routines and moved the
    // entries.
    Entry& entry = slots_[slot];
    entry.executing = false;
    if (entry.state == State::Running && !detail::OwnerAlive(entry.ownerKey)) entry.state = State::Stopped;
    // Covers a stop requested during the step, which End left for this point because executing was
    // set.
    if (entry.state != State::Running) Release(slot);
}

void RoutineScheduler::Visit(SlotRef ref, const FrameClock& clock, bool joinsOnly, bool* sawJoin) {
    if (!Current(ref.slot, ref.generation)) return;
    Entry& entry = slots_[ref.slot];
    if (entry.state != State::Running || entry.executing) return;
    if (!detail::OwnerAlive(entry.ownerKey)) {
        End(ref.slot, State::Stopped);
        return;
    }
    if (joinsOnly && entry.wait.kind != detail::WaitKind::Join) return;
    bool due = false;
    try {
        due = IsDue(ref.slot, clock);
    } catch (...) {
        // The condition may have stopped its own routine before throwing; the slot is then no
        // longer its own.
        if (!Current(ref.slot, ref.generation)) return;
        Report(slots_[ref.slot].ownerKey, std::current_exception());
        End(ref.slot, State::Stopped);
        return;
    }
    // A condition may have stopped the routine.
    if (!Current(ref.slot, ref.generation) || !Live(slots_[ref.slot])) return;
    if (due) {
        Run(ref.slot);
    } else if (slots_[ref.slot].wait.kind == detail::WaitKind::Join) {
        *sawJoin = true;
    }
}

bool RoutineScheduler::IsDue(uint32_t slot, const FrameClock& clock) {
    const detail::PendingWait& wait = slots_[slot].wait;
    // A wait begun in frame 10 is due in frame 11 at the earliest, so a routine started or resumed
    // in this frame is not resumed twice by the pass.
    if (wait.frame >= clock.frame) return false;  // never in the frame the wait began
    switch (wait.kind) {
        case detail::WaitKind::NextFrame: return true;
        // A wait of 0.5 s begun at 1.0 is due at 1.5; a clock of 1.4999995 already passes, one of
        // 1.49 does not.
        case detail::WaitKind::Seconds: return clock.time + kTimeTolerance >= wait.due;
        case detail::WaitKind::Realtime: return clock.unscaledTime + kTimeTolerance >= wait.due;
        case detail::WaitKind::Until: return wait.condition();
        case detail::WaitKind::While: return !wait.condition();
        case detail::WaitKind::Join: return !wait.target.IsRunning();
        case detail::WaitKind::Async: return wait.operation->IsDone();
        case detail::WaitKind::None:
        // UpdateEndOfFrame resumes these from its own list.
        case detail::WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::End(uint32_t slot, State end) {
    Entry& entry = slots_[slot];
    if (entry.state != State::Running) return;  // the first end decides
    entry.state = end;
    if (!entry.executing) Release(slot);  // a running routine is released when it suspends
}

void RoutineScheduler::Release(uint32_t slot) {
    Entry& entry = slots_[slot];
    // Taken before the entry is cleared; the loop below needs it to reach the whole chain of
    // nested frames.
    detail::RoutineCoroutine leaf = entry.leaf;
    owners_.Unlink(slots_, slot);
    entry.leaf = {};
    entry.wait.kind = detail::WaitKind::None;
    entry.state = State::Free;
    entry.executing = false;
    // Makes existing handles and list entries stale. Wrapping from 4294967295 skips 0, the
    // generation of a default handle.
    if (++entry.generation == 0) entry.generation = 1;
    freeSlots_.push_back(slot);
    --liveCount_;
    ++staleOrder_;
    routineEnded_ = true;
    // The slot is clean before any destructor runs, so they may use the scheduler freely.
    while (leaf) {
        // Read first, because the link lives in the promise that destroy() frees. The walk goes
        // from the innermost frame outwards.
        detail::RoutineCoroutine parent = leaf.promise().parent;
        leaf.destroy();
        leaf = parent;
    }
}

void RoutineScheduler::Report(uint64_t ownerKey, std::exception_ptr error) const {
    std::string what = "an unknown exception";
    try {
        // Rethrowing is how the message is read out of an exception_ptr; types not derived from
        // std::exception keep the default text.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error(OwnerName(ownerKey) + " ended by an exception: " + what);
}

void RoutineScheduler::CompactOrder() {
    staleOrder_ = 0;
    std::erase_if(order_, [this](SlotRef ref) { return !Current(ref.slot, ref.generation); });
}

// Stamps the wait with the current frame for IsDue. The returned reference points into slots_, so
// fill it in at once, before anything can start a routine.
detail::PendingWait& RoutineScheduler::BeginWait(uint32_t slot, detail::WaitKind kind) {
    Entry& entry = slots_[slot];
    entry.wait.kind = kind;
    // Drops whatever an earlier condition captured, whichever kind of wait follows.
    entry.wait.condition = nullptr;
    entry.wait.frame = Time::FrameCount();
    if (kind == detail::WaitKind::EndOfFrame) endOfFrame_.push_back({slot, entry.generation});
    return entry.wait;
}

// Only links the frame in; Run notices the changed leaf and resumes it. Nested frames share the
// slot, so one handle and one wait serve the whole chain.
void RoutineScheduler::Nest(uint32_t slot, detail::RoutineCoroutine nested) {
    detail::RoutinePromise& promise = nested.promise();
    promise.scheduler = this;
    promise.slot = slot;
    promise.parent = slots_[slot].leaf;
    slots_[slot].leaf = nested;
}

bool RoutineScheduler::IsSelf(uint32_t slot, RoutineHandle handle) const {
    // Because of that shared slot, a nested routine awaiting the handle of its outermost routine
    // also counts as itself.
    return handle.scheduler_ == this && handle.slot_ == slot && Current(slot, handle.generation_);
}

}  // namespace engine
