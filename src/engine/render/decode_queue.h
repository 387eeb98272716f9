#pragma once
// DecodeQueue: a few threads that decode pictures ahead of the frame that
// first draws them. Jobs start in the order they came; one whose owner let
// go of it before it started is skipped. The owner takes the pixels back on
// its own thread (DecodeJob::Take), so nothing is handed to it behind its
// back. The shared queue starts its threads with its first job and joins
// them at exit, after the decodes running then.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/result.h"

namespace engine {

// One decode, held by its owner and, weakly, by the queue.
class DecodeJob {
public:
    // Called on a queue thread: it reads only data of its own that nothing
    // changes.
    using Source = std::function<Result<std::vector<uint8_t>>()>;
    using Pixels = Result<std::vector<uint8_t>>;

    explicit DecodeJob(Source source) : source_(std::move(source)) {}

    // The decoded pixels, waiting while a thread decodes them. None when no
    // thread has started on them: the job never runs after that, and the
    // caller decodes itself. A second call gives none.
    std::optional<Pixels> Take();

private:
    friend class DecodeQueue;
    enum class State { Queued, Running, Done, Taken };
    // On a queue thread; does nothing once the job was taken back.
    void Run();

    const Source source_;
    std::mutex mutex_;
    std::condition_variable done_;
    State state_ = State::Queued;
    std::optional<Pixels> result_;
};

class DecodeQueue {
public:
    // One thread, two where the machine has three cores or more: the main
    // thread keeps a core, and each decode in flight holds a picture's
    // pixels.
    static int DefaultThreads();

    explicit DecodeQueue(int threads);
    ~DecodeQueue() { Shutdown(); }
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // False once shut down: the job is not queued.
    bool Submit(const std::shared_ptr<DecodeJob>& job);
    // Jobs not started never run; those running end, then the threads are
    // joined. Later jobs are refused.
    void Shutdown();
    // Blocks until no job waits or runs.
    void WaitIdle();
    int Threads() const { return threadCount_; }

    // The queue textures prefetch on. Never destroyed, so a texture that
    // prefetches late in the exit finds it (shut down by then: it decodes
    // itself); its threads are joined at exit.
    static DecodeQueue& Shared();

private:
    void Work();

    const int threadCount_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::weak_ptr<DecodeJob>> queued_;
    int running_ = 0;
    bool stopping_ = false;
    bool warnedNoThread_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
