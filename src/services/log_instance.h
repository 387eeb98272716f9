#pragma once
// LogInstance: the game's logging front. Features hand it their log lines;
// it records nothing in this build, so it can never fail a caller.

#include <string_view>

#include "foundation/t_single_behaviour.h"

class LogInstance : public TSingleBehaviour<LogInstance> {
    ENGINE_COMPONENT(LogInstance)

public:
    void LogEvent(std::string_view /*text*/, int /*level*/) {}

    // The same on the scene's instance; quietly nothing when there is none.
    static void Log(std::string_view text, int level) {
        if (LogInstance* instance = GetInstance()) instance->LogEvent(text, level);
    }

protected:
    bool WantsUpdates() const override { return false; }
};
