/*
 * Gives each call a thread that waits on a shared condition variable until its delay passes or the
 * destructor sets stopping_. Under driven tasks the calls go to a lane instead.
 */
#include "platform/delayed_calls.h"

DelayedCalls::~DelayedCalls() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Taken out under the lock but joined without it, since a waking thread needs the mutex to
        // leave its wait.
        threads.swap(threads_);
    }
    driven_.Close();
    wake_.notify_all();
    for (std::thread& thread : threads) {
        // The last owner of the service may be one of its own calls, which
        // cannot wait for itself.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
}

void DelayedCalls::After(std::chrono::milliseconds delay, std::function<void()> call) {
    if (engine::DrivenTasks::IsOn()) {
        driven_.Post(delay, std::move(call));
        return;
    }
    std::lock_guard lock(mutex_);
    threads_.emplace_back([this, delay, call = std::move(call)] {
        {
            std::unique_lock wait(mutex_);
            // True means the set is stopping and the call is dropped; false means the delay ran
            // out.
            if (wake_.wait_for(wait, delay, [this] { return stopping_; })) return;
        }
        if (call) call();
    });
}
