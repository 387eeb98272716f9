// The decode queue on its own: jobs start in order, one whose owner let go
// first is skipped, a job taken back before it started never runs, and a
// shutdown finishes what runs and runs nothing more.

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/decode_queue.h"

using namespace engine;

namespace {

using Pixels = std::vector<uint8_t>;

// A job that says when it has started, then waits to be let go.
class Gate {
public:
    std::shared_ptr<DecodeJob> Job() {
        return std::make_shared<DecodeJob>([this]() -> Result<Pixels> {
            started_.count_down();
            open_.wait();
            return Pixels{1, 2, 3, 4};
        });
    }
    void WaitStarted() { started_.wait(); }
    void Open() {
        if (!opened_.exchange(true)) open_.count_down();
    }

private:
    std::latch started_{1};
    std::latch open_{1};
    std::atomic<bool> opened_{false};
};

// A queue of one thread, and jobs that write their names into `order_`
// when they run.
class DecodeQueueTest : public ::testing::Test {
protected:
    // Let go before the thread is joined, so a failed test leaves no
    // thread waiting.
    ~DecodeQueueTest() override {
        gate_.Open();
        queue_.Shutdown();
    }
    // Keeps the thread on a job of the gate's until it opens.
    std::shared_ptr<DecodeJob> HoldTheThread() {
        auto job = gate_.Job();
        EXPECT_TRUE(queue_.Submit(job));
        gate_.WaitStarted();
        return job;
    }
    std::shared_ptr<DecodeJob> Named(std::string name) {
        return std::make_shared<DecodeJob>([this, name]() -> Result<Pixels> {
            std::lock_guard lock(mutex_);
            order_.push_back(name);
            return Pixels(4, uint8_t(name[0]));
        });
    }

    Gate gate_;
    std::mutex mutex_;
    std::vector<std::string> order_;
    DecodeQueue queue_{1};
};

TEST_F(DecodeQueueTest, JobsStartInOrderAndOneLetGoBeforeItStartsIsSkipped) {
    auto held = HoldTheThread();
    auto a = Named("a"), dropped = Named("dropped"), c = Named("c");
    for (auto* job : {&a, &dropped, &c}) ASSERT_TRUE(queue_.Submit(*job));
    dropped.reset();
    gate_.Open();
    queue_.WaitIdle();

    EXPECT_EQ(order_, (std::vector<std::string>{"a", "c"}));
    auto taken = c->Take();
    ASSERT_TRUE(taken.has_value());
    ASSERT_TRUE(taken->Ok());
    EXPECT_EQ(**taken, Pixels(4, 'c'));
    EXPECT_FALSE(c->Take().has_value()) << "a result is given once";
}

TEST_F(DecodeQueueTest, AJobTakenBackBeforeItStartsNeverRuns) {
    auto held = HoldTheThread();
    auto waiting = Named("waiting");
    ASSERT_TRUE(queue_.Submit(waiting));

    EXPECT_FALSE(waiting->Take().has_value());
    gate_.Open();
    queue_.WaitIdle();
    EXPECT_TRUE(order_.empty());
}

TEST_F(DecodeQueueTest, ShutdownFinishesTheRunningJobAndRunsNothingQueued) {
    auto running = HoldTheThread();
    auto queued = Named("queued");
    ASSERT_TRUE(queue_.Submit(queued));

    // Let go only once the shutdown has begun: Submit is refused from then.
    std::thread opener([this] {
        auto probe = std::make_shared<DecodeJob>([] { return Result<Pixels>(Pixels{}); });
        while (queue_.Submit(probe)) std::this_thread::yield();
        gate_.Open();
    });
    queue_.Shutdown();
    opener.join();

    auto result = running->Take();
    ASSERT_TRUE(result.has_value()) << "the running job ends before the thread is joined";
    EXPECT_EQ(**result, (Pixels{1, 2, 3, 4}));
    EXPECT_FALSE(queued->Take().has_value());
    EXPECT_TRUE(order_.empty());
    EXPECT_FALSE(queue_.Submit(Named("late")));
    queue_.WaitIdle();  // returns at once
}

TEST_F(DecodeQueueTest, ASourceThatThrowsEndsItsJobWithTheReason) {
    auto job = std::make_shared<DecodeJob>([]() -> Result<Pixels> { throw std::bad_alloc(); });
    ASSERT_TRUE(queue_.Submit(job));
    queue_.WaitIdle();
    auto result = job->Take();
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->Ok());
    EXPECT_NE(result->Reason().find("bad_alloc"), std::string::npos) << result->Reason();
}

}  // namespace
