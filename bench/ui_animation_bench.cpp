// Frame cost of the UI tween component: many looping runs at once, and the
// create-play-remove churn of short runs made by the static creators.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui_object.h"
#include "ui/qev_ui_animation.h"

namespace {

using engine::World;

std::vector<engine::GameObject*> MakeObjects(int count) {
    std::vector<engine::GameObject*> objects;
    engine::GameObject* root = engine::CreateUIObject("root");
    for (int i = 0; i < count; ++i) objects.push_back(engine::CreateUIObject("item", root));
    return objects;
}

void BM_FrameWithLoopingAnimations(benchmark::State& state) {
    World::Reset();
    auto objects = MakeObjects(static_cast<int>(state.range(0)));
    for (auto* go : objects) {
        auto* a = Qev::UIAnimation::PositionX(engine::RectOf(go), 0, 100, 0.5f);
        a->loopType = Qev::UIAnimation::UIAnimationLoop::Reverse;
        a->style = Qev::UIAnimation::UIAnimationStyle::EaseOut;
        a->Play();
    }
    World::Get().Step(1.f / 60);
    for (auto _ : state) World::Get().Step(1.f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    World::Reset();
}
BENCHMARK(BM_FrameWithLoopingAnimations)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameMakingAndRemovingShortRuns(benchmark::State& state) {
    World::Reset();
    auto objects = MakeObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Each run ends in the next frame and removes itself at its end.
        for (auto* go : objects) Qev::UIAnimation::ScaleX(engine::RectOf(go), 1.1f, 0)->Play();
        World::Get().Step(1.f / 60);
        World::Get().Step(1.f / 60);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    World::Reset();
}
BENCHMARK(BM_FrameMakingAndRemovingShortRuns)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
