#pragma once
// MainThreadDispatcher: the one way for other threads to hand work to the
// main thread. Anyone may Post; the frame loop calls RunPending once a frame,
// so posted work sees the same world as the rest of the frame.

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadDispatcher {
public:
    using Task = std::function<void()>;

    // Safe from any thread. The task runs during a later RunPending.
    static void Post(Task task);

    // Main thread, once per frame. Runs the tasks posted before this call
    // started, in post order; tasks they post wait for the next frame.
    // Returns how many tasks ran.
    static std::size_t RunPending();

    static std::size_t PendingCount();

    // Drops every queued task unrun (a fresh world for tests, or shutdown).
    static void Reset();
};

}  // namespace engine
