// Button sounds through the sound controller, tapped through the real
// pointer path.

#include <string>
#include <vector>

#include "data/user_data_container.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_fixture.h"
#include "shell/sound_controller.h"
#include "ui/button_sound.h"

using engine::LogLevel;

namespace {

// The silent backend makes no sound, so the tests read the device's play log to learn what was
// started.
class ButtonSoundTest : public pointertest::PointerTest {
protected:
    void SetUp() override {
        PointerTest::SetUp();
        ASSERT_TRUE(engine::AudioDevice::Open(engine::AudioBackend::Silent).Ok());
        engine::AudioDevice::Reset();
        engine::AudioSystem::Install();
        user_ = engine::GameObject::Create("user")->AddComponent<UserDataContainer>();
        user_->m_gameSysSetting.m_soundOn = true;
        sounds_ = engine::GameObject::Create("sounds")->AddComponent<SoundController>();
        DataStruct::SoundInfo click;
        click.m_name = "button-click";
        // 2205 samples at 22050 Hz on one channel last 0.1 s. The clip is called "click" while the
        // sound is looked up as "button-click"; Plays counts by the clip's name.
        click.m_audioClip = engine::AudioClip::FromSamples("click", 22050, 1, std::vector<int16_t>(2205, 1000));
        sounds_->m_soundClips.push_back(click);
        // The box is 100 by 60 from (100, 100), so a tap at (150, 130) hits its centre.
        button_ = MakeButton("ok", {100, 100});
        button_->AddComponent<Qev::ButtonSound>()->soundId = "button-click";
    }
    void TearDown() override {
        // The base fixture goes down first, while the audio device is still open.
        PointerTest::TearDown();
        engine::AudioDevice::Reset();
        engine::AudioDevice::Close();
    }
    engine::GameObject* MakeButton(const char* name, engine::Vec2 corner) {
        engine::GameObject* go = Box(Root(), name, corner, {100, 60});
        go->AddComponent<engine::Button>();
        return go;
    }
    // Counts starts, including those of sounds that have already finished.
    int Plays() const {
        int n = 0;
        for (const auto& r : engine::AudioDevice::PlayLog()) n += r.clip == "click";
        return n;
    }

    UserDataContainer* user_ = nullptr;
    SoundController* sounds_ = nullptr;
    engine::GameObject* button_ = nullptr;
};

TEST_F(ButtonSoundTest, EveryClickPlaysTheNamedSoundOnASourceOfItsOwn) {
    Frame();
    Tap({150, 130});
    Tap({150, 130});
    EXPECT_EQ(Plays(), 2);
    Frame(10);  // the clip lasts 0.1 s
    EXPECT_TRUE(sounds_->m_playingSounds.empty()) << "finished sources are removed";
    // The playing sources are children of the controller, so this shows that their objects went
    // too, not just the entries in the list.
    EXPECT_EQ(sounds_->GetGameObject()->ChildCount(), 0u);
}

TEST_F(ButtonSoundTest, NothingPlaysWithTheSoundSwitchOffOrAnUnknownName) {
    Frame();
    user_->m_gameSysSetting.m_soundOn = false;
    Tap({150, 130});
    // Switched back on before the second tap, so that the name alone can keep it silent. The name
    // differs from the real one in case only, which shows that the lookup is case-sensitive.
    user_->m_gameSysSetting.m_soundOn = true;
    button_->GetComponent<Qev::ButtonSound>()->soundId = "Button-Click";
    Tap({150, 130});
    EXPECT_EQ(Plays(), 0);
    EXPECT_TRUE(sounds_->m_playingSounds.empty());
}

TEST_F(ButtonSoundTest, ACopiedButtonPlaysOncePerClick) {
    Frame();
    engine::GameObject* copy = engine::GameObject::Instantiate(button_, Root());
    // Moves the copy off the original: it now covers y 300 to 360, and a tap at y 330 reaches it
    // alone.
    engine::RectOf(copy)->SetAnchoredPosition({100, 300});
    Frame();
    Tap({150, 330});
    // A copy that carried over the original's click handler and added its own would count two
    // here.
    EXPECT_EQ(Plays(), 1);
    Tap({150, 130});
    EXPECT_EQ(Plays(), 2) << "the original still plays";
}

TEST_F(ButtonSoundTest, ComponentWithoutAButtonSaysWhatIsMissing) {
    Box(Root(), "label", {300, 300}, {50, 50})->AddComponent<Qev::ButtonSound>();
    // The error is there without a frame having run, so the check happens as the component is
    // added.
    EXPECT_TRUE(log_.Has(LogLevel::Error, "[ButtonSound] label has no Button; add one to the object."));
}

}  // namespace
