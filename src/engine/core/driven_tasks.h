#pragma once
// DrivenTasks: a way for tests to run work meant for a thread of its own on
// the main thread instead, so that its outcome never depends on the load of
// the machine. Off (threads, as in the game) unless a test turns it on.
//
// While on, owners (a service's worker, its delayed calls) hand their tasks
// to a Lane instead of a thread. Each world step advances the steps' clock by
// the step's frame time, then runs the tasks due by it that were waiting when
// the step began, in due-time then posting order; what they post waits for a
// later step. A lane that closes drops its tasks still waiting.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class DrivenTasks {
public:
    using Task = std::function<void()>;

    // Set for a whole test, before the services start.
    static void SetOn(bool on);
    static bool IsOn();

    // Main thread, once per world step; nothing while off.
    static std::size_t Advance(float seconds);
    static std::size_t PendingCount();

    // One owner's tasks. Safe from any thread.
    class Lane {
    public:
        Lane();
        Lane(const Lane&) = delete;
        Lane& operator=(const Lane&) = delete;
        ~Lane() { Close(); }

        void Post(std::chrono::milliseconds delay, Task task);
        // Drops what waits; later posts are still taken.
        void Close();

    private:
        uint64_t id_;
    };
};

}  // namespace engine
