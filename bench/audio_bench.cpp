// Costs of the audio paths that run during play: loading clips, reading Ogg
// headers, and starting one-shots while other sounds are going.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_vorbis_info.h"
#include "engine/audio/wav_format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

// Times three audio paths on generated sound or a small test file: loading a WAV image from
// memory, reading Ogg headers, and a start, query, stop and update cycle on one source while
// others loop. Sine supplies the samples for the WAV image and for the looping and one-shot clips.
// Fixtures are built before each timed loop, so only the engine calls are measured. The last
// benchmark resets the world and then the device at both ends, so each count of loops starts
// afresh.
std::vector<int16_t> Sine(int frames, int channels) {
    std::vector<int16_t> out(size_t(frames) * size_t(channels));
    // The phase advances per value, not per frame, so in stereo the two channels take alternate
    // points of one wave. The peak of 8000 fits int16_t.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(8000 * std::sin(double(i) * 0.05));
    return out;
}

void BM_LoadWavFromMemory(benchmark::State& state) {
    engine::AudioDevice::Close();
    auto image = engine::WavFormat::Encode(44100, 2, Sine(44100, 2));  // one second
    for (auto _ : state) {
        auto clip = engine::AudioClip::LoadFromMemory("b", image);
        benchmark::DoNotOptimize(clip);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}
BENCHMARK(BM_LoadWavFromMemory);

void BM_ReadOggHeaders(benchmark::State& state) {
    // Two parent_path calls drop the file name and then bench, leaving the source root. The path
    // is fixed at compile time, so the source tree must still be there at run time.
    auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/engine/audio/data/tone.ogg";
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that fails to open also ends up here, as an empty vector.
    if (bytes.empty()) {
        state.SkipWithError("tone.ogg not found");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::OggVorbisReader::Read(bytes).Ok());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadOggHeaders);

// One-shot start, a query and the frame bookkeeping, with `range(0)` looping
// sounds already going on other sources.
void BM_SilentOneShotWithOthersSounding(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::World::Reset();
    (void)engine::AudioDevice::Open(engine::AudioBackend::Silent);
    engine::AudioDevice::Reset();
    // 2205 frames at 22050 Hz make a loop of 0.1 s; the click below lasts about 10 ms.
    auto loop = engine::AudioClip::FromSamples("loop", 22050, 1, Sine(2205, 1));
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = engine::GameObject::Create("Bg" + std::to_string(i))->AddComponent<engine::AudioSource>();
        s->SetClip(loop);
        s->SetLoop(true);
        s->Play();
    }
    auto* sfx = engine::GameObject::Create("Sfx")->AddComponent<engine::AudioSource>();
    auto click = engine::AudioClip::FromSamples("click", 22050, 1, Sine(220, 1));
    for (auto _ : state) {
        sfx->PlayOneShot(click);
        benchmark::DoNotOptimize(sfx->IsPlaying());
        sfx->Stop();
        engine::AudioDevice::Update();
    }
    engine::World::Reset();
    engine::AudioDevice::Reset();
}
BENCHMARK(BM_SilentOneShotWithOthersSounding)->Arg(0)->Arg(16)->Arg(128);

}  // namespace
