#pragma once
// Sound files for the audio tests: sine tones written as WAV into a scratch
// folder, the shipped Ogg Vorbis tone, and a fixture with the device open.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/wav_format.h"
#include "engine/core/world.h"
#include "support/engine_fixture.h"

namespace audiotest {

// 0.75 s of 440 Hz, mono, 22050 Hz (16537 frames).
inline std::string OggTonePath() { return std::string(DOVIK_SOURCE_DIR) + "/tests/engine/audio/data/tone.ogg"; }

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<int16_t> Sine(float seconds, int frequency = 22050, int channels = 1, float toneHz = 440) {
    size_t frames = static_cast<size_t>(std::lround(seconds * float(frequency)));
    std::vector<int16_t> samples(frames * size_t(channels));
    for (size_t f = 0; f < frames; ++f) {
        double phase = 2 * M_PI * toneHz * double(f) / frequency;
        auto s = static_cast<int16_t>(std::lround(12000 * std::sin(phase)));
        for (int c = 0; c < channels; ++c) samples[f * size_t(channels) + size_t(c)] = s;
    }
    return samples;
}

inline std::vector<uint8_t> SineWavBytes(float seconds, int frequency = 22050, int channels = 1) {
    return engine::WavFormat::Encode(frequency, channels, Sine(seconds, frequency, channels));
}

// A scratch folder per test, removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::path(DOVIK_TEST_OUTPUT_DIR) / "audio_scratch" /
               (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~ScratchDir() { std::filesystem::remove_all(dir_); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        auto path = (dir_ / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string WriteSineWav(const std::string& name, float seconds, int frequency = 22050, int channels = 1) const {
        return Write(name, SineWavBytes(seconds, frequency, channels));
    }

private:
    std::filesystem::path dir_;
};

// A fresh world with the device open on `backend` and its per-frame
// bookkeeping hooked in, as the program does.
class AudioTest : public testsupport::EngineTest {
protected:
    explicit AudioTest(engine::AudioBackend backend = engine::AudioBackend::Silent) : backend_(backend) {}

    void SetUp() override {
        EngineTest::SetUp();
        // Never the machine's speakers: the dummy driver plays in real time
        // without hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto opened = engine::AudioDevice::Open(backend_);
        opened_ = opened.Ok();
        if (!opened_) openFailure_ = opened.Reason();
        engine::AudioDevice::Reset();
        engine::AudioSystem::Install();
        log_.Clear();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AudioDevice::Reset();
        engine::AudioDevice::Close();
    }

    static engine::AudioClipPtr Tone(float seconds, const std::string& name = "tone") {
        return engine::AudioClip::FromSamples(name, 22050, 1, Sine(seconds));
    }

    engine::AudioBackend backend_;
    bool opened_ = false;
    std::string openFailure_;
};

}  // namespace audiotest
