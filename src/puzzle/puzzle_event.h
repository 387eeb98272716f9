#pragma once
// PuzzleEvent<Args...>: an event with any number of listeners, called in
// the order they were added. Raising one without listeners does nothing.

#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class PuzzleEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }

    void Invoke(Args... args) const {
        // A copy: a listener may add another while the event is raised.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};
