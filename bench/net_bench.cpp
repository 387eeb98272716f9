// Costs of the main-thread hand-off and of one whole web request round trip
// (a local file, so no server is needed).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/net/web_request.h"

namespace {

using engine::MainThreadDispatcher;
using engine::WebRequest;

// One iteration posts `batch` tasks and drains them. The item count turns the time into a rate per
// task, so the batch sizes can be compared.
void BM_DispatcherPostAndRun(benchmark::State& state) {
    const auto batch = static_cast<int>(state.range(0));
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) MainThreadDispatcher::Post([&counter] { ++counter; });
        MainThreadDispatcher::RunPending();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_DispatcherPostAndRun)->Arg(1)->Arg(64)->Arg(1024);

void BM_DispatcherPostFromWorkerThread(benchmark::State& state) {
    constexpr int kTasks = 1000;
    // A plain int is enough: the poster thread only passes its reference on, and the increments
    // run inside RunPending on this thread.
    int counter = 0;
    for (auto _ : state) {
        // The counter runs on across iterations, so the goal moves with it: 1000 in the first,
        // 2000 in the second.
        const int target = counter + kTasks;
        std::thread poster([&counter] {
            for (int i = 0; i < kTasks; ++i) MainThreadDispatcher::Post([&counter] { ++counter; });
        });
        while (counter < target) MainThreadDispatcher::RunPending();
        // All tasks have run by now, so the wait is short, but a std::thread destroyed while still
        // joinable ends the program. Starting and joining the thread are part of the measured
        // time.
        poster.join();
    }
    state.SetItemsProcessed(state.iterations() * kTasks);
}
BENCHMARK(BM_DispatcherPostFromWorkerThread);

void BM_FileRequestRoundTrip(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    auto path = std::filesystem::temp_directory_path() / "net-bench-file.bin";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first request reads it.
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    const std::string url = "file://" + path.string();
    for (auto _ : state) {
        auto request = WebRequest::Get(url);
        request->Send();
        // This thread has to keep draining the dispatcher while it waits, or work handed back to
        // it would not run. The yield lets other threads have the core.
        while (!request->IsDone()) {
            MainThreadDispatcher::RunPending();
            std::this_thread::yield();
        }
        if (!request->Succeeded()) state.SkipWithError(request->Error().c_str());
        benchmark::DoNotOptimize(request->Bytes().size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    // Requests are shut down before the dispatcher is cleared, so a late one cannot post into a
    // queue that was just emptied.
    WebRequest::Shutdown();
    MainThreadDispatcher::Reset();
    std::filesystem::remove(path);
}
BENCHMARK(BM_FileRequestRoundTrip)->Arg(1024)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
