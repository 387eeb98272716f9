#pragma once
// MainThreadTimer: the calls a stand-in service answers with, each run on
// the main thread once its seconds of unscaled time have passed, at the
// earliest on the next frame. A pump task is posted to the main-thread
// dispatcher once a frame while anything waits; calls still waiting when
// the timer goes are dropped.

#include <functional>
#include <memory>
#include <vector>

class MainThreadTimer {
public:
    void After(double seconds, std::function<void()> call);
    size_t PendingCount() const { return state_->pending.size(); }

private:
    struct Pending {
        double due = 0;
        std::function<void()> call;
    };
    struct State {
        std::vector<Pending> pending;
        bool pumpPosted = false;
    };
    static void PostPump(const std::shared_ptr<State>& state);
    static void Pump(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
