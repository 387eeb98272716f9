// One frame of the puzzle screen while the finger drags across the wheel:
// pointer events, selection, the finger line's mesh, tweens and layout
// (the world's update and layout phases, without drawing).

#include <benchmark/benchmark.h>

#include "engine/app/backend.h"
#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"
#include "../tests/puzzle/puzzle_scene.h"  // the screen as the scene sets it up

namespace {

using namespace puzzlescene;

void BM_PuzzleFrameWhileDragging(benchmark::State& state) {
    engine::World::Reset();
    // The build's assets (the default font) sit beside the bench folder.
    engine::Paths::SetAssetsRoot(engine::Paths::ExecutableFolder() + "/../assets");
    engine::UISystem::Install();
    // Without a backend the render phase draws nothing: update and layout
    // alone. With one, the frame is drawn headless at 540 x 960 too.
    std::unique_ptr<engine::Backend> backend;
    if (state.range(1) != 0) {
        backend = engine::Backend::MakeHeadless();
        engine::RunOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        (void)backend->Open(options);
        engine::Backend::SetCurrent(backend.get());
    }

    Screen screen = BuildScreen();
    auto level = MakeLevel(GridLevelFile(), engine::Color::Rgba8(255, 138, 76));
    screen.controller->SetLevel(level);
    screen.grid->Setup(*level);
    screen.wheel->Setup(*level);
    screen.wheel->OnSelectedLettersUpdated.Subscribe(
        [&](const std::string& s) { screen.preview->SetSelectedLetters(s, level->packInfo->color); });
    screen.line->cubicSpline = state.range(0) != 0;
    screen.line->cubicSplinePoints = 24;
    engine::World::Get().Step(1.0f / 60);

    engine::RectTransform* wheel = screen.wheel->RectT();
    engine::Vec2 centre = ScreenPointOf(wheel, {0, 0});
    engine::Input::PressPointer(ScreenPointOf(wheel, screen.wheel->LetterUIs()[0]->RectT()->AnchoredPosition()));
    engine::World::Get().Step(1.0f / 60);
    engine::Input::EndFrame();
    // Circle the wheel, passing every tile, the selection growing to all.
    int frame = 0;
    for (auto _ : state) {
        float a = float(frame++) * 0.05f;
        engine::Input::MovePointer(centre + engine::Vec2{std::sin(a), std::cos(a)} * 100.0f);
        engine::World::Get().Step(1.0f / 60);
        engine::Input::EndFrame();
        benchmark::DoNotOptimize(screen.line->GetMesh().CurrentVertCount());
    }
    engine::Input::Reset();
    engine::World::Reset();
    engine::Texture::ReleaseAllUploads();
    engine::Backend::SetCurrent(nullptr);
}

// Args: spline line, drawn.
BENCHMARK(BM_PuzzleFrameWhileDragging)
    ->ArgNames({"spline", "drawn"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
