// The whole game in a real window (an X display is needed), on the game's
// own start and window backend and its frame loop's steps, driven as
// game_bench drives it headless: through the pointer and the windows' own
// buttons. Each run is a new player on a fresh data folder. Figures of
// whole sessions, not of single calls: the peak memory of a session
// through the first run and three completed levels, and the CPU of a level
// left alone long enough for a hint button to pulse.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/boot.h"
#include "app/command_line.h"
#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/app/input.h"
#include "engine/app/runner.h"
#include "engine/assets/paths.h"
#include "engine/core/world.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/frame_renderer.h"
#include "shell/game_screen_dialog.h"
#include "game_driver.h"
#include "peak_rss.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace engine;

// One frame as the game's frame loop runs it in the window: the machine's
// events, a step of the frame's real length, the present and its pacing.
void WindowFrame() {
    Backend* backend = Backend::Current();
    backend->PumpEvents();
    World::Get().Step(backend->NextDelta());
    backend->Present();
    Input::EndFrame();
}

const bench::GameDriver kDriver{WindowFrame};

// Frames until `done` or `seconds` of wall time; whether it came.
template <class Done>
bool FramesUntil(Done done, double seconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && Clock::now() < deadline) WindowFrame();
    return done();
}

// Starts the game in a window as its main() does, on a fresh data folder,
// and runs `play` once the main screen is up (the ads on the way there are
// closed); then the game quits the way a player's window does. An empty
// string when it went well, else what went wrong (`play`'s own included).
std::string PlayInWindow(const std::function<std::string()>& play) {
    const std::string data =
        (std::filesystem::temp_directory_path() / ("dovik-window-bench-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(data);
    auto parsed =
        dovik::ParseCommandLine({"--data-dir", data, "--assets-dir", Paths::ExecutableFolder() + "/../assets"});
    if (!parsed) return parsed.Reason();
    // A second session in this process starts from no preferences, as a new process does.
    PreferenceStore::ResetForTesting();
    std::string failure = "the game did not start in a window (is there an X display?)";
    {
        std::optional<FolderLock> lock = dovik::PrepareEngine(*parsed);
        if (!lock) return "the data folder is in use";
        // The session runs in the boot step, on the runner's own set-up; its
        // loop then sees the quit and takes the player's way out.
        Runner::Run(parsed->run, [&] {
            dovik::Boot(*parsed);
            failure = FramesUntil(
                          [] {
                              kDriver.CloseAd();
                              return bench::GameDriver::MainScreenUp();
                          },
                          120)
                          ? play()
                          : "the main screen never came up";
            Application::Quit();
        });
    }
    std::filesystem::remove_all(data);
    return failure;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A new player's first run and first three levels, each spelled on the
// wheel and left through the windows that follow it.
void BM_WindowPeakMemoryThroughThreeLevels(benchmark::State& state) {
    constexpr int kLevels = 3;
    for (auto _ : state) {
        int completed = 0;
        const std::string failure = PlayInWindow([&]() -> std::string {
            completed = kDriver.PlayLevels(kLevels);
            return completed < kLevels ? "completed " + std::to_string(completed) + " of " +
                                             std::to_string(kLevels) + " levels"
                                       : "";
        });
        state.counters["levels completed"] = completed;
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    state.counters["peak RSS MiB"] = bench::PeakRssMiB();
}
BENCHMARK(BM_WindowPeakMemoryThroughThreeLevels)->Unit(benchmark::kSecond)->Iterations(1);

// Level 2 (the guide's hand is on level 1) left alone until a hint button
// pulses, then the process's CPU (every thread's) over ten seconds of the
// window's frame loop, in % of one core, with the frames it drew.
void BM_WindowCpuWithHintPulse(benchmark::State& state) {
    constexpr double kSpan = 10;
    for (auto _ : state) {
        double cpu = 0, wall = 0;
        int frames = 0, drawn = 0;
        const std::string failure = PlayInWindow([&]() -> std::string {
            if (kDriver.PlayLevels(1) < 1 || !kDriver.PlayOnTo(2)) return "level 2 never came";
            auto pulsing = [] {
                auto* screen = GameScreenDialog::GetInstance();
                return screen && screen->m_propsEffectPlaying;
            };
            if (!FramesUntil(pulsing, GameScreenDialog::kIdleTipSeconds + 30))
                return "no hint button pulsed on a level left alone";
            const double cpuFrom = CpuSeconds();
            const auto from = Clock::now();
            while (Clock::now() - from < std::chrono::duration<double>(kSpan)) {
                WindowFrame();
                ++frames;
                drawn += FrameRenderer::LastFrameDrawn() ? 1 : 0;
            }
            cpu = CpuSeconds() - cpuFrom;
            wall = std::chrono::duration<double>(Clock::now() - from).count();
            return pulsing() ? "" : "the pulse ended while it was measured";
        });
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        state.counters["CPU %"] = 100 * cpu / wall;
        state.counters["frames"] = frames;
        state.counters["frames drawn"] = drawn;
    }
}
BENCHMARK(BM_WindowCpuWithHintPulse)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
