#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    // No test reaches a real display or speaker unless it asks for one.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through their own sinks; keep the console quiet
    // unless DOVIK_TEST_LOG asks to see them.
    engine::Log::SetEchoToStderr(std::getenv("DOVIK_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
