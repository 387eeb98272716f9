// The singleton accessor after its first lookup, against a plain static
// pointer read with the same null check. The accessor adds the liveness
// test of its handle; the goal is to stay within twice the plain read.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "foundation/lumora_singleton_component.h"
#include "foundation/qev_singleton_component.h"
#include "foundation/t_single_behaviour.h"

namespace {

class BenchManager : public TSingleBehaviour<BenchManager> {
    ENGINE_COMPONENT(BenchManager)
    int value = 1;
};
class BenchController : public Lumora::SingletonComponent<BenchController> {
    ENGINE_COMPONENT(BenchController)
};
class BenchPopups : public Qev::SingletonComponent<BenchPopups> {
    ENGINE_COMPONENT(BenchPopups)
};

BenchManager* g_plain = nullptr;

// A world with many objects, so the lookup would cost if it ran again.
void Populate() {
    engine::World::Reset();
    for (int i = 0; i < 2000; ++i) engine::GameObject::Create("filler");
}

void BM_PlainStaticPointer(benchmark::State& state) {
    Populate();
    g_plain = engine::GameObject::Create("m")->AddComponent<BenchManager>();
    for (auto _ : state) {
        BenchManager* p = g_plain;
        benchmark::DoNotOptimize(p);
        if (!p) state.SkipWithError("lost");
    }
    engine::World::Reset();
}
BENCHMARK(BM_PlainStaticPointer);

void BM_TSingleBehaviourGetInstance(benchmark::State& state) {
    Populate();
    engine::GameObject::Create("m")->AddComponent<BenchManager>();
    for (auto _ : state) {
        BenchManager* p = BenchManager::GetInstance();
        benchmark::DoNotOptimize(p);
        if (!p) state.SkipWithError("lost");
    }
    engine::World::Reset();
}
BENCHMARK(BM_TSingleBehaviourGetInstance);

void BM_LumoraInstance(benchmark::State& state) {
    Populate();
    engine::GameObject::Create("c")->AddComponent<BenchController>();
    for (auto _ : state) {
        BenchController* p = BenchController::Instance();
        benchmark::DoNotOptimize(p);
        if (!p) state.SkipWithError("lost");
    }
    engine::World::Reset();
}
BENCHMARK(BM_LumoraInstance);

void BM_QevInstance(benchmark::State& state) {
    Populate();
    engine::GameObject::Create("p")->AddComponent<BenchPopups>();
    for (auto _ : state) {
        BenchPopups* p = BenchPopups::Instance();
        benchmark::DoNotOptimize(p);
        if (!p) state.SkipWithError("lost");
    }
    engine::World::Reset();
}
BENCHMARK(BM_QevInstance);

// The same two, each followed by a read of a field of the instance, as a
// call site does.
void BM_PlainStaticPointerAndField(benchmark::State& state) {
    Populate();
    g_plain = engine::GameObject::Create("m")->AddComponent<BenchManager>();
    for (auto _ : state) {
        BenchManager* p = g_plain;
        benchmark::DoNotOptimize(p);
        int v = p ? p->value : 0;
        benchmark::DoNotOptimize(v);
    }
    engine::World::Reset();
}
BENCHMARK(BM_PlainStaticPointerAndField);

void BM_TSingleBehaviourGetInstanceAndField(benchmark::State& state) {
    Populate();
    engine::GameObject::Create("m")->AddComponent<BenchManager>();
    for (auto _ : state) {
        BenchManager* p = BenchManager::GetInstance();
        benchmark::DoNotOptimize(p);
        int v = p ? p->value : 0;
        benchmark::DoNotOptimize(v);
    }
    engine::World::Reset();
}
BENCHMARK(BM_TSingleBehaviourGetInstanceAndField);

// For scale: the scene-wide lookup the stored handle saves.
void BM_SceneLookup(benchmark::State& state) {
    Populate();
    engine::GameObject::Create("m")->AddComponent<BenchManager>();
    for (auto _ : state) benchmark::DoNotOptimize(engine::GameObject::FindObjectOfType<BenchManager>());
    engine::World::Reset();
}
BENCHMARK(BM_SceneLookup)->Unit(benchmark::kMicrosecond);

}  // namespace
