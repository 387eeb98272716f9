// Sound effects: named requests on sources of their own, removed once
// finished, behind the user's sound switch; what plays is read from the
// silent audio device's play log.

#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "shell/sound_controller.h"
#include "shell/player_fixture.h"

using SoundClipId = GameConstants::SoundClipId;

namespace {

// Sends requests by name and by id to a sound controller with three short clips and reads the
// outcome from both sides. The device's play log and sounding count tell what is heard; the
// controller's playing list and child objects tell what it still holds. Finished or stopped sounds
// must leave both. Removing a child shows only after a further frame, so tests step before
// counting children.
class SoundControllerTest : public shelltest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        user_->m_gameSysSetting.m_soundOn = true;
        sounds_ = engine::GameObject::Create("sounds")->AddComponent<SoundController>();
        // Clip names differ from entry names, so a log line tells the clip from the request. The
        // lengths differ as well: word-invalid lasts twice as long as the others.
        Add("word-correct", SoundClipId::SC_WORD_CORRECT, Clip("correct", 0.1f), 0.9f);
        Add("word-invalid", SoundClipId::SC_WORD_INVALID, Clip("invalid", 0.2f), 1.0f);
        Add("coins-awarded", SoundClipId::SC_COINS_AWARDED, Clip("coins", 0.1f), 1.0f);
    }
    // Appends to the table, so an entry added by a test stands behind those from SetUp. The clip
    // may be null, which one test uses.
    void Add(const char* name, SoundClipId id, engine::AudioClipPtr clip, float volume) {
        DataStruct::SoundInfo info;
        info.m_name = name;
        info.m_type = id;
        info.m_audioClip = std::move(clip);
        info.m_clipVolume = volume;
        sounds_->m_soundClips.push_back(info);
    }
    // Gives the clip names in the order of the play log, so a test can compare a whole run of
    // requests at once.
    static std::vector<std::string> Played() {
        std::vector<std::string> clips;
        for (const engine::PlayRecord& r : engine::AudioDevice::PlayLog()) clips.push_back(r.clip);
        return clips;
    }
    size_t Children() const { return sounds_->GetGameObject()->ChildCount(); }

    SoundController* sounds_ = nullptr;
};

TEST_F(SoundControllerTest, SoundPlaysOnItsOwnNamedChildWithTheEntryVolume) {
    sounds_->PlaySound("word-correct");
    ASSERT_EQ(engine::AudioDevice::PlayLog().size(), 1u);
    const engine::PlayRecord& r = engine::AudioDevice::PlayLog().front();
    EXPECT_EQ(r.clip, "correct");
    // The source is named after the table entry and not after the clip, which is called correct.
    EXPECT_EQ(r.source, "sound_word-correct");
    EXPECT_FLOAT_EQ(r.volume, 0.9f);
    EXPECT_FALSE(r.loop);
    ASSERT_EQ(sounds_->m_playingSounds.size(), 1u);
    EXPECT_EQ(sounds_->m_playingSounds[0].m_info.m_name, "word-correct");
    EXPECT_EQ(sounds_->m_playingSounds[0].m_source->GetGameObject()->Parent(), sounds_->GetGameObject());
}

TEST_F(SoundControllerTest, TwoRequestsInOneFramePlayTogetherAndBothGoWhenTheyEnd) {
    sounds_->PlaySound("word-correct");
    sounds_->PlaySound("word-correct");
    // The second request neither replaces nor restarts the first, even with the same name in the
    // same frame.
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 2u);
    EXPECT_EQ(sounds_->m_playingSounds.size(), 2u);
    Step(3);
    EXPECT_EQ(sounds_->m_playingSounds.size(), 2u) << "still sounding";
    Step(10);  // past the 0.1 s clip
    EXPECT_TRUE(sounds_->m_playingSounds.empty());
    EXPECT_EQ(Children(), 0u);
}

// The order of requests matters: entries 0, 2 and 3 end together while entry 1 goes on. When entry
// 2 is erased, entry 3 moves into its place, so a loop that then steps ahead would miss it and
// leave two entries instead of one.
TEST_F(SoundControllerTest, AdjacentSourcesEndingInOneFrameAreAllRemovedThatFrame) {
    sounds_->PlaySound("word-correct");    // 0.1 s
    sounds_->PlaySound("word-invalid");    // 0.2 s
    sounds_->PlaySound("coins-awarded");   // 0.1 s
    sounds_->PlaySound("word-correct");    // 0.1 s
    // The first frame that finds the short ones ended removes all three.
    int frames = 0;
    while (sounds_->m_playingSounds.size() == 4 && frames < 60) Step(), ++frames;
    ASSERT_EQ(sounds_->m_playingSounds.size(), 1u);
    EXPECT_EQ(sounds_->m_playingSounds[0].m_info.m_name, "word-invalid");
    // The list is already down to one; the ended sources' objects need this frame to go as well.
    Step();
    EXPECT_EQ(Children(), 1u);
}

TEST_F(SoundControllerTest, RequestsThatPlayNothing) {
    struct Case {
        const char* what;
        bool soundOn;
        const char* name;
    };
    // Names are matched with their case, so Word-Correct is as unknown as word-extra.
    for (const Case& c : {Case{"switch off", false, "word-correct"}, Case{"other case", true, "Word-Correct"},
                          Case{"unknown name", true, "word-extra"}, Case{"empty name", true, ""}}) {
        SCOPED_TRACE(c.what);
        user_->m_gameSysSetting.m_soundOn = c.soundOn;
        sounds_->PlaySound(c.name);
        EXPECT_TRUE(engine::AudioDevice::PlayLog().empty());
        EXPECT_TRUE(sounds_->m_playingSounds.empty());
        EXPECT_EQ(Children(), 0u) << "no object is made";
    }
    // A name the table lacks is reported once; the switch says nothing.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, {"no sound named"}), 3);
    // A second request for the same missing name leaves the count at three.
    sounds_->PlaySound("word-extra");
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, {"no sound named"}), 3);
}

TEST_F(SoundControllerTest, FirstEntryOfANameOrIdWins) {
    // Shares both name and id with the first entry, so either way of asking could reach it if the
    // search did not stop at the first match.
    Add("word-correct", SoundClipId::SC_WORD_CORRECT, Clip("later", 0.1f), 1.0f);
    sounds_->PlaySound("word-correct");
    sounds_->PlaySound(SoundClipId::SC_WORD_CORRECT);
    EXPECT_EQ(Played(), (std::vector<std::string>{"correct", "correct"}));
    // An id without an entry gives null, so callers have to check the result.
    EXPECT_EQ(sounds_->FindSoundByType(SoundClipId::SC_HINT_USED), nullptr);
}

TEST_F(SoundControllerTest, PlayByIdFollowsTheSwitchAndTheTable) {
    sounds_->PlaySound(SoundClipId::SC_COINS_AWARDED);
    // This id is not in the table, while the one asked for below is in it but meets a closed
    // switch. Only coins may reach the log.
    sounds_->PlaySound(SoundClipId::SC_SHUFFLE);
    user_->m_gameSysSetting.m_soundOn = false;
    sounds_->PlaySound(SoundClipId::SC_WORD_INVALID);
    EXPECT_EQ(Played(), (std::vector<std::string>{"coins"}));
    EXPECT_EQ(engine::AudioDevice::PlayLog().front().source, "sound_coins-awarded");
}

TEST_F(SoundControllerTest, StopAllSoundsSilencesAndRemovesEverySource) {
    sounds_->StopAllSounds();  // nothing to stop
    EXPECT_TRUE(sounds_->m_playingSounds.empty());
    sounds_->PlaySound("word-invalid");
    sounds_->PlaySound("word-correct");
    Step();
    sounds_->StopAllSounds();
    // Checked before another frame runs: sound and list are cleared within the call, and only the
    // child objects wait for the next step.
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 0u) << "stopped at once";
    EXPECT_TRUE(sounds_->m_playingSounds.empty());
    Step();
    EXPECT_EQ(Children(), 0u);
}

TEST_F(SoundControllerTest, SwitchingSoundOffLetsRunningSoundsFinish) {
    sounds_->PlaySound("word-invalid");
    // Writing the setting directly stops new requests only. Cutting off what already plays takes a
    // stop of its own, as happens when the settings popup flips the switch.
    user_->m_gameSysSetting.m_soundOn = false;
    Step(3);
    EXPECT_EQ(engine::AudioDevice::SoundingCount(), 1u);
    EXPECT_EQ(sounds_->m_playingSounds.size(), 1u);
}

TEST_F(SoundControllerTest, TheFirstLiveControllerStaysTheInstance) {
    EXPECT_EQ(SoundController::GetInstance(), sounds_);
    // A second controller does not take over while the first is alive.
    auto* second = engine::GameObject::Create("second")->AddComponent<SoundController>();
    EXPECT_EQ(SoundController::GetInstance(), sounds_);
    engine::GameObject::Destroy(sounds_->GetGameObject());
    Step();
    // The second controller is still alive here, yet it does not move up. The place stays empty
    // until a new controller is created, which then takes it.
    EXPECT_EQ(SoundController::GetInstance(), nullptr) << "a destroyed instance is not handed out";
    auto* third = engine::GameObject::Create("third")->AddComponent<SoundController>();
    EXPECT_EQ(SoundController::GetInstance(), third);
    (void)second;
}

TEST_F(SoundControllerTest, AnEntryWithoutAClipIsDroppedWithoutACrash) {
    Add("hint-used", SoundClipId::SC_HINT_USED, nullptr, 1.0f);
    // The name is found, so the warning is about the clip and not about an unknown sound.
    sounds_->PlaySound("hint-used");
    EXPECT_TRUE(engine::AudioDevice::PlayLog().empty());
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "has no clip to play"));
    // One frame takes the entry off the list and the next one sees its object gone.
    Step();
    EXPECT_TRUE(sounds_->m_playingSounds.empty());
    Step();
    EXPECT_EQ(Children(), 0u);
}

}  // namespace
