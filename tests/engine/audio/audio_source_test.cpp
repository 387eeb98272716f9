// AudioSource on the silent device: what plays, for how long, at what
// volume, and when the component's life stops it.

#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;
using engine::LogLevel;

namespace {

// Each test starts with an object "Speaker" whose one AudioSource holds a half-second clip and has
// played nothing yet. Run turns seconds into whole frames of 1/60 s, so the clip lasts 30 frames.
// The times in the tests stay a few frames clear of that end, so none depends on the exact frame
// where a sound stops.
class AudioSourceSilent : public audiotest::AudioTest {
protected:
    void SetUp() override {
        // The base opens and resets the device and installs the audio system, so it has to run
        // before a source exists.
        AudioTest::SetUp();
        go_ = GameObject::Create("Speaker");
        source_ = go_->AddComponent<AudioSource>();
        half_ = Tone(0.5f, "half");
        // The clip is set after the component was added, so play on awake had nothing to start and
        // the play log is still empty when a test body begins.
        source_->SetClip(half_);
    }
    // Seconds of frames at 60 per second.
    void Run(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }

    GameObject* go_ = nullptr;
    AudioSource* source_ = nullptr;
    // Kept so that tests can give the same clip to a second source or compare it with the one a
    // copy holds.
    engine::AudioClipPtr half_;
};

}  // namespace

TEST_F(AudioSourceSilent, PlayIsRecordedWithClipSourceVolumeAndFrame) {
    // Three frames go by first, so the recorded frame number differs from a plain zero.
    Step(3);
    source_->SetVolume(0.4f);
    source_->SetLoop(true);
    source_->Play();
    ASSERT_EQ(AudioDevice::PlayLog().size(), 1u);
    const auto& r = AudioDevice::PlayLog().front();
    EXPECT_EQ(r.clip, "half");
    EXPECT_EQ(r.source, "Speaker");
    EXPECT_FLOAT_EQ(r.volume, 0.4f);
    EXPECT_TRUE(r.loop);
    EXPECT_FALSE(r.oneShot);
    EXPECT_FALSE(r.muted);
    EXPECT_EQ(r.frame, 3);
    auto sounding = AudioDevice::Sounding();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_EQ(sounding[0].sourceId, source_->InstanceId());
    EXPECT_EQ(sounding[0].channel, -1);
}

TEST_F(AudioSourceSilent, NonLoopingClipStopsWhenItsLengthHasElapsed) {
    source_->Play();
    EXPECT_TRUE(source_->IsPlaying());
    // 27 frames leave the 30-frame clip sounding; the 6 frames after them bring it to 33, past its
    // end.
    Run(0.45f);
    EXPECT_TRUE(source_->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
}

TEST_F(AudioSourceSilent, LengthIsTimedInUnscaledTime) {
    // With scaled time frozen, only the unscaled clock can carry the clip past its 0.5 s.
    engine::Time::SetTimeScale(0);
    source_->Play();
    Run(0.55f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceSilent, LoopingClipPlaysOnUntilStopped) {
    source_->SetLoop(true);
    source_->Play();
    // Two seconds are four lengths of the clip, so it must have wrapped around to be sounding
    // still.
    Run(2.0f);
    EXPECT_TRUE(source_->IsPlaying());
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
}

TEST_F(AudioSourceSilent, PlayAgainRestartsTheClipFromItsStart) {
    source_->Play();
    Run(0.3f);
    source_->Play();
    // A source has one main sound: the second Play replaces the first instead of adding to it,
    // though the play log keeps both.
    EXPECT_EQ(AudioDevice::SoundingCount(), 1u);
    Run(0.3f);
    EXPECT_TRUE(source_->IsPlaying());  // 0.6 s after the first start
    // Counted from the second start this makes 0.3 + 0.25 = 0.55 s, so the restarted clip is over.
    Run(0.25f);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(AudioDevice::PlayLog().size(), 2u);
}

TEST_F(AudioSourceSilent, PauseHoldsThePositionUntilUnPause) {
    source_->Play();
    Run(0.3f);
    source_->Pause();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_TRUE(source_->IsPaused());
    // The pause is far longer than the clip and must not count. Playing time is 0.3 s before it,
    // 0.45 s after the next 0.15 s, and 0.55 s at the end.
    Run(2.0f);
    source_->UnPause();
    EXPECT_TRUE(source_->IsPlaying());
    Run(0.15f);
    EXPECT_TRUE(source_->IsPlaying());
    Run(0.1f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceSilent, VolumeAndMuteApplyToWhatIsSounding) {
    source_->SetLoop(true);
    source_->Play();
    source_->PlayOneShot(Tone(1.0f, "shot"), 0.5f);
    // Volume and mute change only after both sounds have started, so the values read below show
    // that running sounds follow the source.
    source_->SetVolume(0.6f);
    source_->SetMute(true);
    auto sounding = AudioDevice::Sounding();
    ASSERT_EQ(sounding.size(), 2u);
    // Sounds are listed in the order they started: the main clip at 0.6, then the one-shot at its
    // own scale times the source volume, 0.5 * 0.6 = 0.3.
    EXPECT_FLOAT_EQ(sounding[0].volume, 0.6f);
    EXPECT_FLOAT_EQ(sounding[1].volume, 0.3f);
    EXPECT_TRUE(sounding[0].muted && sounding[1].muted);
    // Muted sounds keep their time and still end.
    EXPECT_TRUE(source_->IsPlaying());
    // Volume is clamped to the range 0 to 1 at both ends.
    source_->SetVolume(7.0f);
    EXPECT_FLOAT_EQ(source_->Volume(), 1.0f);
    source_->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source_->Volume(), 0.0f);
}

TEST_F(AudioSourceSilent, MutedPlayIsLoggedAsMutedAndStillEnds) {
    source_->SetMute(true);
    source_->Play();
    ASSERT_EQ(AudioDevice::PlayLog().size(), 1u);
    EXPECT_TRUE(AudioDevice::PlayLog()[0].muted);
    // 36 frames outlast the clip, so muting silences a sound without stopping its clock.
    Run(0.6f);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceSilent, OneShotsOverlapAndLeaveTheMainClipPlaying) {
    auto click = Tone(0.1f, "click");
    source_->SetVolume(0.8f);
    source_->Play();
    source_->PlayOneShot(click);
    source_->PlayOneShot(click, 0.5f);
    EXPECT_EQ(AudioDevice::SoundingCount(), 3u);
    const auto& log = AudioDevice::PlayLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_TRUE(log[1].oneShot && log[2].oneShot);
    EXPECT_EQ(log[1].clip, "click");
    // Without a scale the one-shot takes the source volume of 0.8; with a scale of 0.5 it gets
    // 0.4.
    EXPECT_FLOAT_EQ(log[1].volume, 0.8f);
    EXPECT_FLOAT_EQ(log[2].volume, 0.4f);
    Run(0.2f);
    EXPECT_EQ(AudioDevice::SoundingCount(), 1u);  // one-shots ended, main goes on
    EXPECT_TRUE(source_->IsPlaying());
    // A one-shot alone keeps the source playing; Play does not cut it.
    Run(0.4f);
    // By now 0.6 s have passed and the main clip is over, so the long one-shot is the only thing
    // that can make IsPlaying true.
    source_->PlayOneShot(Tone(1.0f, "long"));
    EXPECT_TRUE(source_->IsPlaying());
    source_->Play();
    EXPECT_EQ(AudioDevice::SoundingCount(), 2u);
}

TEST_F(AudioSourceSilent, StopEndsTheOneShotsToo) {
    source_->Play();
    source_->PlayOneShot(Tone(1.0f, "shot"));
    source_->Stop();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(AudioDevice::SoundingCount(), 0u);
}

TEST_F(AudioSourceSilent, AnotherClipStopsTheOneSounding) {
    source_->Play();
    // The new clip does not start by itself; it takes another Play.
    source_->SetClip(Tone(1.0f, "other"));
    EXPECT_FALSE(source_->IsPlaying());
    source_->SetClip(source_->Clip());
    source_->Play();
    source_->SetClip(source_->Clip());  // the same clip leaves it alone
    EXPECT_TRUE(source_->IsPlaying());
}

// One way to take a source out of use. The action is a plain function pointer, so the lambdas
// given for it cannot capture anything. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct Shutoff {
    const char* name;
    void (*apply)(GameObject* go, AudioSource* source);
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const Shutoff& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from a test class, so only the parameter interface is added here.
class AudioSourceShutoff : public AudioSourceSilent, public ::testing::WithParamInterface<Shutoff> {};

TEST_P(AudioSourceShutoff, StopsEverythingTheSourcePlays) {
    // A second source with the same clip serves as the control: it must survive, which shows that
    // a shutoff reaches only the sounds of its own source.
    auto other = GameObject::Create("Other")->AddComponent<AudioSource>();
    other->SetClip(half_);
    other->Play();
    source_->SetLoop(true);
    source_->Play();
    source_->PlayOneShot(Tone(1.0f, "shot"));
    GetParam().apply(go_, source_);
    // The check comes a frame after the shutoff, so sounds need not end inside the call itself.
    // One frame is too short for the loop, the 1 s one-shot or the control to end unaided.
    Step();
    auto sounding = AudioDevice::Sounding();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_EQ(sounding[0].source, "Other");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSourceShutoff,
    ::testing::Values(Shutoff{"Disabled", [](GameObject*, AudioSource* s) { s->SetEnabled(false); }},
                      Shutoff{"Deactivated", [](GameObject* go, AudioSource*) { go->SetActive(false); }},
                      Shutoff{"ParentDeactivated",
                              [](GameObject* go, AudioSource*) {
                                  // The object's own active flag is never touched; it goes
                                  // inactive only through its parent.
                                  auto parent = GameObject::Create("Parent");
                                  go->SetParent(parent);
                                  parent->SetActive(false);
                              }},
                      Shutoff{"ComponentDestroyed", [](GameObject*, AudioSource* s) { GameObject::Destroy(s); }},
                      Shutoff{"ObjectDestroyed", [](GameObject* go, AudioSource*) { GameObject::Destroy(go); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceSilent, PlayOnAwakeStartsTheClipWhenEnabledAgain) {
    source_->SetLoop(true);
    // Reactivating enables the component again, this time with a clip set, and play on awake is on
    // unless switched off.
    go_->SetActive(false);
    go_->SetActive(true);
    EXPECT_TRUE(source_->IsPlaying());
    source_->SetPlayOnAwake(false);
    source_->SetEnabled(false);
    source_->SetEnabled(true);
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceSilent, CopyTakesTheSettingsButNotTheSounds) {
    source_->SetVolume(0.3f);
    source_->SetMute(true);
    source_->SetLoop(true);
    // Otherwise the copy would start its own sound, and the check that it is silent could not show
    // that playback is left out of the copy.
    source_->SetPlayOnAwake(false);
    source_->Play();
    GameObject* copy = GameObject::Instantiate(go_);
    auto* copied = copy->GetComponent<AudioSource>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Clip(), half_);
    EXPECT_FLOAT_EQ(copied->Volume(), 0.3f);
    EXPECT_TRUE(copied->Mute() && copied->Loop());
    EXPECT_FALSE(copied->IsPlaying());
    EXPECT_EQ(AudioDevice::SoundingCount(), 1u);
    copied->Stop();  // must not touch the original's sound
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(AudioSourceSilent, CopyWithPlayOnAwakePlaysOnItsOwn) {
    source_->SetLoop(true);
    // The original was given its clip after it was enabled and stays silent; the copy already has
    // the clip when it is enabled, so only the copy plays.
    GameObject* copy = GameObject::Instantiate(go_);
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(source_->IsPlaying());
}

TEST_F(AudioSourceSilent, MisuseIsReportedWithWhatToDo) {
    source_->SetClip(nullptr);
    source_->Play();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "\"Speaker\" has no clip to play; set one with SetClip first"));
    source_->PlayOneShot(nullptr);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "PlayOneShot needs a clip"));
    source_->SetClip(half_);
    source_->SetEnabled(false);
    source_->Play();
    source_->PlayOneShot(half_);
    // Play and PlayOneShot each give one warning while the component is disabled.
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"cannot play"}), 2);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "enable the component and activate its object first"));
    // Refused calls leave no entry in the play log.
    EXPECT_TRUE(AudioDevice::PlayLog().empty());
}
