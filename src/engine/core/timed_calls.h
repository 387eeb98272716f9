#pragma once
// TimedCalls: named calls an owner schedules after a delay, once or
// repeating, on scaled game time. The frame loop calls Update() once per
// frame.
//
// A call is never made from inside Invoke: it runs in the first Update() of
// a later frame whose Time::TotalTime() has reached its time, so a call
// scheduled in frame N (even with delay 0) runs in frame N + 1 at the
// earliest. A repeating call keeps its rhythm (each time is the previous one
// plus the rate, not "now plus the rate") and runs at most once per Update(),
// so after a long frame it catches up over the following frames.
//
// Calls keep running while their owner is merely deactivated; they are
// dropped once the owner is destroyed, or when cancelled. Calls may Invoke
// and Cancel freely, themselves included. A once-call is no longer pending
// while it runs (so it can schedule itself again under the same name); a
// repeating call stays pending and can Cancel itself.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/owner_index.h"

namespace engine {

class TimedCalls {
public:
    TimedCalls() = default;
    TimedCalls(const TimedCalls&) = delete;
    TimedCalls& operator=(const TimedCalls&) = delete;

    // The main world's timed calls.
    static TimedCalls& Default();

    void Invoke(const Object* owner, std::string name, std::function<void()> call, float delay);
    void InvokeRepeating(const Object* owner, std::string name, std::function<void()> call, float delay,
                         float rate);
    // Cancels every pending call of the owner with that name.
    void Cancel(const Object* owner, std::string_view name);
    void CancelAll(const Object* owner);
    bool IsInvoking(const Object* owner, std::string_view name) const;
    bool IsInvoking(const Object* owner) const;

    void Update();
    // Drops every call, for a fresh world.
    void Reset();

    size_t PendingCount() const { return liveCount_; }

private:
    struct Entry {
        std::string name;
        std::function<void()> call;
        double due = 0;
        double rate = 0;     // 0 for a once-call
        int64_t frame = 0;   // Time::FrameCount() when last scheduled
        uint64_t ownerKey = 0;
        uint32_t ownerPrev = detail::kNoSlot;
        uint32_t ownerNext = detail::kNoSlot;
        uint32_t generation = 1;
        bool used = false;
    };
    // A heap item; stale once its entry's generation moved on.
    struct Scheduled {
        double due;
        uint64_t order;  // ties run in the order they were scheduled
        uint32_t slot;
        uint32_t generation;
    };

    bool Current(uint32_t slot, uint32_t generation) const {
        return slot < entries_.size() && entries_[slot].used && entries_[slot].generation == generation;
    }
    bool Pending(const Entry& entry) const { return entry.used && detail::OwnerAlive(entry.ownerKey); }

    void Schedule(const Object* owner, std::string name, std::function<void()> call, float delay, double rate);
    void Push(uint32_t slot);
    void Remove(uint32_t slot);
    void RunCall(uint32_t slot, int64_t frame, double now);
    template <class Match>
    void RemoveWhere(const Object* owner, Match match);
    void CompactHeap();

    std::vector<Entry> entries_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Scheduled> heap_;
    std::vector<Scheduled> deferred_;
    detail::OwnerIndex<Entry> owners_;
    size_t liveCount_ = 0;
    uint64_t nextOrder_ = 0;
    bool updating_ = false;
};

}  // namespace engine
