#include "engine/render/decode_queue.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <string>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

std::optional<DecodeJob::Pixels> DecodeJob::Take() {
    std::unique_lock lock(mutex_);
    if (state_ == State::Running) done_.wait(lock, [this] { return state_ == State::Done; });
    state_ = State::Taken;
    std::optional<Pixels> result = std::move(result_);
    result_.reset();
    return result;
}

void DecodeJob::Run() {
    {
        std::lock_guard lock(mutex_);
        if (state_ != State::Queued) return;
        state_ = State::Running;
    }
    // The owner waits for this: it must end, even on a picture too large to
    // hold.
    std::optional<Pixels> pixels;
    try {
        pixels.emplace(source_());
    } catch (const std::exception& e) {
        pixels.emplace(Fail(std::string("decoding it failed (") + e.what() + ")"));
    }
    {
        std::lock_guard lock(mutex_);
        result_ = std::move(pixels);
        state_ = State::Done;
    }
    done_.notify_all();
}

int DecodeQueue::DefaultThreads() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

DecodeQueue::DecodeQueue(int threads) : threadCount_(std::max(threads, 1)) {}

bool DecodeQueue::Submit(const std::shared_ptr<DecodeJob>& job) {
    if (!job) return false;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        // Started with the first job: a run that prefetches nothing has no
        // threads.
        try {
            while (int(threads_.size()) < threadCount_) threads_.emplace_back([this] { Work(); });
        } catch (const std::system_error& e) {
            if (threads_.empty()) {
                // Not worth a line per picture: the owners decode as before.
                if (!warnedNoThread_) Log::Warning(std::string("No decode thread could start (") + e.what() +
                                                   "); pictures decode when first drawn.");
                warnedNoThread_ = true;
                return false;
            }
        }
        queued_.push_back(job);
    }
    wake_.notify_one();
    return true;
}

void DecodeQueue::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (queued_.empty() && running_ == 0) idle_.notify_all();
        wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        std::shared_ptr<DecodeJob> job = queued_.front().lock();
        queued_.pop_front();
        if (!job) continue;  // its texture is gone
        ++running_;
        lock.unlock();
        job->Run();
        // Where the texture went meanwhile, its pixels go here.
        job.reset();
        lock.lock();
        --running_;
    }
}

void DecodeQueue::Shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
        threads.swap(threads_);
    }
    wake_.notify_all();
    idle_.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void DecodeQueue::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (queued_.empty() && running_ == 0); });
}

#if defined(__GLIBC__)
namespace {
// Decode threads allocate and free whole pictures. In heaps of their own
// (glibc gives threads arenas of their own) that memory served no other
// thread, each heap kept spare pages of its own, and a heap handing its
// pages back made the next decode fault them in again: the peak memory of
// a game run rose by 10 MiB and more, and a decode took three times as
// long. One heap for the process, chosen before any thread starts.
[[maybe_unused]] const bool kOneHeap = mallopt(M_ARENA_MAX, 1) == 1;
}  // namespace
#endif

DecodeQueue& DecodeQueue::Shared() {
    struct Joiner {
        DecodeQueue* queue;
        ~Joiner() { queue->Shutdown(); }
    };
    // The log is built before the joiner, so it outlives the threads at exit
    // (a decoder may log). No sink has id 0.
    static DecodeQueue* queue = (Log::RemoveSink(0), new DecodeQueue(DefaultThreads()));
    static Joiner joiner{queue};
    return *queue;
}

}  // namespace engine
