#pragma once
// Drives the whole game headless the way a player does: starts it from the
// splash scene, presses what is on screen and spells words on the wheel
// through the real pointer path. The stand-in services' work runs on the
// main thread as the frames step; the word list, pictures and files still
// come from threads of their own.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/event_system.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "screens/level_complete_popup.h"
#include "support/driven_services.h"
#include "support/temp_folder.h"
#include "support/ui_fixture.h"

namespace playtest {

// The screen manager's current screen, or "" without one.
std::string CurrentScreen();
// The splash has handed over to the main scene and closed.
bool MainSceneUp();
// ... and the home screen shows.
bool MainScreenUp();
// The main camera's opening reveal has opened the whole screen.
bool OpeningRevealDone();

class GameDriver : public testsupport::UITest {
protected:
    // Each test plays on a data folder of its own, with fresh preferences
    // and the pointer off the screen.
    void SetUp() override;
    void TearDown() override;

    void Frame(float dt = 1.0f / 60.0f) {
        Step(1, dt);
        engine::Input::EndFrame();
    }

    // Steps frames (sleeping a little, as worker threads deliver) until
    // `done`; false when it never happened.
    bool FramesUntil(const std::function<bool()>& done, int frames = 3000);

    // Registers the scenes, opens the splash and steps to the main scene's
    // first interactive frame, then on until the opening reveal has shown
    // the whole screen, so what a test looks at is what the player sees.
    void StartFromSplash();

    // Presses and releases the pointer on the centre of `go`.
    void Tap(engine::GameObject* go);
    void Tap(engine::Vec2 point);
    // Taps the object found by its path of names under a root object.
    void TapPath(const std::string& path);

    // Spells `word` on the wheel: one press, a move per tile, a release.
    void DragWord(const LetterWheel& wheel, const std::string& word);

    // Escape (the back key) down for a frame, then up.
    void PressBack();

    // Leaves Dovik's room for play as a player does: its back button (Escape
    // while the first run's story covers it), then the leave panel's Play.
    void PlayFromTheHomeStory();

    testsupport::DrivenServices driven_;
    testsupport::TempFolder data_;
    // Whether the stand-in networks serve ads; no network does unless a test
    // wants ads on screen.
    bool adsFilled_ = false;
    // Whether the run starts with the home story guide behind it. The runs
    // here follow other flows through the level-complete popup, which the
    // guide would cover after level 1; its own run clears this.
    bool homeStoryGuideDone_ = true;
};

// A new player's game on a data folder of its own, which a restart keeps.
class GameRun : public GameDriver {
protected:
    void StartGame() { StartFromSplash(); }
    // Ends the run the way the platform does: to the background, then quit.
    void QuitGame();

    // Spells every word of the level in play.
    void PlayLevelThrough(GameController& game);
    // The start coins that the first completion of level 1 offers: takes
    // them in the free claim dialog and OKs the grant; false when either
    // dialog never came.
    bool TakeTheStartCoins();
    // The level-complete popup once its buttons show; null when it never did.
    Lumora::LevelCompletePopup* PopupWithButtons();
    // A new player's first run up to the popup of level 1, its buttons
    // shown; null when a step of the way never came.
    Lumora::LevelCompletePopup* FinishLevelOne();
    // Steps until level `number` is in play on the puzzle screen.
    bool PlayingLevel(GameController& game, int number);
    // Names of the main scene's dialogs that are shown.
    static std::vector<std::string> ShownDialogs();
};

}  // namespace playtest
