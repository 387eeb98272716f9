/*
 * Stores calls in reusable slots of entries_, links them per owner through owners_, and orders
 * them by due time in heap_. Schedule fills a slot and pushes a heap item; Update pops the due
 * items and hands each to RunCall. Cancelling frees the slot and raises its generation but leaves
 * the heap item behind, so an item must pass Current before its slot is used. Calls and the
 * destructors of their captures may re-enter this class, which is why functions are moved out
 * before they run or die.
 */
#include "engine/core/timed_calls.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// Frame times are float sums; without slack 0.1 s frames would reach a 0.3 s
// call one frame late.
constexpr double kTimeTolerance = 1e-6;

// Min-heap on time, then on scheduling order. A function object, so the heap
// operations inline it.
struct Later {
    // The standard heap functions keep the largest element in front, so comparing with "later"
    // puts the earliest call there.
    bool operator()(const auto& a, const auto& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};

// Falls back to the name alone when there is no owner or the owner can no longer be found.
std::string Describe(uint64_t ownerKey, const std::string& name) {
    std::string text = "Timed call '" + name + "'";
    if (ownerKey == 0) return text;
    Object* owner = detail::SlotObject(static_cast<uint32_t>(ownerKey), static_cast<uint32_t>(ownerKey >> 32));
    return owner ? text + " of " + owner->TypeSimpleName() : text;
}

}  // namespace

TimedCalls& TimedCalls::Default() {
    // Never destroyed: calls may capture objects whose statics are gone at exit.
    static TimedCalls* calls = new TimedCalls();
    return *calls;
}

void TimedCalls::Invoke(const Object* owner, std::string name, std::function<void()> call, float delay) {
    Schedule(owner, std::move(name), std::move(call), delay, 0);
}

void TimedCalls::InvokeRepeating(const Object* owner, std::string name, std::function<void()> call, float delay,
                                 float rate) {
    // Written as a negation so that NaN is refused too.
    if (!(rate > 0)) {
        Log::Warning("InvokeRepeating of '" + name + "' got a rate of " + std::to_string(rate) +
                     " seconds, so it was not scheduled; pass a rate above 0 (or use Invoke for one call).");
        return;
    }
    Schedule(owner, std::move(name), std::move(call), delay, rate);
}

void TimedCalls::Schedule(const Object* owner, std::string name, std::function<void()> call, float delay,
                          double rate) {
    if (!call) {
        Log::Warning("Invoke of '" + name + "' got an empty function, so it was not scheduled; pass the "
                     "function to call.");
        return;
    }
    // The negation also catches NaN, which would otherwise end up in due and upset the heap order.
    if (!(delay >= 0)) {
        Log::Warning("Invoke of '" + name + "' got a delay of " + std::to_string(delay) +
                     " seconds; pass 0 or more. It runs in the next frame instead.");
        delay = 0;
    }
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Entry& entry = entries_[slot];
    entry.name = std::move(name);
    entry.call = std::move(call);
    entry.due = Time::TotalTime() + delay;
    entry.rate = rate;
    entry.frame = Time::FrameCount();
    entry.ownerKey = detail::OwnerKey(owner);
    entry.used = true;
    owners_.Link(entries_, slot);
    ++liveCount_;
    Push(slot);
}

void TimedCalls::Push(uint32_t slot) {
    // Each push takes a new order number, so a repeating call queues behind calls already waiting
    // for the same time.
    heap_.push_back({entries_[slot].due, nextOrder_++, slot, entries_[slot].generation});
    std::push_heap(heap_.begin(), heap_.end(), Later{});
}

void TimedCalls::Cancel(const Object* owner, std::string_view name) {
    RemoveWhere(owner, [name](const Entry& entry) { return entry.name == name; });
}

void TimedCalls::CancelAll(const Object* owner) {
    RemoveWhere(owner, [](const Entry&) { return true; });
}

template <class Match>
void TimedCalls::RemoveWhere(const Object* owner, Match match) {
    // Collected first: dropping a function runs its captures' destructors.
    std::vector<std::pair<uint32_t, uint32_t>> removing;
    for (uint32_t slot = owners_.Head(detail::OwnerKey(owner)); slot != detail::kNoSlot;
         slot = entries_[slot].ownerNext) {
        if (match(entries_[slot])) removing.emplace_back(slot, entries_[slot].generation);
    }
    for (auto [slot, generation] : removing) {
        // Removing one entry can run destructors that cancel another or reuse its slot; the
        // generation check skips those.
        if (Current(slot, generation)) Remove(slot);
    }
}

bool TimedCalls::IsInvoking(const Object* owner, std::string_view name) const {
    for (uint32_t slot = owners_.Head(detail::OwnerKey(owner)); slot != detail::kNoSlot;
         slot = entries_[slot].ownerNext) {
        if (entries_[slot].name == name && Pending(entries_[slot])) return true;
    }
    return false;
}

bool TimedCalls::IsInvoking(const Object* owner) const {
    uint32_t slot = owners_.Head(detail::OwnerKey(owner));
    // Entries in one list share their owner, so looking at the head is enough.
    return slot != detail::kNoSlot && Pending(entries_[slot]);
}

void TimedCalls::Update() {
    if (updating_) {
        Log::Error("TimedCalls::Update was called from inside a timed call; call it once per frame from the "
                   "frame loop.");
        return;
    }
    updating_ = true;
    const int64_t frame = Time::FrameCount();
    const double now = Time::TotalTime();
    deferred_.clear();
    while (!heap_.empty() && heap_.front().due <= now + kTimeTolerance) {
        std::pop_heap(heap_.begin(), heap_.end(), Later{});
        Scheduled item = heap_.back();
        heap_.pop_back();
        if (!Current(item.slot, item.generation)) continue;  // cancelled
        Entry& entry = entries_[item.slot];
        // Parked outside the heap, because pushing it back would make this loop pop it again at
        // once. An Invoke with delay 0 made by a running call ends up here.
        if (entry.frame >= frame) {
            deferred_.push_back(item);  // scheduled this frame: the next one runs it
            continue;
        }
        // Calls of a destroyed owner are dropped lazily, when they come due.
        if (!detail::OwnerAlive(entry.ownerKey)) {
            Remove(item.slot);
            continue;
        }
        RunCall(item.slot, frame, now);
    }
    for (const Scheduled& item : deferred_) {
        // A call that ran later in the loop may have cancelled this one.
        if (!Current(item.slot, item.generation)) continue;
        heap_.push_back(item);
        std::push_heap(heap_.begin(), heap_.end(), Later{});
    }
    deferred_.clear();
    updating_ = false;
    // Cancelled items otherwise stay until their time comes. With 10 live calls the heap is
    // rebuilt once it holds more than 84 items.
    if (heap_.size() > 2 * liveCount_ + 64) CompactHeap();
}

void TimedCalls::RunCall(uint32_t slot, int64_t frame, double now) {
    Entry& entry = entries_[slot];
    const uint32_t generation = entry.generation;
    const bool repeating = entry.rate > 0;
    const uint64_t ownerKey = entry.ownerKey;
    // Moved out: the call may schedule others, and entries_ may grow under it.
    std::function<void()> call = std::move(entry.call);
    std::string onceName;  // a repeating call keeps its name in place for IsInvoking
    if (repeating) {
        // Advanced before the call and from the old due time, so the rhythm does not drift with
        // frame length.
        entry.due += entry.rate;
        entry.frame = frame;
    } else {
        onceName = std::move(entry.name);
        // Freed before the call runs, so the call is no longer pending and may schedule itself
        // under the same name. The entry reference must not be used after this.
        Remove(slot);
    }
    auto describe = [&] {
        // Looks the entry up again by slot, since the call may have grown entries_ or cancelled
        // itself.
        const bool kept = repeating && Current(slot, generation);
        return Describe(ownerKey, kept ? entries_[slot].name : repeating ? "(cancelled)" : onceName);
    };
    try {
        // Exceptions end here, so one failing call neither stops the others nor leaves updating_
        // set.
        call();
    } catch (const std::exception& e) {
        Log::Error(describe() + " failed: " + e.what());
    } catch (...) {
        Log::Error(describe() + " failed with an unknown exception");
    }
    // If the call cancelled itself, the function is not put back and dies with the local.
    if (repeating && Current(slot, generation)) {
        Entry& kept = entries_[slot];
        kept.call = std::move(call);
        // With a rate of 0.1, a due time of 1.0 and now at 1.35, the next time is 1.1, already
        // past; it runs once per Update until it has caught up.
        if (kept.due <= now + kTimeTolerance) {
            // Due again already (a long frame): straight to the next frame's list.
            deferred_.push_back({kept.due, nextOrder_++, slot, generation});
        } else {
            Push(slot);
        }
    }
}

void TimedCalls::Remove(uint32_t slot) {
    Entry& entry = entries_[slot];
    std::function<void()> dropped = std::move(entry.call);
    owners_.Unlink(entries_, slot);
    entry.name.clear();
    entry.call = nullptr;
    entry.used = false;
    // The new generation makes the heap items for this slot stale. On wrap-around 0 is skipped.
    if (++entry.generation == 0) entry.generation = 1;
    freeSlots_.push_back(slot);
    --liveCount_;
    // `dropped` dies here, after the slot is consistent again.
}

void TimedCalls::Reset() {
    // Dropped functions may schedule again; those are dropped too.
    while (liveCount_ > 0) {
        // Indexes and rereads the size, because Remove can run destructors that add entries.
        for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
            if (entries_[slot].used) Remove(slot);
        }
    }
    heap_.clear();
    deferred_.clear();
}

void TimedCalls::CompactHeap() {
    std::erase_if(heap_, [this](const Scheduled& item) { return !Current(item.slot, item.generation); });
    // Erasing breaks the heap order, so it is built anew.
    std::make_heap(heap_.begin(), heap_.end(), Later{});
}

}  // namespace engine
