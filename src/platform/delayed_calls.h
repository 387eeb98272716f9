#pragma once
// DelayedCalls: runs each call on a thread of its own after its delay, the
// way a platform service answers from its own threads. Destroying the set
// ends the waits at once: calls still waiting never run. Under driven tasks
// (tests) the calls run on the main thread as the world steps instead.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/driven_tasks.h"

class DelayedCalls {
public:
    DelayedCalls() = default;
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;
    ~DelayedCalls();

    void After(std::chrono::milliseconds delay, std::function<void()> call);

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    engine::DrivenTasks::Lane driven_;
};
