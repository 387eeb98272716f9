/*
 * Checks the queue that carries work from any thread to the main one: Post adds a task and
 * RunPending runs what is waiting and returns how many tasks it took. The queue is static and
 * shared by all tests, so the fixture resets it before and after each one. Refusals and task
 * failures show up only as log lines, which a sink collects for counting by level. Most tests
 * compare the returned count with PendingCount and with what the tasks did to local variables.
 */
#include "engine/core/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadDispatcher::Reset();
        // The sink captures this, so TearDown has to remove it before the fixture is destroyed.
        sinkId_ = Log::AddSink([this](const LogEntry& entry) {
            // Lines may be logged from a thread other than the one that counts them, so both sides
            // take the lock.
            std::lock_guard lock(logMutex_);
            log_.push_back(entry);
        });
    }
    void TearDown() override {
        Log::RemoveSink(sinkId_);
        MainThreadDispatcher::Reset();
    }

    int CountLines(LogLevel level) {
        std::lock_guard lock(logMutex_);
        int n = 0;
        // The comparison adds 1 for a matching line and 0 otherwise.
        for (const auto& entry : log_) n += entry.level == level;
        return n;
    }

    int sinkId_ = 0;
    std::mutex logMutex_;
    std::vector<LogEntry> log_;
};

TEST_F(MainThreadDispatcherTest, RunsTasksInPostOrder) {
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) MainThreadDispatcher::Post([&order, i] { order.push_back(i); });
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 5u);

    EXPECT_EQ(MainThreadDispatcher::RunPending(), 5u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 0u);
}

TEST_F(MainThreadDispatcherTest, TaskPostedDuringRunPendingWaitsForNextFrame) {
    std::vector<std::string> ran;
    MainThreadDispatcher::Post([&] {
        ran.push_back("first");
        MainThreadDispatcher::Post([&] { ran.push_back("posted while running"); });
    });
    MainThreadDispatcher::Post([&] { ran.push_back("second"); });

    // RunPending takes only the tasks queued when it begins. The nested post leaves the count at 2
    // and stays pending, so a task that keeps posting itself cannot hold up a frame forever.
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);

    EXPECT_EQ(MainThreadDispatcher::RunPending(), 1u);
    EXPECT_EQ(ran.back(), "posted while running");
}

TEST_F(MainThreadDispatcherTest, PostsFromManyThreadsEachRunOnceOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 2000;
    const auto mainId = std::this_thread::get_id();
    std::vector<int> hits(kThreads * kPerThread, 0);
    std::atomic<int> offMain{0};
    std::atomic<int> finishedThreads{0};

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Gives each post its own slot: thread 3 with i = 5 gets 3 * 2000 + 5 = 6005. A
                // lost task leaves a 0 there and a repeated one a 2.
                int index = t * kPerThread + i;
                MainThreadDispatcher::Post([&, index, mainId] {
                    // A plain int is enough because tasks run on the main thread alone; offMain
                    // checks exactly that.
                    ++hits[index];
                    if (std::this_thread::get_id() != mainId) ++offMain;
                });
            }
            // Raised after the thread's last post, so once the loop below sees all eight, every
            // task has been queued.
            ++finishedThreads;
        });
    }
    // Pump while the posters are still going, as the frame loop would.
    while (finishedThreads < kThreads) MainThreadDispatcher::RunPending();
    for (auto& t : posters) t.join();
    // Tasks posted after the loop's last pass may still be waiting, so one more pass is needed
    // before checking.
    MainThreadDispatcher::RunPending();

    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    EXPECT_EQ(offMain, 0);
    EXPECT_TRUE(std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; }));
}

TEST_F(MainThreadDispatcherTest, ResetDropsQueuedTasksUnrun) {
    int ran = 0;
    MainThreadDispatcher::Post([&] { ++ran; });
    MainThreadDispatcher::Post([&] { ++ran; });

    MainThreadDispatcher::Reset();
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 0u);
    EXPECT_EQ(ran, 0);
}

// A dropped task's captures are destroyed outside the lock, so a capture
// whose destructor posts (a request handing itself back) does not deadlock.
TEST_F(MainThreadDispatcherTest, DroppedTaskCaptureMayPostFromItsDestructor) {
    struct PostsOnDestroy {
        ~PostsOnDestroy() { MainThreadDispatcher::Post([] {}); }
    };
    auto capture = std::make_shared<PostsOnDestroy>();
    MainThreadDispatcher::Post([capture] {});
    // Leaves the queued task as the last owner, so the destructor runs inside Reset and not at the
    // end of the test.
    capture.reset();

    MainThreadDispatcher::Reset();
    // The one pending task is the one posted by the destructor. It arrived while Reset was
    // dropping the old queue and was kept.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
}

TEST_F(MainThreadDispatcherTest, ThrowingTaskIsLoggedAndTheRestStillRun) {
    int ran = 0;
    MainThreadDispatcher::Post([&] { ++ran; });
    MainThreadDispatcher::Post([] { throw std::runtime_error("broken task"); });
    MainThreadDispatcher::Post([&] { ++ran; });

    // A task that throws still counts as run, hence 3 here but only two increments.
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 3u);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(CountLines(LogLevel::Error), 1);
    // The dispatcher is usable again afterwards.
    MainThreadDispatcher::Post([&] { ++ran; });
    EXPECT_EQ(MainThreadDispatcher::RunPending(), 1u);
    EXPECT_EQ(ran, 3);
}

TEST_F(MainThreadDispatcherTest, RunPendingFromInsideATaskIsRefused) {
    bool laterRan = false;
    // Starts at a value RunPending would not return here, so the 0 checked below must come from
    // the nested call.
    std::size_t nestedResult = 99;
    MainThreadDispatcher::Post([&] {
        // Posted before the nested call so that there is something it could have run. The refusal
        // returns 0, logs a warning and leaves this task for the next pass.
        MainThreadDispatcher::Post([&] { laterRan = true; });
        nestedResult = MainThreadDispatcher::RunPending();
    });

    MainThreadDispatcher::RunPending();
    EXPECT_EQ(nestedResult, 0u);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(CountLines(LogLevel::Warning), 1);

    MainThreadDispatcher::RunPending();
    EXPECT_TRUE(laterRan);
}

TEST_F(MainThreadDispatcherTest, EmptyTaskIsRejectedWithAWarning) {
    // An empty task is turned away at Post, so RunPending never has to call one.
    MainThreadDispatcher::Post(nullptr);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    EXPECT_EQ(CountLines(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace engine
