// Background music: one track at a time on the scene's source, never
// restarted while current, behind the user's music switch.

#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "shell/music_controller.h"
#include "shell/player_fixture.h"

using MusicClipId = GameConstants::MusicClipId;

namespace {

// Checks how MusicController chooses, starts and stops tracks on a single audio source. The
// fixture builds the source and the controller on one object and registers a looping default
// track; tests add further tracks and ask for them by id or by name. The results are read from
// three places: the device's play log for starts, the source for what is sounding, and
// m_currentMusic for what the controller holds as current. A track stays current from its start
// until StopMusic or a replacement, even after its sound has ended.
class MusicControllerTest : public shelltest::PlayerTest {
protected:
    // The base SetUp comes first because it provides user_, whose music switch must be on before
    // any track can start.
    void SetUp() override {
        PlayerTest::SetUp();
        user_->m_gameSysSetting.m_musicOn = true;
        engine::GameObject* go = engine::GameObject::Create("music");
        source_ = go->AddComponent<engine::AudioSource>();
        // With play on awake off, an entry in the play log comes from PlayMusic and not from the
        // source waking up.
        source_->SetPlayOnAwake(false);
        source_->SetVolume(0.5f);
        music_ = go->AddComponent<MusicController>();
        music_->m_audioSource = source_;
        Add("bgm", MusicClipId::MC_DEFAULT_BGM, Clip("bgm", 0.5f), true);
    }
    // Appends to the list that PlayMusic searches, so names and ids may repeat. The clip is moved
    // into the entry, and the loop flag decides whether the track repeats.
    void Add(const char* name, MusicClipId id, engine::AudioClipPtr clip, bool loop, float volume = 1) {
        DataStruct::MusicInfo info;
        info.m_name = name;
        info.m_type = id;
        info.m_audioClip = std::move(clip);
        info.m_playAndLoopOnStart = loop;
        info.m_clipVolume = volume;
        music_->m_musicClips.push_back(info);
    }
    // Counts starts over the test and not what is sounding; StopMusic does not lower it.
    static size_t Starts() { return engine::AudioDevice::PlayLog().size(); }

    engine::AudioSource* source_ = nullptr;
    MusicController* music_ = nullptr;
};

TEST_F(MusicControllerTest, DefaultTrackLoopsOnTheSceneSourceAtTheSourceVolume) {
    // The entry asks for 0.2 while the source is set to 0.5, so the logged volume shows which of
    // the two is used.
    music_->m_musicClips[0].m_clipVolume = 0.2f;  // not applied
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    ASSERT_EQ(Starts(), 1u);
    const engine::PlayRecord& r = engine::AudioDevice::PlayLog().front();
    EXPECT_EQ(r.clip, "bgm");
    EXPECT_EQ(r.source, "music");
    EXPECT_TRUE(r.loop);
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
    EXPECT_TRUE(source_->Streamed()) << "a track is streamed, not decoded whole";
    ASSERT_TRUE(music_->m_currentMusic.has_value());
    EXPECT_EQ(music_->m_currentMusic->m_name, "bgm");
    Step(60);  // a second: past the clip's length
    EXPECT_TRUE(source_->IsPlaying()) << "looping";
}

TEST_F(MusicControllerTest, TheCurrentTrackIsNotRestarted) {
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    Step(5);
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    // Asking by name meets the same rule as asking by id, so neither call adds a start.
    music_->PlayMusic("bgm");
    EXPECT_EQ(Starts(), 1u);
}

TEST_F(MusicControllerTest, AnEndedNonLoopingTrackStaysCurrentUntilStopped) {
    music_->m_musicClips[0].m_playAndLoopOnStart = false;
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    // At 60 frames a second, 40 frames are about 0.67 seconds, past the end of the half second
    // clip. The source is silent, yet m_currentMusic is still set, and that is what blocks the
    // next request.
    Step(40);
    EXPECT_FALSE(source_->IsPlaying());
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    EXPECT_EQ(Starts(), 1u) << "asked again after the end: nothing";
    music_->StopMusic();
    EXPECT_FALSE(music_->m_currentMusic.has_value());
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    EXPECT_EQ(Starts(), 2u) << "after StopMusic it starts from the beginning";
    EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(MusicControllerTest, TheSwitchGatesStartsButNotWhatPlays) {
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    user_->m_gameSysSetting.m_musicOn = false;
    // Stopping clears the current track first, so the refusal that follows comes from the switch
    // and not from the rule against restarting.
    music_->StopMusic();
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_EQ(Starts(), 1u);

    user_->m_gameSysSetting.m_musicOn = true;
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    user_->m_gameSysSetting.m_musicOn = false;
    // This track has another id, so it would replace the playing one if the switch were on. With
    // it off the request is dropped before the source is touched, and the old clip keeps playing.
    Add("calm", MusicClipId::MC_UNKNOWN, Clip("calm", 0.5f), true);
    music_->PlayMusic("calm");
    EXPECT_TRUE(source_->IsPlaying()) << "a playing track goes on";
    EXPECT_EQ(source_->Clip()->Name(), "bgm");
}

TEST_F(MusicControllerTest, AnotherIdReplacesTheTrackAndSameIdCountsAsTheSameTrack) {
    Add("other", MusicClipId::MC_UNKNOWN, Clip("other", 0.5f), false);
    // Its name and clip differ but its id equals the current track's, and the comparison goes by
    // id. The log therefore holds two starts, the default track and "other".
    Add("bgm-copy", MusicClipId::MC_DEFAULT_BGM, Clip("copy", 0.5f), true);
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    music_->PlayMusic("bgm-copy");  // same id: not started
    music_->PlayMusic("other");
    ASSERT_EQ(Starts(), 2u);
    EXPECT_EQ(engine::AudioDevice::PlayLog().back().clip, "other");
    EXPECT_FALSE(engine::AudioDevice::PlayLog().back().loop);
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 1u) << "one track at a time";
}

TEST_F(MusicControllerTest, UnknownIdOrNameStartsNothingQuietly) {
    // With the list empty, both the id and the name lookup find nothing. That counts as an
    // ordinary outcome: no start, no current track and no log line.
    music_->m_musicClips.clear();
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    music_->PlayMusic("BGM");
    EXPECT_EQ(Starts(), 0u);
    EXPECT_FALSE(music_->m_currentMusic.has_value());
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(MusicControllerTest, WithoutASourceItSaysWhatToSet) {
    // The warning names the track although only an id was passed, so the entry is looked up before
    // the source is checked. StopMusic must also cope with the null source, and the failed start
    // must leave no current track behind.
    music_->m_audioSource = nullptr;
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    music_->StopMusic();
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning,
                         "[MusicController] No audio source to play \"bgm\" on; set m_audioSource in the scene."));
    EXPECT_FALSE(music_->m_currentMusic.has_value());
}

TEST_F(MusicControllerTest, TheFirstLiveControllerStaysTheInstance) {
    EXPECT_EQ(MusicController::GetInstance(), music_);
    // Added while the first controller is still alive, so it must not take over the static
    // instance.
    engine::GameObject::Create("second")->AddComponent<MusicController>();
    EXPECT_EQ(MusicController::GetInstance(), music_);
}

}  // namespace
