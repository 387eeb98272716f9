#pragma once
// LogInstance: the game's logging front. Features hand it their log lines;
// it records nothing in this build, so it can never fail a caller. A watcher
// may be set (tests do) to see the lines as they are handed in.

#include <functional>
#include <string_view>
#include <utility>

#include "foundation/t_single_behaviour.h"

class LogInstance : public TSingleBehaviour<LogInstance> {
    ENGINE_COMPONENT(LogInstance)

public:
    using Watcher = std::function<void(std::string_view text, int level)>;

    void LogEvent(std::string_view text, int level) {
        if (Watcher& watcher = WatcherSlot()) watcher(text, level);
    }
    void LogEvent(std::string_view /*tag*/, std::string_view text, int level) { LogEvent(text, level); }

    // The same on the scene's instance; quietly nothing when there is none.
    static void Log(std::string_view text, int level) {
        if (LogInstance* instance = GetInstance()) instance->LogEvent(text, level);
    }

    // Pass an empty watcher to stop watching.
    static void SetWatcher(Watcher watcher) { WatcherSlot() = std::move(watcher); }

protected:
    bool WantsUpdates() const override { return false; }

private:
    static Watcher& WatcherSlot() {
        static Watcher watcher;
        return watcher;
    }
};
