#include "engine/core/main_thread_dispatcher.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainThreadDispatcher::Task> tasks;
};

Queue& GetQueue() {
    static Queue queue;
    return queue;
}

// Set while a batch runs, so a task that pumps again is caught instead of
// running work that was meant for the next frame.
thread_local bool t_running = false;

}  // namespace

void MainThreadDispatcher::Post(Task task) {
    if (!task) {
        Log::Warning("MainThreadDispatcher::Post was given an empty function; pass the work to run.");
        return;
    }
    Queue& queue = GetQueue();
    std::lock_guard lock(queue.mutex);
    queue.tasks.push_back(std::move(task));
}

std::size_t MainThreadDispatcher::RunPending() {
    if (t_running) {
        Log::Warning(
            "MainThreadDispatcher::RunPending was called from inside a posted task; call it once per "
            "frame from the frame loop only.");
        return 0;
    }
    std::vector<Task> batch;
    {
        Queue& queue = GetQueue();
        std::lock_guard lock(queue.mutex);
        batch.swap(queue.tasks);
    }
    t_running = true;
    for (auto& task : batch) {
        // One failing task must not cost the others their turn (a lost web
        // completion would leave its request running forever).
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("A task posted to the main thread threw: ") + e.what());
        } catch (...) {
            Log::Error("A task posted to the main thread threw a non-standard exception.");
        }
        task = nullptr;  // release its captures now, still outside the lock
    }
    t_running = false;
    return batch.size();
}

std::size_t MainThreadDispatcher::PendingCount() {
    Queue& queue = GetQueue();
    std::lock_guard lock(queue.mutex);
    return queue.tasks.size();
}

void MainThreadDispatcher::Reset() {
    std::vector<Task> dropped;
    {
        Queue& queue = GetQueue();
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.tasks);
    }
    // Captures are destroyed here, unlocked: their destructors may Post.
}

}  // namespace engine
