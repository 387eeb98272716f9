// Per-frame cost of the component loop and of liveness handles.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

// Measures the component loop, liveness handles and subtree copying, with a component whose update
// does nothing but count, so the engine's own overhead dominates. Each benchmark empties the
// shared world before building its objects and again after its loop, because leftovers would add
// to the next one's work.
class Ticker : public engine::Component {
    ENGINE_COMPONENT(Ticker)
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
};

// One frame of 10,000 active components with an update each.
void BM_FrameWith10kUpdatingComponents(benchmark::State& state) {
    engine::World::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::GameObject::Create("t")->AddComponent<Ticker>();
    // Without this untimed step the first measured frame would also carry the one-off start of
    // every component.
    engine::World::Get().Step(1.0f / 60);  // Start runs here
    for (auto _ : state) engine::World::Get().Step(1.0f / 60);
    engine::World::Reset();
}
BENCHMARK(BM_FrameWith10kUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RefLivenessTest(benchmark::State& state) {
    engine::World::Reset();
    engine::Ref<engine::GameObject> ref(engine::GameObject::Create("a"));
    for (auto _ : state) {
        // The handle is tested without being dereferenced; BM_RefDeref times the access through
        // it.
        bool alive = ref != nullptr;
        benchmark::DoNotOptimize(alive);
    }
    engine::World::Reset();
}
BENCHMARK(BM_RefLivenessTest);

void BM_RefDeref(benchmark::State& state) {
    engine::World::Reset();
    auto* go = engine::GameObject::Create("a");
    engine::Ref<Ticker> ref(go->AddComponent<Ticker>());
    // The world is never stepped here, so the counter stays at 0 and only the access through the
    // handle is timed.
    for (auto _ : state) benchmark::DoNotOptimize(ref->ticks);
    engine::World::Reset();
}
BENCHMARK(BM_RefDeref);

void BM_InstantiateSubtree(benchmark::State& state) {
    engine::World::Reset();
    auto* tmpl = engine::GameObject::Create("tmpl");
    for (int i = 0; i < 10; ++i) engine::GameObject::Create("child", tmpl)->AddComponent<Ticker>();
    for (auto _ : state) {
        auto* copy = engine::GameObject::Instantiate(tmpl);
        // Destroying the copy at once keeps the world the same size in each iteration. The figure
        // therefore covers both making and removing a template with ten children.
        engine::GameObject::DestroyImmediate(copy);
    }
    engine::World::Reset();
}
BENCHMARK(BM_InstantiateSubtree)->Unit(benchmark::kMicrosecond);

}  // namespace
