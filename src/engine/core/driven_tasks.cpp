/*
 * Keeps one process-wide queue, sorted by due microsecond and posting order, with a clock that
 * moves only in Advance. Lanes put tasks in under their own id; Advance takes them out one at a
 * time and runs them unlocked, so a task may post or close a lane itself. One mutex guards the
 * queue, the clock and both counters; the on/off flag is atomic and read without it.
 */
#include "engine/core/driven_tasks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Waiting {
    uint64_t lane;
    DrivenTasks::Task task;
};

struct State {
    std::mutex mutex;
    // Due time, then posting order.
    std::map<std::pair<int64_t, uint64_t>, Waiting> tasks;
    int64_t now = 0;
    uint64_t nextOrder = 0;
    uint64_t nextLane = 1;
};

State& S() {
    static State state;
    return state;
}

std::atomic<bool> g_on{false};

}  // namespace

void DrivenTasks::SetOn(bool on) { g_on = on; }
bool DrivenTasks::IsOn() { return g_on; }

std::size_t DrivenTasks::PendingCount() {
    std::lock_guard lock(S().mutex);
    return S().tasks.size();
}

std::size_t DrivenTasks::Advance(float seconds) {
    // The game never turns it on: its frames take no lock here.
    if (!IsOn()) return 0;
    State& s = S();
    uint64_t limit;
    int64_t now;
    {
        std::lock_guard lock(s.mutex);
        // Kept in whole microseconds: a step of 0.016 s adds 16000. A negative step counts as
        // zero, so the clock never runs backwards.
        s.now += std::llround(std::max(seconds, 0.0f) * 1e6);
        now = s.now;
        // Tasks posted from here on get this order or higher and are passed over below, so a task
        // that reposts itself with no delay cannot keep the loop going for ever.
        limit = s.nextOrder;
    }
    std::size_t ran = 0;
    for (;;) {
        Task task;
        {
            std::lock_guard lock(s.mutex);
            // The search restarts at the front each round, because the task just run may have
            // posted or dropped entries.
            auto it = s.tasks.begin();
            while (it != s.tasks.end() && it->first.first <= now && it->first.second >= limit) ++it;
            if (it == s.tasks.end() || it->first.first > now) break;
            task = std::move(it->second.task);
            s.tasks.erase(it);
        }
        task();
        task = nullptr;  // its captures go before the lock is taken again
        ++ran;
    }
    return ran;
}

DrivenTasks::Lane::Lane() {
    std::lock_guard lock(S().mutex);
    id_ = S().nextLane++;
}

void DrivenTasks::Lane::Post(std::chrono::milliseconds delay, Task task) {
    if (!task) return;
    State& s = S();
    std::lock_guard lock(s.mutex);
    // With the clock at 16000, a delay of 5 ms is due at 21000.
    const int64_t due = s.now + std::max<int64_t>(delay.count(), 0) * 1000;
    s.tasks.emplace(std::pair{due, s.nextOrder++}, Waiting{id_, std::move(task)});
}

void DrivenTasks::Lane::Close() {
    std::map<std::pair<int64_t, uint64_t>, Waiting> dropped;
    {
        State& s = S();
        std::lock_guard lock(s.mutex);
        for (auto it = s.tasks.begin(); it != s.tasks.end();) {
            // Extracting moves the whole node across, so no task is destroyed while the lock is
            // held.
            if (it->second.lane == id_) dropped.insert(s.tasks.extract(it++));
            else ++it;
        }
    }
    // Destroyed unlocked: their captures may post again.
}

}  // namespace engine
