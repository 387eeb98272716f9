#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through their own sinks; keep the console quiet.
    engine::Log::SetEchoToStderr(false);
    return RUN_ALL_TESTS();
}
