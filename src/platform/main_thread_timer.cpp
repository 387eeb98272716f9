/*
 * Waiting calls are checked by a pump on the main thread that posts itself again while any remain.
 */
#include "platform/main_thread_timer.h"

#include <algorithm>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/time.h"

void MainThreadTimer::After(double seconds, std::function<void()> call) {
    // Negative delays count as zero.
    state_->pending.push_back({engine::Time::UnscaledTime() + std::max(seconds, 0.0), std::move(call)});
    PostPump(state_);
}

void MainThreadTimer::PostPump(const std::shared_ptr<State>& state) {
    if (state->pumpPosted) return;
    state->pumpPosted = true;
    std::weak_ptr<State> weak = state;
    engine::MainThreadDispatcher::Post([weak] {
        if (auto alive = weak.lock()) Pump(alive);
    });
}

void MainThreadTimer::Pump(const std::shared_ptr<State>& state) {
    // Cleared first, so a due call that uses After can post the next pump.
    state->pumpPosted = false;
    const double now = engine::Time::UnscaledTime();
    std::vector<std::function<void()>> due;
    auto& pending = state->pending;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->due <= now) {
            // Moved out before running, since a call may add to pending. Due calls run in the
            // order added, not by due time.
            due.push_back(std::move(it->call));
            it = pending.erase(it);
        } else {
            ++it;
        }
    }
    // What these calls schedule waits for a later frame.
    for (auto& call : due) call();
    if (!state->pending.empty()) PostPump(state);
}
