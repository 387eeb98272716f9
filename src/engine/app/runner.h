#pragma once
// Runner: opens the backend, lets the program set up its world, and runs
// the frame loop until quit (or a frame budget in headless runs). On the way
// out the pause notice and then the quit notice reach the components, and
// the shutdown hooks run.

#include <functional>

#include "engine/app/backend.h"

namespace engine {

class Runner {
public:
    // Returns the process exit code: 0 on a clean end.
    static int Run(const RunOptions& options, const std::function<void()>& boot);

    // Work for the way out (saving the preference store, closing audio).
    static void AddShutdownHook(std::function<void()> hook);
    static int64_t FramesRun() { return frames_; }

private:
    static inline int64_t frames_ = 0;
};

}  // namespace engine
