// Frame cost of many routines and timed calls.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/timed_calls.h"

namespace {

// Measures what a coroutine scheduler and a timed-call list cost per frame when they hold
// thousands of entries, and what starting and stopping one routine costs. The benchmarks begin by
// resetting the shared engine clock, then use a scheduler or call list of their own. The per-frame
// ones fill it before the timed loop, and each iteration then advances the clock by one frame
// before updating, so waits are judged against the new time.
class Owner : public engine::Object {};

engine::Routine Loop(int64_t* steps) {
    for (;;) {
        co_await engine::NextFrame();
        // Counted after the await, so only resumptions add to the total, not the run up to the
        // first wait.
        ++*steps;
    }
}

constexpr float kFrame = 1.0f / 60.0f;

// Every routine resumes once per Update.
void BM_RoutinesResumingEachFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::RoutineScheduler scheduler;
    std::vector<std::unique_ptr<Owner>> owners(100);
    for (auto& owner : owners) owner = std::make_unique<Owner>();
    int64_t steps = 0;
    const int count = static_cast<int>(state.range(0));
    engine::Time::BeginFrame(kFrame);
    // Spread round robin: 10,000 routines over 100 owners gives each owner 100.
    for (int i = 0; i < count; ++i) scheduler.Start(owners[i % owners.size()].get(), Loop(&steps));
    for (auto _ : state) {
        engine::Time::BeginFrame(kFrame);
        scheduler.Update();
        scheduler.UpdateEndOfFrame();
    }
    benchmark::DoNotOptimize(steps);
    // The total over all iterations, so the reported rate is per resumption rather than per frame.
    state.SetItemsProcessed(steps);
    // Locals die in reverse order, so the scheduler outlives the owners and the counter; it is
    // emptied while both still exist.
    scheduler.Reset();
}
BENCHMARK(BM_RoutinesResumingEachFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines that wait long: the frame cost of merely checking them.
void BM_RoutinesWaiting(benchmark::State& state) {
    engine::Time::Reset();
    engine::RoutineScheduler scheduler;
    Owner owner;
    engine::Time::BeginFrame(kFrame);
    for (int i = 0; i < state.range(0); ++i) {
        // The delay is a parameter, which the coroutine frame copies. A capture would live in the
        // temporary lambda, gone once this statement ends.
        scheduler.Start(&owner, [](float seconds) -> engine::Routine {
            co_await engine::WaitForSeconds(seconds);
        }(1e6f));
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(kFrame);
        scheduler.Update();
        scheduler.UpdateEndOfFrame();
    }
    scheduler.Reset();
}
BENCHMARK(BM_RoutinesWaiting)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutineStartStop(benchmark::State& state) {
    engine::Time::Reset();
    engine::RoutineScheduler scheduler;
    Owner owner;
    int64_t steps = 0;
    for (auto _ : state) {
        engine::RoutineHandle handle = scheduler.Start(&owner, Loop(&steps));
        // Stopping within the iteration keeps routines from piling up as iterations grow.
        scheduler.StopAll(&owner);
        benchmark::DoNotOptimize(handle);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoutineStartStop);

// 10,000 calls pending, none due this frame.
void BM_TimedCallsPending(benchmark::State& state) {
    engine::Time::Reset();
    engine::TimedCalls calls;
    Owner owner;
    int64_t made = 0;
    engine::Time::BeginFrame(kFrame);
    for (int i = 0; i < state.range(0); ++i) {
        // At 1/60 s a frame, a delay of 1e6 s is about 60 million frames away.
        calls.Invoke(&owner, "later", [&made] { ++made; }, 1e6f);
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(kFrame);
        calls.Update();
    }
    benchmark::DoNotOptimize(made);
    calls.Reset();
}
BENCHMARK(BM_TimedCallsPending)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 repeating calls, all due every frame.
void BM_TimedCallsRepeatingEachFrame(benchmark::State& state) {
    engine::Time::Reset();
    engine::TimedCalls calls;
    std::vector<std::unique_ptr<Owner>> owners(100);
    for (auto& owner : owners) owner = std::make_unique<Owner>();
    int64_t made = 0;
    engine::Time::BeginFrame(kFrame);
    for (int i = 0; i < state.range(0); ++i) {
        // The interval equals the frame step, which is what makes each call due again on the next
        // frame.
        calls.InvokeRepeating(owners[i % owners.size()].get(), "tick", [&made] { ++made; }, 0, kFrame);
    }
    for (auto _ : state) {
        engine::Time::BeginFrame(kFrame);
        calls.Update();
    }
    state.SetItemsProcessed(made);
    calls.Reset();
}
BENCHMARK(BM_TimedCallsRepeatingEachFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
