// The game meets missing pieces of its content with a log line and goes
// on: no pictures in the streaming-assets folder at all, or the image
// archive without the two backgrounds; a sound the table lacks.

#include <filesystem>

#include "data/resource_manager.h"
#include "engine/assets/paths.h"
#include "engine/audio/audio_device.h"
#include "engine/prefs/preference_store.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "screens/ui_controller.h"
#include "shell/sound_controller.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

class GameBadInput : public playtest::GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        builtStreaming_ = Paths::StreamingAssetsPath();
    }
    void TearDown() override {
        Paths::SetStreamingAssetsPath(builtStreaming_);
        GameDriver::TearDown();
    }

    // Starts the game on a streaming-assets folder holding only `files` of
    // the built one, and waits for the main screen.
    void StartWith(const std::vector<std::string>& files) {
        const std::string& built = builtStreaming_;
        for (const auto& file : files) {
            std::filesystem::create_directories(std::filesystem::path(streaming_.Path() + "/" + file).parent_path());
            std::filesystem::copy_file(built + "/" + file, streaming_.Path() + "/" + file);
        }
        Paths::SetStreamingAssetsPath(streaming_.Path());
        StartFromSplash();
    }

    std::string builtStreaming_;
    testsupport::TempFolder streaming_;
};

TEST_F(GameBadInput, NoPicturesAtAllStillReachesAPlayableMainScreen) {
    StartWith({});
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "did not arrive after 3 tries"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "no main background from the splash"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "no picture"));
    SaveScreenshot("bad_input_no_pictures");
    // Play still opens level 1 on plain shapes.
    TapPath("MainCanvas/MainDialogs/home_story/card/next");
    ASSERT_TRUE(FramesUntil([] { return playtest::CurrentScreen() == "game"; }, 120));
}

TEST_F(GameBadInput, ArchiveWithoutTheBackgroundsKeepsTheScenesOwnPicture) {
    StartWith({"res.bin"});
    UIController* shell = UIController::Instance();
    ASSERT_NE(shell, nullptr);
    ASSERT_NE(shell->backgroundImage->GetSprite(), nullptr);
    EXPECT_EQ(shell->backgroundImage->GetSprite()->name, "background/garden.jpg");
    EXPECT_FALSE(log_.Has(LogLevel::Warning, "no picture"));
}

TEST_F(GameBadInput, UnknownSoundNamePlaysNothingAndTheGameGoesOn) {
    StartWith({"res.bin"});
    const size_t played = AudioDevice::PlayLog().size();
    SoundController::GetInstance()->PlaySound("no-such-sound");
    Frame();
    EXPECT_EQ(AudioDevice::PlayLog().size(), played);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "no-such-sound"));
    SoundController::GetInstance()->PlaySound("button-click");
    EXPECT_EQ(AudioDevice::PlayLog().size(), played + 1);
}

}  // namespace
