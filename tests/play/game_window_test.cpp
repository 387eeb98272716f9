// The game in a real X11 window (under xvfb-run in CI): from the splash to
// the main screen, then a screenshot of the window; the keyboard going to
// another window and back is no return from the background. Skips without
// a display.

#include <SDL.h>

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
#include "shell/resume_window.h"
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

    // The main screen after the splash, each frame's events pumped.
    bool StartToTheMainScreen() {
        scenes::RegisterScenes();
        SceneManager::LoadSceneNow("SplashScene");
        return testsupport::TurnsUntil(playtest::MainScreenUp,
                                       [&] {
                                           Turn();
                                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                       },
                                       2000);
    }
    void Turn() {
        backend_->PumpEvents();
        Step(1, 0.1f);
    }

    testsupport::TempFolder data_;
};

TEST_F(GameWindow, StartsInTheWindowAndReachesTheMainScreen) {
    EXPECT_FALSE(Application::IsHeadless());
    ASSERT_TRUE(StartToTheMainScreen()) << "the main screen never came up in the window";
    Step(20, 1.0f / 60.0f);
    auto saved = Screenshot::Save(std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/window_main_screen.png");
    ASSERT_TRUE(saved.Ok()) << saved.Reason();
    auto shot = Screenshot::Capture();
    ASSERT_TRUE(shot.Ok());
    EXPECT_EQ(shot->Width(), Application::ScreenWidth());
}

TEST_F(GameWindow, TheKeyboardAwayAndBackOpensNoResumeWindowAndAMinimiseDoes) {
    auto turn = [&] { Turn(); };
    ASSERT_TRUE(MoveKeyboardFocusTo(Window(), turn)) << "the window never got the keyboard";
    ASSERT_TRUE(StartToTheMainScreen()) << "the main screen never came up in the window";
    Step(20, 0.1f);
    ASSERT_EQ(GameObject::FindObjectOfType<ResumeWindow>(), nullptr) << "a resume window before the test";

    ASSERT_TRUE(KeyboardAwayAndBack(turn));
    Step(5, 0.1f);
    EXPECT_EQ(GameObject::FindObjectOfType<ResumeWindow>(), nullptr) << "an alt-tab ran the resume flow";

    // Minimised and restored, the game is back from the background.
    for (Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        PushWindowEvent(change, SDL_GetWindowID(Window()));
        Turn();
    }
    Step(2, 0.1f);
    EXPECT_NE(GameObject::FindObjectOfType<ResumeWindow>(), nullptr) << "a restore ran no resume flow";
}

}  // namespace
