// The settings popup over the sound and music players: the switches mirror
// the stored settings each time it shows, and a flip takes effect at once.

#include "shell/settings_popup.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_object.h"
#include "scenes/settings_popup_builder.h"
#include "shell/music_controller.h"
#include "shell/player_fixture.h"
#include "shell/sound_controller.h"
#include "ui/popup_manager.h"

namespace {

using MusicClipId = GameConstants::MusicClipId;
using SoundClipId = GameConstants::SoundClipId;

// Puts the settings popup over real sound and music players, each with one clip, on the silent
// audio device. SetUp stores both switches as on, fills the players' tables, then builds the popup
// under its manager. The tests call the popup's click handlers and follow the effect in three
// places: the stored settings, the toggles on screen, and what the device or the music source is
// playing.
class SettingsPopupTest : public shelltest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        user_->m_gameSysSetting.m_soundOn = true;
        user_->m_gameSysSetting.m_musicOn = true;

        sounds_ = engine::GameObject::Create("sounds")->AddComponent<SoundController>();
        DataStruct::SoundInfo effect;
        effect.m_name = "word-correct";
        effect.m_type = SoundClipId::SC_WORD_CORRECT;
        // At two seconds the clip cannot run out during the checks, so silence after a flip is the
        // work of the switch.
        effect.m_audioClip = Clip("correct", 2.0f);
        sounds_->m_soundClips.push_back(effect);

        engine::GameObject* musicObj = engine::GameObject::Create("music");
        source_ = musicObj->AddComponent<engine::AudioSource>();
        // The source must not start by itself; any playing seen later then comes from the
        // controller.
        source_->SetPlayOnAwake(false);
        music_ = musicObj->AddComponent<MusicController>();
        music_->m_audioSource = source_;
        DataStruct::MusicInfo bgm;
        bgm.m_name = "bgm";
        bgm.m_type = MusicClipId::MC_DEFAULT_BGM;
        bgm.m_audioClip = Clip("bgm", 5.0f);
        bgm.m_playAndLoopOnStart = true;
        music_->m_musicClips.push_back(bgm);

        engine::GameObject* popups = engine::CreateUIObject("popups");
        popups->AddComponent<Qev::PopupManager>();
        popup_ = scenes::BuildSettingsPopup(popups);
        Step();
    }

    void Show() {
        Qev::PopupManager::Instance()->Show(scenes::kSettingsPopupId);
        // Twenty frames are given to the showing before a test reads the popup.
        Step(20);
    }

    SoundController* sounds_ = nullptr;
    MusicController* music_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    SettingsPopup* popup_ = nullptr;
};

TEST_F(SettingsPopupTest, SwitchesShowTheStoredSettingsEachTimeThePopupShows) {
    // Changed before the popup shows and unlike the music setting, so toggles that kept a default
    // or were swapped would be noticed.
    user_->m_gameSysSetting.m_soundOn = false;
    Show();
    ASSERT_TRUE(popup_->IsShowing());
    EXPECT_TRUE(popup_->musicToggle->IsOn());
    EXPECT_FALSE(popup_->soundToggle->IsOn());

    // The handlers take no value: each turns its stored setting over, here music from on to off
    // and sound from off to on.
    popup_->OnClickChangeMusic();
    popup_->OnclickChangeSound();
    EXPECT_FALSE(user_->m_gameSysSetting.m_musicOn);
    EXPECT_TRUE(user_->m_gameSysSetting.m_soundOn);

    // The back key closes it; shown again, the switches stand where they were left.
    EXPECT_TRUE(Qev::PopupManager::Instance()->CloseActivePopup());
    Step(20);
    EXPECT_FALSE(popup_->IsShowing());
    popup_->musicToggle->SetIsOn(true);  // a stale look is put right on showing
    Show();
    EXPECT_FALSE(popup_->musicToggle->IsOn());
    EXPECT_TRUE(popup_->soundToggle->IsOn());
}

TEST_F(SettingsPopupTest, SoundOffSilencesWhatPlaysAndLaterRequests) {
    Show();
    sounds_->PlaySound("word-correct");
    // Must hold before the flip, or the zero below would be reached without anything being
    // silenced.
    ASSERT_EQ(engine::AudioDevice::SoundingCount(), 1u);

    popup_->OnclickChangeSound();
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 0u) << "the playing sound goes on";
    sounds_->PlaySound("word-correct");
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 0u);

    // Back on: nothing replays, the next request plays.
    popup_->OnclickChangeSound();
    // Turning the sound on brings back neither the sound that was cut nor the request made while
    // it was off.
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 0u);
    sounds_->PlaySound("word-correct");
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 1u);
}

TEST_F(SettingsPopupTest, MusicOffStopsTheTrackAndOnRestartsTheDefaultTrack) {
    music_->PlayMusic(MusicClipId::MC_DEFAULT_BGM);
    Show();
    ASSERT_TRUE(source_->IsPlaying());

    popup_->OnClickChangeMusic();
    EXPECT_FALSE(source_->IsPlaying());
    EXPECT_FALSE(music_->m_currentMusic.has_value()) << "the track is forgotten";

    // Drops the record of the first PlayMusic, so the single entry expected below is the restart.
    engine::AudioDevice::ClearPlayLog();
    // No current track is remembered at this point, so the controller has to find the default one
    // in its table again.
    popup_->OnClickChangeMusic();
    EXPECT_TRUE(source_->IsPlaying());
    ASSERT_EQ(engine::AudioDevice::PlayLog().size(), 1u);
    EXPECT_EQ(engine::AudioDevice::PlayLog().front().clip, "bgm");
}

}  // namespace
