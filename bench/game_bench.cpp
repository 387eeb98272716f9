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
#include "engine/ui/ui_system.h"
#include "puzzle/game_controller.h"
#include "scenes/main_scene.h"
#include "scenes/scenes.h"
#include "screens/ui_controller.h"
#include "data/resource_manager.h"
#include "ui/screen_manager.h"
#include "game_driver.h"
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

    static bool MainScreenUp() { return bench::GameDriver::MainScreenUp(); }

    static inline const bench::GameDriver driver{[] { Frame(1.0f / 60.0f); }};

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
    if (!Game::driver.PlayOnTo(1)) {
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
    if (!Game::driver.PlayOnTo(1)) {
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

// A new player's first three levels, each spelled on the wheel and left
// through the windows that follow it, as a player goes on.
void BM_PeakMemoryThroughThreeLevels(benchmark::State& state) {
    constexpr int kLevels = 3;
    for (auto _ : state) {
        Game game;
        SceneManager::LoadSceneNow("SplashScene");
        Game::Until(Game::MainScreenUp);
        const int completed = Game::driver.PlayLevels(kLevels);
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
