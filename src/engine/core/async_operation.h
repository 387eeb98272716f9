#pragma once
// AsyncOperation: work that finishes in a later frame (scene load, web
// request, file read). It has one small state and exactly one end: the
// completion callbacks run once, on the main thread, when it leaves Running.
// Routines can wait on one (routine.h).

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    enum class State { Running, Succeeded, Failed, Aborted };
    using Callback = std::function<void(AsyncOperation&)>;

    virtual ~AsyncOperation() = default;

    State GetState() const { return state_; }
    bool IsDone() const { return state_ != State::Running; }
    bool Succeeded() const { return state_ == State::Succeeded; }
    float Progress() const { return progress_; }

    // Runs at once when the operation has already ended.
    void OnCompleted(Callback callback) {
        if (IsDone()) {
            callback(*this);
            return;
        }
        callbacks_.push_back(std::move(callback));
    }

protected:
    void SetProgress(float progress) { progress_ = progress; }
    // The first call decides the end; later calls are ignored.
    void Finish(State end) {
        if (IsDone() || end == State::Running) return;
        state_ = end;
        if (end == State::Succeeded) progress_ = 1.0f;
        auto callbacks = std::move(callbacks_);
        callbacks_.clear();
        for (auto& cb : callbacks) cb(*this);
    }

private:
    State state_ = State::Running;
    float progress_ = 0.0f;
    std::vector<Callback> callbacks_;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
