#pragma once
// A new player's hands on the whole game, for the benchmarks that play it:
// taps through the real pointer path on the windows' own buttons (the back
// key where that is the way on) and words spelled on the wheel. The program
// says how one frame passes: a fixed step headless, or the window's own.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "guide/home_story_user_guide_dialog.h"
#include "platform/ad_presenter.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "screens/level_complete_popup.h"
#include "screens/tap_to_continue_dialog.h"
#include "shell/splash_window.h"
#include "ui/screen_manager.h"

namespace bench {

class GameDriver {
public:
    explicit GameDriver(std::function<void()> frame) : frame_(std::move(frame)) {}

    void Frame() const { frame_(); }

    static bool MainScreenUp() {
        using engine::GameObject;
        auto* splash = GameObject::FindObjectOfType<SplashWindow>();
        return splash && splash->m_mainSceneStarted && !splash->m_loadingPanel->ActiveSelf() &&
               Qev::ScreenManager::Exists() && Qev::ScreenManager::Instance()->CurrentScreenId() == "main";
    }

    static bool Playing(int number) {
        GameController* game = GameController::Instance();
        auto level = game ? game->CurrentActiveLevel() : nullptr;
        return level && level->levelData->LevelNumber == number && Qev::ScreenManager::Instance() &&
               Qev::ScreenManager::Instance()->CurrentScreenId() == "game";
    }

    // A finger's tap on the centre of `go`; false when it is not on screen.
    bool Tap(engine::GameObject* go) const {
        engine::Vec2 point;
        if (!go || !go->ActiveInHierarchy() || !engine::EventSystem::ScreenCenterOf(go, point)) return false;
        engine::Input::PressPointer(point);
        Frame();
        engine::Input::ReleasePointer(point);
        Frame();
        return true;
    }

    void PressBack() const {
        engine::Input::PressKey(engine::Key::Escape);
        Frame();
        engine::Input::ReleaseKey(engine::Key::Escape);
        Frame();
    }

    // An ad on screen (the window's panels) is closed with the back key, as
    // a player who does not watch it; false when none shows.
    bool CloseAd() const {
        auto ads = AdPresenter::Current();
        if (!ads || !ads->IsPresenting()) return false;
        PressBack();
        return true;
    }

    // One step on from the window that stands over the board (an ad, the
    // install day's home story, its guide, the windows after a completed
    // level) as a player goes on: its own button, or the back key where
    // that is the way on. False when no such window shows.
    bool TapTheWindowOn() const {
        if (CloseAd()) return true;
        if (auto* guide = HomeStoryUserGuideDialog::GetInstance();
            guide && guide->GetGameObject()->ActiveInHierarchy()) {
            const size_t step = size_t(guide->m_curStep);
            return step < guide->m_stepRects.size() && guide->m_stepRects[step] &&
                   Tap(guide->m_stepRects[step]->GetGameObject());
        }
        for (const char* button : {"show_prize/card/ok", "get_free_prize/card/take", "level_gift/card/next",
                                   "home_story/room/main_panel/card/next", "home_story/room/back"})
            if (Tap(ShownDialog(button))) return true;
        // The room's leave panel and the prize game both go back to the way on.
        if (ShownDialog("home_story") || ShownDialog("lucky_chest")) {
            PressBack();
            return true;
        }
        if (auto* tap = engine::GameObject::FindObjectOfType<TapToContinueDialog>();
            tap && tap->m_tapToContinueObj->ActiveInHierarchy())
            return Tap(tap->button->GetGameObject());
        auto* popup = Lumora::LevelCompletePopup::GetInstance();
        return popup && popup->IsShowing() && Tap(popup->m_nextBtnObj.Get());
    }

    // Taps on through the windows over the board until level `number` is
    // in play; false when it never came.
    bool PlayOnTo(int number) const {
        for (int taps = 0; taps < 200 && !Playing(number); ++taps) {
            // Each window's buttons come after its opening.
            for (int i = 0; i < 20 && !Playing(number); ++i) Frame();
            if (!Playing(number)) TapTheWindowOn();
        }
        return Playing(number);
    }

    // Spells every word of the level in play through the pointer.
    void SpellLevel(GameController& game) const {
        auto level = game.CurrentActiveLevel();
        if (!level) return;
        for (const auto& word : level->levelData->Words()) {
            std::vector<engine::Vec2> points;
            std::vector<const LetterUI*> used;
            for (char letter : word->Word()) {
                for (const auto& tile : game.letterWheel->LetterUIs()) {
                    if (!tile || std::find(used.begin(), used.end(), tile.Get()) != used.end() ||
                        tile->letterText->GetText() != std::string(1, letter))
                        continue;
                    engine::Vec2 p;
                    if (engine::EventSystem::ScreenCenterOf(tile->GetGameObject(), p)) points.push_back(p);
                    used.push_back(tile.Get());
                    break;
                }
            }
            if (points.empty()) continue;
            engine::Input::PressPointer(points[0]);
            Frame();
            for (size_t i = 1; i < points.size(); ++i) {
                engine::Input::MovePointer(points[i]);
                Frame();
            }
            engine::Input::ReleasePointer(points.back());
            Frame();
        }
    }

    // Levels 1 to `levels` played in turn from the main screen: each
    // spelled and left through the windows that follow it. The number of
    // the last level completed.
    int PlayLevels(int levels) const {
        GameController* controller = GameController::Instance();
        if (!controller) return 0;
        for (int number = 1; number <= levels; ++number) {
            if (!PlayOnTo(number)) break;
            // Its words come from a worker thread.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!controller->ValidWords() && std::chrono::steady_clock::now() < deadline) {
                Frame();
                std::this_thread::yield();
            }
            SpellLevel(*controller);
            for (int i = 0; i < 120; ++i) Frame();
        }
        return controller->LastCompletedLevelNumber();
    }

private:
    static engine::GameObject* ShownDialog(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find("MainCanvas/MainDialogs/" + path);
        return go && go->ActiveInHierarchy() ? go : nullptr;
    }

    std::function<void()> frame_;
};

}  // namespace bench
