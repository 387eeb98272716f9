// Frame cost of the tween manager with many tweens running at once.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"

namespace {

using namespace engine;

void BM_UpdateRunningFloatTweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager& manager = TweenManager::Instance();
    manager.Reset();
    // Sized once and never grown, because the tweens' lambdas keep raw pointers to its elements.
    std::vector<float> values(count, 0.f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[i];
        // Tween 10 runs to 11 in 2.3 seconds. The seven durations, 2.0 to 2.6 seconds, keep the
        // loop ends from all falling in the same frame, and the endless loops keep the load
        // constant.
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.f + i, 2.f + (i % 7) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        // A fixed step of a sixtieth of a second makes the work independent of how fast the
        // machine runs.
        manager.Update(1.f / 60, 1.f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The endless tweens would outlive this function in the shared manager, so they are dropped
    // before the vector they write to goes away.
    manager.Reset();
}
BENCHMARK(BM_UpdateRunningFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_UpdateSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TweenManager& manager = TweenManager::Instance();
    manager.Reset();
    std::vector<float> values(count * 2, 0.f);
    for (int i = 0; i < count; ++i) {
        float* a = &values[2 * i];
        float* b = &values[2 * i + 1];
        // Two half-second tweens run side by side, then a quarter-second gap and a callback, so
        // one pass lasts 0.75 seconds, or 45 updates.
        Tweens::NewSequence()
            .Append(Tweens::To([a] { return *a; }, [a](float x) { *a = x; }, 1.f, 0.5f))
            .Join(Tweens::To([b] { return *b; }, [b](float x) { *b = x; }, 1.f, 0.5f))
            .AppendInterval(0.25f)
            .AppendCallback([] {})
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        manager.Update(1.f / 60, 1.f / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // An item is a whole sequence, not one of its two tweens.
    state.SetItemsProcessed(state.iterations() * count);
    manager.Reset();
}
BENCHMARK(BM_UpdateSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_CreateAndFinishTweens(benchmark::State& state) {
    TweenManager& manager = TweenManager::Instance();
    manager.Reset();
    float value = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // The duration of 0.01 seconds is shorter than the 0.02 step below, so a single update
            // takes the whole batch to its end. Creation is timed along with it.
            Tweens::To([&] { return value; }, [&](float x) { value = x; }, 1.f, 0.01f);
        }
        manager.Update(0.02f, 0.02f);
    }
    state.SetItemsProcessed(state.iterations() * 100);
    manager.Reset();
}
BENCHMARK(BM_CreateAndFinishTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
