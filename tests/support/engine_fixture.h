#pragma once
// A fresh engine world for each test, and a frame stepper.

#include <gtest/gtest.h>

#include "engine/assets/paths.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The build's assets (fonts, content), as the game finds them.
        engine::Paths::SetAssetsRoot(DOVIK_ASSETS_DIR);
    }
    void TearDown() override { engine::World::Reset(); }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Step(dt);
    }

    LogCapture log_;
};

}  // namespace testsupport
