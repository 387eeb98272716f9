#pragma once
// SdkWorker: the one thread of a stand-in platform SDK. Tasks run on it in
// order of their due time (posting order among equals), the way a real SDK
// answers from its own callback thread. Stopping (or destroying) drops the
// tasks still waiting and joins the thread: once Stop returns, nothing of
// this worker runs any more.
//
// Under driven tasks (tests) no thread starts: the tasks run on the main
// thread as the world steps, on the steps' clock.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/driven_tasks.h"

class SdkWorker {
public:
    using Task = std::function<void()>;

    SdkWorker() = default;
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;
    ~SdkWorker() { Stop(); }

    // Safe from any thread. The thread starts with the first task; after
    // Stop, tasks are dropped. Driven or threaded is chosen per task.
    void Post(std::chrono::milliseconds delay, Task task);
    void Post(Task task) { Post(std::chrono::milliseconds(0), std::move(task)); }

    void Stop();
    bool IsWorkerThread() const;

private:
    void Run();

    using Clock = std::chrono::steady_clock;
    // Due time, then posting order.
    using Key = std::pair<Clock::time_point, uint64_t>;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<Key, Task> tasks_;
    uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id threadId_;
    engine::DrivenTasks::Lane driven_;
};
