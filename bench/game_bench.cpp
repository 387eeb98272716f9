// The whole game headless, side by side in one run: start-up from the
// splash scene to the main screen's first interactive frame (the splash
// bar's fixed six seconds pass on the virtual clock, so what is left is
// our own work and the worker threads), one frame of the main scene with a
// level in play drawn at the default window size, the first frames of a
// level whose pack background was never shown, and the peak memory of a
// run through three levels.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "engine/app/backend.h"
#include "guide/home_story_user_guide_dialog.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_system.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "scenes/main_scene.h"
#include "scenes/scenes.h"
#include "screens/level_complete_popup.h"
#include "screens/tap_to_continue_dialog.h"
#include "screens/ui_controller.h"
#include "data/resource_manager.h"
#include "shell/splash_window.h"
#include "ui/screen_manager.h"
#include "headless_screen.h"
#include "peak_rss.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace engine;

double Ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// A fresh world with the UI and a headless 540 x 960 window, on a data
// folder of its own so every run is a first run.
struct Game {
    bench::HeadlessScreen screen{std::filesystem::temp_directory_path() / "dovik-bench-data", true};

    Game() { scenes::RegisterScenes(); }

    static void Frame(float dt = 1.0f / 60.0f) {
        World::Get().Step(dt);
        Input::EndFrame();
    }

    static bool MainScreenUp() {
        auto* splash = GameObject::FindObjectOfType<SplashWindow>();
        return splash && splash->m_mainSceneStarted && !splash->m_loadingPanel->ActiveSelf() &&
               Qev::ScreenManager::Exists() && Qev::ScreenManager::Instance()->CurrentScreenId() == "main";
    }

    // Frames of `dt` virtual seconds until `done`, giving worker threads a
    // moment between frames.
    template <class Done>
    static int Until(Done done, float dt = 0.1f, int limit = 5000) {
        int frames = 0;
        while (!done() && frames < limit) {
            Frame(dt);
            ++frames;
            if (!done()) std::this_thread::yield();
        }
        return frames;
    }
};

void BM_StartUpToMainScreen(benchmark::State& state) {
    std::map<std::string, double> phases;
    for (auto _ : state) {
        Game game;
        double buildMs = 0;
        SceneManager::Register("mainGame", [&buildMs](Scene& scene) {
            auto from = Clock::now();
            scenes::BuildMainScene(scene);
            buildMs += Ms(from, Clock::now());
        });
        auto start = Clock::now();
        SceneManager::LoadSceneNow("SplashScene");
        auto built = Clock::now();
        Game::Until([] {
            auto* resources = ResourceManager::GetInstance();
            return resources && resources->IsLoadingImageComplete();
        });
        auto archive = Clock::now();
        // The fade and the bar's six seconds pass in half-second frames.
        Game::Until([] { return UIController::Exists(); }, 0.5f);
        auto mainBuilt = Clock::now();
        Game::Until(Game::MainScreenUp, 0.5f);
        auto up = Clock::now();
        phases["1 splash scene built"] += Ms(start, built);
        phases["2 services up, archive open"] += Ms(built, archive);
        phases["3 bar runs, main scene built"] += Ms(archive, mainBuilt);
        phases["4 to the first interactive frame"] += Ms(mainBuilt, up);
        phases["3a of which the main scene's build"] += buildMs;
        state.SetIterationTime(std::chrono::duration<double>(up - start).count());
    }
    for (const auto& [name, ms] : phases)
        state.counters[name] = benchmark::Counter(ms / double(state.iterations()));
}
BENCHMARK(BM_StartUpToMainScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A finger's tap on the centre of `go`; false when it is not on screen.
bool Tap(GameObject* go) {
    Vec2 point;
    if (!go || !go->ActiveInHierarchy() || !EventSystem::ScreenCenterOf(go, point)) return false;
    Input::PressPointer(point);
    Game::Frame();
    Input::ReleasePointer(point);
    Game::Frame();
    return true;
}

void PressBack() {
    Input::PressKey(Key::Escape);
    Game::Frame();
    Input::ReleaseKey(Key::Escape);
    Game::Frame();
}

GameObject* ShownDialog(const std::string& path) {
    GameObject* go = GameObject::Find("MainCanvas/MainDialogs/" + path);
    return go && go->ActiveInHierarchy() ? go : nullptr;
}

// One step on from the window that stands over the board (the install
// day's home story, its guide, the windows after a completed level) as a
// player goes on: its own button, or the back key where that is the way
// on. False when no such window shows.
bool TapTheWindowOn() {
    if (auto* guide = HomeStoryUserGuideDialog::GetInstance(); guide && guide->GetGameObject()->ActiveInHierarchy()) {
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
    if (auto* tap = GameObject::FindObjectOfType<TapToContinueDialog>();
        tap && tap->m_tapToContinueObj->ActiveInHierarchy())
        return Tap(tap->button->GetGameObject());
    auto* popup = Lumora::LevelCompletePopup::GetInstance();
    return popup && popup->IsShowing() && Tap(popup->m_nextBtnObj.Get());
}

bool Playing(int number) {
    GameController* game = GameController::Instance();
    auto level = game ? game->CurrentActiveLevel() : nullptr;
    return level && level->levelData->LevelNumber == number && Qev::ScreenManager::Instance() &&
           Qev::ScreenManager::Instance()->CurrentScreenId() == "game";
}

// Taps on through the windows over the board until level `number` is in
// play; false when it never came.
bool PlayOnTo(int number) {
    for (int taps = 0; taps < 200 && !Playing(number); ++taps) {
        // Each window's buttons come after its opening.
        for (int i = 0; i < 20 && !Playing(number); ++i) Game::Frame();
        if (!Playing(number)) TapTheWindowOn();
    }
    return Playing(number);
}

void StartLevel(int number) {
    if (GameController* game = GameController::Instance()) game->StartLevel(number);
    if (auto* screens = Qev::ScreenManager::Instance()) screens->Show("game");
}

// Arg 1: drawn on demand, as a headless run draws when nothing reads the
// frame back; arg 0: rasterised every frame, as in the window.
void BM_MainSceneFrameDuringPlay(benchmark::State& state) {
    Game game;
    const bool onDemand = state.range(0) != 0;
    FrameRenderer::SetDrawOnDemand(onDemand);
    SceneManager::LoadSceneNow("SplashScene");
    Game::Until(Game::MainScreenUp);
    if (!PlayOnTo(1)) {
        state.SkipWithError("the home story never led to level 1");
        return;
    }
    StartLevel(5);
    for (int i = 0; i < 60; ++i) Game::Frame();
    for (auto _ : state) Game::Frame();
    if (!onDemand) {
        // Where a drawn frame's time goes: the calls and how many pixels
        // each way (a 540 x 960 screen has 518,400).
        state.counters["draw calls"] = double(FrameRenderer::LastDrawCalls());
        state.counters["blended px"] = double(FrameRenderer::LastBlendedPixels());
        state.counters["copied px"] = double(FrameRenderer::LastCopiedPixels());
    }
    FrameRenderer::SetDrawOnDemand(false);
    state.SetLabel(onDemand ? "on demand" : "drawn");
}
BENCHMARK(BM_MainSceneFrameDuringPlay)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Level 1 started from the board with a background picture never decoded,
// as on the first visit to its pack: the time from the start to the end of
// the first frame that draws the picture (its fade starts transparent, so
// that is the second), and that frame alone.
void BM_FirstFrameShowingAPackBackground(benchmark::State& state) {
    Game game;
    SceneManager::LoadSceneNow("SplashScene");
    Game::Until(Game::MainScreenUp);
    if (!PlayOnTo(1)) {
        state.SkipWithError("the home story never led to level 1");
        return;
    }
    const auto& pack = GameController::Instance()->PackInfos().front();
    ResourceManager* resources = ResourceManager::GetInstance();
    const auto* detail = resources->FindDetail(resources->IdOfName("background/" + pack->imageName));
    if (!detail) {
        state.SkipWithError("level 1's pack has no background in the archive");
        return;
    }
    double drawingFrameMs = 0;
    for (auto _ : state) {
        auto texture = Texture::FromEncoded(detail->m_stream, detail->m_url);
        if (!texture) {
            state.SkipWithError("the background does not decode");
            return;
        }
        pack->background = Sprite::FromTexture(*texture);
        const uint64_t undecoded = (*texture)->ContentVersion();
        auto start = Clock::now();
        StartLevel(1);
        auto frameStart = start;
        for (int i = 0; i < 30 && (*texture)->ContentVersion() == undecoded; ++i) {
            frameStart = Clock::now();
            Game::Frame();
        }
        auto end = Clock::now();
        drawingFrameMs += Ms(frameStart, end);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        for (int i = 0; i < 30; ++i) Game::Frame();  // the fade ends
    }
    state.counters["drawing frame ms"] = benchmark::Counter(drawingFrameMs / double(state.iterations()));
}
BENCHMARK(BM_FirstFrameShowingAPackBackground)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Spells every word of the level in play through the pointer.
void SpellLevel(GameController& game) {
    auto level = game.CurrentActiveLevel();
    if (!level) return;
    for (const auto& word : level->levelData->Words()) {
        std::vector<Vec2> points;
        std::vector<const LetterUI*> used;
        for (char letter : word->Word()) {
            for (const auto& tile : game.letterWheel->LetterUIs()) {
                if (!tile || std::find(used.begin(), used.end(), tile.Get()) != used.end() ||
                    tile->letterText->GetText() != std::string(1, letter))
                    continue;
                Vec2 p;
                if (EventSystem::ScreenCenterOf(tile->GetGameObject(), p)) points.push_back(p);
                used.push_back(tile.Get());
                break;
            }
        }
        if (points.empty()) continue;
        Input::PressPointer(points[0]);
        Game::Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            Input::MovePointer(points[i]);
            Game::Frame();
        }
        Input::ReleasePointer(points.back());
        Game::Frame();
    }
}

// A new player's first three levels, each spelled on the wheel and left
// through the windows that follow it, as a player goes on.
void BM_PeakMemoryThroughThreeLevels(benchmark::State& state) {
    constexpr int kLevels = 3;
    for (auto _ : state) {
        Game game;
        SceneManager::LoadSceneNow("SplashScene");
        Game::Until(Game::MainScreenUp);
        GameController* controller = GameController::Instance();
        for (int number = 1; number <= kLevels; ++number) {
            if (!PlayOnTo(number)) break;
            Game::Until([&] { return controller->ValidWords() != nullptr; });
            SpellLevel(*controller);
            for (int i = 0; i < 120; ++i) Game::Frame();
        }
        const int completed = controller ? controller->LastCompletedLevelNumber() : 0;
        state.counters["levels completed"] = completed;
        if (completed < kLevels) {
            state.SkipWithError(("completed " + std::to_string(completed) + " of " + std::to_string(kLevels) +
                                 " levels")
                                    .c_str());
            return;
        }
    }
    state.counters["peak RSS MiB"] = bench::PeakRssMiB();
}
BENCHMARK(BM_PeakMemoryThroughThreeLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
