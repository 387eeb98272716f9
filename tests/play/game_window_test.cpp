// The game in a real X11 window (under xvfb-run in CI): from the splash to
// the main screen, then a screenshot of the window. Skips without a display.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/assets/paths.h"
#include "engine/core/scene_manager.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"
#include "play/game_driver.h"
#include "scenes/scenes.h"
#include "support/temp_folder.h"
#include "support/window_fixture.h"
#include "support/wait_until.h"

namespace {

using namespace engine;

class GameWindow : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        Paths::SetPersistentDataPath(data_.Path());
        PreferenceStore::ResetForTesting();
        ASSERT_TRUE(OpenWindow("Dovik's Home"));
    }
    void TearDown() override {
        WindowTest::TearDown();
        PreferenceStore::ResetForTesting();
    }

    testsupport::TempFolder data_;
};

TEST_F(GameWindow, StartsInTheWindowAndReachesTheMainScreen) {
    EXPECT_FALSE(Application::IsHeadless());
    scenes::RegisterScenes();
    SceneManager::LoadSceneNow("SplashScene");
    ASSERT_TRUE(testsupport::TurnsUntil(playtest::MainScreenUp,
                                        [&] {
                                            Step(1, 0.1f);
                                            std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                        },
                                        2000))
        << "the main screen never came up in the window";
    Step(20, 1.0f / 60.0f);
    auto saved = Screenshot::Save(std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/window_main_screen.png");
    ASSERT_TRUE(saved.Ok()) << saved.Reason();
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot->Width(), Application::ScreenWidth());
}

}  // namespace
