#pragma once
// A fresh engine world for each test, and a frame stepper.

#include <gtest/gtest.h>

#include "engine/assets/paths.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "support/log_capture.h"

namespace testsupport {

// A temporary folder made for this test process and removed when it ends.
const std::string& ProcessDataFolder();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        // The build's assets (fonts, content), as the game finds them, and
        // a data folder of this test process's own, never the user's.
        engine::Paths::SetApplicationName("dovik-tests");
        engine::Paths::SetAssetsRoot(DOVIK_ASSETS_DIR);
        engine::Paths::SetPersistentDataPath(ProcessDataFolder());
    }
    void TearDown() override {
        engine::World::Reset();
        // A write the frame loop handed over lands before the test's folders go.
        engine::PreferenceStore::FinishWriting();
    }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine::World::Get().Step(dt);
    }

    LogCapture log_;
};

}  // namespace testsupport
