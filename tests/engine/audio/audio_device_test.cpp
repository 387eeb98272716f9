// The device: its play log, resets, backend switching, and the mixer
// backend on SDL's dummy driver (which plays in real time without hardware).

#include "engine/audio/audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <thread>

#include "audio_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_backend.h"
#include "engine/core/game_object.h"

using engine::AudioBackend;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Runs on the silent backend, where sounds advance by the frames that Step makes and not by a
// clock, so the ends of sounds come at repeatable moments.
class AudioDeviceSilent : public audiotest::AudioTest {
protected:
    AudioSource* MakeSource(const std::string& name, float seconds = 1.0f) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        // The clip is named after the source, as in "Loop-clip", so a record can be told from its
        // neighbours.
        s->SetClip(Tone(seconds, name + "-clip"));
        return s;
    }
};

}  // namespace

TEST_F(AudioDeviceSilent, PlayLogKeepsTheNewestRecordsUpToItsCapacity) {
    AudioDevice::SetPlayLogCapacity(3);
    auto* s = MakeSource("Sfx");
    for (int i = 0; i < 5; ++i) {
        // One step comes before each shot, so shot 0 is logged at frame 1 and shot 4 at frame 5.
        Step();
        s->PlayOneShot(Tone(0.1f, "shot" + std::to_string(i)));
    }
    // This is a reference to the live log, not a copy: the smaller capacity and the clearing below
    // are seen through it.
    const auto& log = AudioDevice::PlayLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log.front().clip, "shot2");
    EXPECT_EQ(log.back().clip, "shot4");
    EXPECT_EQ(log.back().frame, 5);
    // Lowering the capacity trims the log at once, from the oldest end, without waiting for
    // another sound.
    AudioDevice::SetPlayLogCapacity(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front().clip, "shot4");
    AudioDevice::ClearPlayLog();
    EXPECT_TRUE(log.empty());
}

TEST_F(AudioDeviceSilent, ResetStopsEverythingAndClearsTheLog) {
    auto* a = MakeSource("A");
    a->SetLoop(true);
    a->Play();
    MakeSource("B")->Play();
    AudioDevice::Reset();
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
    EXPECT_TRUE(AudioDevice::PlayLog().empty());
    EXPECT_FALSE(a->IsPlaying());
    // Reset empties the device but does not close it.
    EXPECT_TRUE(AudioDevice::IsOpen());
    a->Play();  // the source is still usable
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(AudioDeviceSilent, UpdateDropsEndedSoundsAndKeepsTheRest) {
    MakeSource("Short", 0.1f)->Play();
    auto* looping = MakeSource("Loop", 0.1f);
    looping->SetLoop(true);
    looping->Play();
    // Twelve frames outlast the 0.1 s clips. The looping source has the same length, so only its
    // loop flag keeps it in the list.
    Step(12);
    auto sounding = AudioDevice::Sounding();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_EQ(sounding[0].source, "Loop");
    EXPECT_TRUE(sounding[0].loop);
}

TEST_F(AudioDeviceSilent, PlayingBeforeOpenWarnsOnceAndIsStillTracked) {
    AudioDevice::Close();
    auto* s = MakeSource("Early", 0.2f);
    s->Play();
    // The second Play would warn again if the warning were not held to one.
    s->Play();
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"call AudioDevice::Open(AudioBackend::Mixer) at startup"}), 1);
    EXPECT_TRUE(s->IsPlaying());
    // Even with no device open the sound runs its course: fifteen frames are enough to end 0.2 s.
    Step(15);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioDeviceSilent, ReopeningTheSameBackendKeepsSoundsAndSwitchingStopsThem) {
    auto* s = MakeSource("S");
    s->Play();
    ASSERT_TRUE(AudioDevice::Open(AudioBackend::Silent).Ok());
    EXPECT_TRUE(s->IsPlaying());
    // The mixer may fail to open on this machine. The expectation after the block holds either
    // way, since even a failed switch stops the sounds of the backend before it.
    if (AudioDevice::Open(AudioBackend::Mixer).Ok()) {
        EXPECT_EQ(AudioDevice::Backend(), AudioBackend::Mixer);
    }
    EXPECT_FALSE(s->IsPlaying());
    ASSERT_TRUE(AudioDevice::Open(AudioBackend::Silent).Ok());
    EXPECT_FALSE(engine::MixerBackend::IsOpen());
}

// Mixer backend: sounds go through real SDL_mixer channels, timed by the
// audio thread rather than by frames.
class AudioDeviceMixer : public audiotest::AudioTest {
protected:
    AudioDeviceMixer() : AudioTest(AudioBackend::Mixer) {}
    void SetUp() override {
        AudioTest::SetUp();
        // The skip comes before the source is created, so source_ stays null when there is no
        // device and no test body runs.
        if (!opened_) GTEST_SKIP() << "no SDL audio here, even on the dummy driver: " << openFailure_;
        source_ = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }

    int ChannelOfOnlySound() {
        // Gives -1 when there is no sound, more than one, or a streamed one, so callers assert
        // that the result is at least 0 before passing it to SDL_mixer, where -1 can stand for all
        // channels.
        auto sounding = AudioDevice::Sounding();
        return sounding.size() == 1 ? sounding[0].channel : -1;
    }
    // The mixer thread ends sounds in wall time: wait for it, with slack for
    // a busy machine.
    static bool WaitUntil(const std::function<bool()>& done, double seconds = 5) {
        // A steady clock is not moved by changes to the system time. The condition is tested
        // before the deadline, so one that already holds succeeds at once.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    AudioSource* source_ = nullptr;
};

TEST_F(AudioDeviceMixer, PlayStartsAChannelAtTheSourceVolume) {
    EXPECT_EQ(AudioDevice::Backend(), AudioBackend::Mixer);
    source_->SetClip(Tone(1.0f));
    source_->SetVolume(0.5f);
    // Looping keeps the one-second tone from ending by itself while the checks run on a slow
    // machine.
    source_->SetLoop(true);
    source_->Play();
    int channel = ChannelOfOnlySound();
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    // A volume of -1 only asks for the current value. MIX_MAX_VOLUME is 128, so source volumes of
    // 0.5 and 0.25 must show as 64 and 32.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    source_->SetVolume(0.25f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 4);
    source_->SetMute(true);
    EXPECT_EQ(Mix_Volume(channel, -1), 0);
    source_->Pause();
    EXPECT_TRUE(Mix_Paused(channel));
    EXPECT_FALSE(source_->IsPlaying());
    source_->UnPause();
    EXPECT_FALSE(Mix_Paused(channel));
    source_->Stop();
    EXPECT_FALSE(Mix_Playing(channel));
    // Pausing, resuming and changing the volume are not new plays, so the log holds the first
    // start alone.
    EXPECT_EQ(AudioDevice::PlayLog().size(), 1u);
}

TEST_F(AudioDeviceMixer, NonLoopingSoundEndsWithItsChannel) {
    source_->SetClip(Tone(0.1f));
    source_->Play();
    int channel = ChannelOfOnlySound();
    ASSERT_GE(channel, 0);
    // The source must notice the end by asking the mixer, as no Update has run yet. The Update
    // below then drops the finished sound from the device's list.
    EXPECT_TRUE(WaitUntil([&] { return !source_->IsPlaying(); }));
    EXPECT_FALSE(Mix_Playing(channel));
    AudioDevice::Update();
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
}

TEST_F(AudioDeviceMixer, LoopingSoundOutlivesItsLength) {
    source_->SetClip(Tone(0.05f));
    source_->SetLoop(true);
    source_->Play();
    // A quarter of a second is five times the clip's 0.05 s, so a sound that did not loop would be
    // over.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioDeviceMixer, OggClipPlays) {
    auto clip = engine::AudioClip::Load(audiotest::OggTonePath());
    ASSERT_TRUE(clip.Ok()) << clip.Reason();
    source_->SetClip(*clip);
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    EXPECT_GE(ChannelOfOnlySound(), 0);
}

TEST_F(AudioDeviceMixer, ManyOverlappingOneShotsGetChannelsOfTheirOwn) {
    // The tone is a full second long so that the first shots are still sounding when the last ones
    // start.
    auto click = Tone(1.0f, "click");
    const int shots = 40;  // more than the channels first allocated
    for (int i = 0; i < shots; ++i) source_->PlayOneShot(click);
    auto sounding = AudioDevice::Sounding();
    ASSERT_EQ(sounding.size(), size_t(shots));
    std::set<int> channels;
    for (auto& v : sounding) channels.insert(v.channel);
    // The set drops repeated numbers, so its size equals the number of shots only if no two share
    // a channel.
    EXPECT_EQ(channels.size(), size_t(shots));
    EXPECT_EQ(Mix_Playing(-1), shots);
}

TEST_F(AudioDeviceMixer, AReusedChannelDoesNotReviveTheSoundThatEndedOnIt) {
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    source_->SetClip(Tone(0.05f));
    source_->Play();
    int channel = ChannelOfOnlySound();
    // The wait looks at the channel and not at the source, and Update is not called. The device
    // gets no frame in which to tidy up before the channel is used again.
    ASSERT_TRUE(WaitUntil([&] { return !Mix_Playing(channel); }));
    other->SetClip(Tone(1.0f));
    other->Play();
    ASSERT_EQ(ChannelOfOnlySound(), channel);  // the lowest free channel again
    // The old sound's channel is busy again, but with another source's sound, so a check of the
    // channel number alone would wrongly report this source as playing.
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
}

TEST_F(AudioDeviceMixer, CloseHaltsEverySound) {
    source_->SetClip(Tone(1.0f));
    source_->Play();
    AudioDevice::Close();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_FALSE(engine::MixerBackend::IsOpen());
}

// A streamed clip goes to the mixer's one music stream, read from the
// clip's file image as it plays, and is driven as a channel sound is.
TEST_F(AudioDeviceMixer, AStreamedClipPlaysOnTheMusicStreamAtTheSourceVolume) {
    source_->SetClip(Tone(1.0f, "music"));
    source_->SetStreamed(true);
    source_->SetVolume(0.5f);
    source_->SetLoop(true);
    source_->Play();
    auto sounding = AudioDevice::Sounding();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_TRUE(sounding[0].streamed);
    // Music has no channel in SDL_mixer, and -1 marks that.
    EXPECT_EQ(sounding[0].channel, -1);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0) << "no channel holds a decoded copy";
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    source_->SetVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    source_->SetMute(true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    source_->Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    EXPECT_FALSE(source_->IsPlaying());
    // A paused source and a stopped one both report that they are not playing; this is what tells
    // them apart.
    EXPECT_TRUE(source_->IsPaused());
    source_->UnPause();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(source_->IsPlaying());
    // A one-shot over it still takes a channel.
    source_->PlayOneShot(Tone(1.0f, "click"));
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Stop ends the stream and also the one-shot that the same source started, so the count of
    // sounds falls to 0.
    source_->Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
    // One record is for the stream and one for the one-shot; the resume adds none.
    EXPECT_EQ(AudioDevice::PlayLog().size(), 2u);
}

TEST_F(AudioDeviceMixer, AStreamedClipEndsOrLoopsAsAChannelSoundDoes) {
    source_->SetClip(Tone(0.1f, "short"));
    source_->SetStreamed(true);
    source_->Play();
    ASSERT_TRUE(source_->IsPlaying());
    EXPECT_TRUE(WaitUntil([&] { return !source_->IsPlaying(); }));
    AudioDevice::Update();
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
    EXPECT_FALSE(Mix_PlayingMusic());

    // The source is still marked as streamed from above, so the second run goes to the music
    // stream too. The wait of 300 ms is three times the clip's length.
    source_->SetLoop(true);
    source_->Play();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    AudioDevice::Update();
    EXPECT_TRUE(source_->IsPlaying()) << "looping past its length";
    EXPECT_TRUE(Mix_PlayingMusic());
}

TEST_F(AudioDeviceMixer, ANewStreamEndsTheOneBeforeAndOggStreamsToo) {
    auto* other = GameObject::Create("Other")->AddComponent<AudioSource>();
    source_->SetClip(Tone(1.0f, "first"));
    source_->SetStreamed(true);
    // The first stream loops, so it can only end by being replaced, not by running out.
    source_->SetLoop(true);
    source_->Play();
    auto ogg = engine::AudioClip::Load(audiotest::OggTonePath());
    ASSERT_TRUE(ogg.Ok()) << ogg.Reason();
    other->SetClip(*ogg);
    other->SetStreamed(true);
    other->Play();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(other->IsPlaying());
    EXPECT_TRUE(Mix_PlayingMusic());
    // Stopping the source the stream was taken from leaves the new one be.
    source_->Stop();
    // The first source no longer owns the stream, so its Stop must not halt the music as a whole.
    EXPECT_TRUE(other->IsPlaying());
    AudioDevice::Close();
    EXPECT_FALSE(other->IsPlaying());
}

// A machine without a sound card: ALSA's own error lines must not reach
// stderr; the device's one warning says what happened.
TEST_F(AudioDeviceSilent, NoSoundCardGivesOnlyTheDevicesWarning) {
    audiotest::ScratchDir dir;
    // A card of this name exists nowhere, so ALSA's own configuration
    // fails the way it does on a machine without sound.
    setenv("ALSA_CARD", "DovikNoSuchCard", 1);
    // The environment asks for SDL's dummy driver in the other tests; ALSA has to be named here or
    // the missing card would never be tried.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    const std::string errors = dir.Write("stderr.txt", {});
    const bool echo = engine::Log::EchoToStderr();
    // The engine's own warning is expected, and its echo would land in the captured file, so the
    // echo is off during the capture.
    engine::Log::SetEchoToStderr(false);
    // Text still buffered from before must go to the real stderr, not into the file.
    fflush(stderr);
    // The redirection is done on descriptor 2 so that output from libraries is caught whichever
    // way they write it. The duplicate keeps the real stderr for putting back.
    const int saved = dup(2);
    FILE* capture = fopen(errors.c_str(), "w");
    ASSERT_NE(capture, nullptr);
    dup2(fileno(capture), 2);

    auto opened = AudioDevice::Open(AudioBackend::Mixer);

    // Flushed while descriptor 2 still points at the file; after the switch back, buffered lines
    // would miss the capture and the check would pass wrongly.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    fclose(capture);
    engine::Log::SetEchoToStderr(echo);
    // Environment variables belong to the whole process, so later tests need the dummy driver
    // named again.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("ALSA_CARD");

    // The checks wait until stderr and the environment are restored, because a failing ASSERT
    // leaves the test at once.
    ASSERT_FALSE(opened.Ok()) << "a card named DovikNoSuchCard opened";
    // A mixer that cannot open leaves the device on the silent backend, so a game can go on
    // without sound.
    EXPECT_EQ(AudioDevice::Backend(), AudioBackend::Silent);
    const auto written = audiotest::ReadBytes(errors);
    EXPECT_EQ(std::string(written.begin(), written.end()), "");
    EXPECT_EQ(log_.Count(LogLevel::Warning, "the sound device cannot open"), 1);
    // The total shows that nothing else was logged at any level, beside the one warning.
    EXPECT_EQ(log_.Entries().size(), 1u);
}
