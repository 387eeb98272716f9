#pragma once
// The sound and music players' tests: the silent audio device (its play
// log shows what would sound), the audio system, the user's switches, and
// short clips made from samples.

#include <vector>

#include <gtest/gtest.h>

#include "data/user_data_container.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "support/engine_fixture.h"

namespace shelltest {

class PlayerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioBackend::Silent).Ok());
        engine::AudioDevice::Reset();
        engine::AudioSystem::Install();
        user_ = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AudioDevice::Reset();
        engine::AudioDevice::Close();
    }

    static engine::AudioClipPtr Clip(const char* name, float seconds) {
        return engine::AudioClip::FromSamples(name, 22050, 1,
                                              std::vector<int16_t>(static_cast<size_t>(22050 * seconds), 800));
    }

    UserDataContainer* user_ = nullptr;
};

}  // namespace shelltest
