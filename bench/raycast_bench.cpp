// Pointer raycasts through 2,000 UI elements on a 1080 x 1920 screen: the
// hit test alone over collected layers, a full RaycastAll (walk + test), and
// one frame of the event system with the pointer moving over the grid, and
// with it still.

#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"

namespace {

constexpr int kElements = 2000;

// 100 panels of 20 cells each, laid out over the whole screen.
void BuildGrid() {
    engine::World::Reset();
    engine::Application::SetScreenSize(1080, 1920);
    auto* root = engine::CreateUIObject("canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    for (int p = 0; p < kElements / 20; ++p) {
        auto* panel = engine::CreateUIObject("panel", root);
        auto* prt = engine::RectOf(panel);
        prt->SetSizeDelta({200, 180});
        prt->SetAnchoredPosition({-440.f + (p % 5) * 220.f, -860.f + (p / 5) * 90.f});
        for (int c = 0; c < 20; ++c) {
            auto* cell = engine::CreateUIObject("cell", panel);
            auto* rt = engine::RectOf(cell);
            rt->SetSizeDelta({36, 36});
            rt->SetAnchoredPosition({-80.f + (c % 5) * 40.f, -60.f + (c / 5) * 40.f});
            cell->AddComponent<engine::Image>();
        }
    }
    engine::Canvas::UpdateRootCanvases();
}

engine::Vec2 PointAt(int64_t i) {
    return {float((i * 37) % 1080), float((i * 53) % 1920)};
}

void BM_RaycastCollectedLayers(benchmark::State& state) {
    BuildGrid();
    auto layers = engine::CanvasWalker::Collect();
    std::vector<engine::RaycastResult> hits;
    int64_t i = 0;
    for (auto _ : state) {
        hits.clear();
        engine::GraphicRaycaster::Raycast(layers, PointAt(i++), hits);
        benchmark::DoNotOptimize(hits.data());
    }
    engine::World::Reset();
}
BENCHMARK(BM_RaycastCollectedLayers)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
    BuildGrid();
    std::vector<engine::RaycastResult> hits;
    int64_t i = 0;
    for (auto _ : state) {
        engine::EventSystem::RaycastAll(PointAt(i++), hits);
        benchmark::DoNotOptimize(hits.data());
    }
    engine::World::Reset();
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

void BM_EventSystemFrame(benchmark::State& state) {
    BuildGrid();
    engine::Input::Reset();
    int64_t i = 0;
    for (auto _ : state) {
        engine::Input::MovePointer(PointAt(i++));
        engine::EventSystem::Process();
        engine::Input::EndFrame();
    }
    engine::Input::Reset();
    engine::World::Reset();
}
BENCHMARK(BM_EventSystemFrame)->Unit(benchmark::kMicrosecond);

// A still pointer over an unchanged screen: no walk, no raycast.
void BM_EventSystemFrameStill(benchmark::State& state) {
    BuildGrid();
    engine::Input::Reset();
    engine::Input::MovePointer({540, 960});
    for (auto _ : state) {
        engine::EventSystem::Process();
        engine::Input::EndFrame();
    }
    engine::Input::Reset();
    engine::World::Reset();
}
BENCHMARK(BM_EventSystemFrameStill)->Unit(benchmark::kMicrosecond);

}  // namespace
