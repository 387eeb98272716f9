/*
 * Runs delayed tasks from a sorted map on one lazily started thread, or passes them to the driven
 * lane. Post adds and signals, Run takes the earliest due task, and Stop empties the map and ends
 * the thread. The mutex is released while a task runs, so a task may post again.
 */
#include "platform/sdk_worker.h"

void SdkWorker::Post(std::chrono::milliseconds delay, Task task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        if (engine::DrivenTasks::IsOn()) {
            driven_.Post(delay, std::move(task));
            return;
        }
        // The counter keeps keys unique; with equal keys emplace would discard the second task.
        tasks_.emplace(Key{Clock::now() + delay, nextOrder_++}, std::move(task));
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
            threadId_ = thread_.get_id();
        }
    }
    wake_.notify_one();
}

void SdkWorker::Stop() {
    std::thread thread;
    std::map<Key, Task> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(tasks_);
        thread.swap(thread_);
    }
    driven_.Close();
    wake_.notify_all();
    if (!thread.joinable()) return;
    // A task cannot wait for its own thread; it ends with its task.
    if (thread.get_id() == std::this_thread::get_id())
        thread.detach();
    else
        thread.join();
    // `dropped` goes here, unlocked: its captures may post again (refused).
}

bool SdkWorker::IsWorkerThread() const {
    std::lock_guard lock(mutex_);
    return threadId_ == std::this_thread::get_id();
}

void SdkWorker::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto first = tasks_.begin();
        if (first->first.first > Clock::now()) {
            // After each wake the loop starts over, because an earlier task may have arrived or
            // Stop may have been called.
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        Task task = std::move(first->second);
        tasks_.erase(first);
        lock.unlock();
        task();
        task = nullptr;  // its captures go before the lock is taken again
        lock.lock();
    }
}
