// The stand-in services' threads: tasks by due time on a thread of their own,
// or, driven from the test, on the main thread as the world steps.

#include "platform/sdk_worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/delayed_calls.h"
#include "support/driven_services.h"
#include "support/engine_fixture.h"
#include "support/wait_until.h"

namespace {

using std::chrono::milliseconds;

// The names of the tasks that ran, in order, and the threads they ran on.
class Ran {
public:
    // The task keeps a pointer to this object, so the object must outlive whatever may run it: in
    // these fixtures it is a member, while workers and delayed calls are locals of the test body.
    std::function<void()> Task(std::string name) {
        return [this, name] {
            std::lock_guard lock(mutex_);
            names_.push_back(name);
            threads_.push_back(std::this_thread::get_id());
        };
    }
    // Copies under the lock, so a test can compare the list while a worker is still adding to it.
    std::vector<std::string> Names() const {
        std::lock_guard lock(mutex_);
        return names_;
    }
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(mutex_);
        return threads_;
    }

private:
    // Guards both lists. A task appends to both under one lock, so equal indices belong to the
    // same run.
    mutable std::mutex mutex_;
    std::vector<std::string> names_;
    std::vector<std::thread::id> threads_;
};

using Names = std::vector<std::string>;

class DrivenWorkerTest : public testsupport::EngineTest {
protected:
    // Steps of 50 ms: a step's clock lands on each due time of these tests.
    void Steps(int n) { Step(n, 0.05f); }

    // Puts the workers under the world's steps for as long as the test lasts; ThreadedWorkerTest
    // goes without it and gets real threads.
    testsupport::DrivenServices driven_;
    Ran ran_;
};

TEST_F(DrivenWorkerTest, TasksRunOnTheMainThreadAtTheFirstStepTheirDueTimeHasComeInDueThenPostingOrder) {
    // Two workers, to show that the order holds across them and not just within one.
    SdkWorker first, second;
    first.Post(milliseconds(100), ran_.Task("a 100"));
    second.Post(milliseconds(50), ran_.Task("b 50"));
    first.Post(milliseconds(100), ran_.Task("c 100"));
    // Posted fourth but first to run: with no delay it is due before "b 50", though the same step
    // runs both. The two tasks due at 100 ms keep their posting order.
    second.Post(ran_.Task("d now"));
    first.Post(milliseconds(120), ran_.Task("e 120"));
    std::this_thread::sleep_for(milliseconds(150));
    EXPECT_EQ(ran_.Names(), Names{}) << "nothing runs between steps, however long the wall clock waits";

    // What has run after each step of 50 ms: e, due at 120 ms, waits for 150.
    const Names after[] = {
        {"d now", "b 50"},
        {"d now", "b 50", "a 100", "c 100"},
        {"d now", "b 50", "a 100", "c 100", "e 120"},
    };
    for (size_t i = 0; i < std::size(after); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        Steps(1);
        EXPECT_EQ(ran_.Names(), after[i]);
    }
    for (std::thread::id thread : ran_.Threads()) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(DrivenWorkerTest, WhatATaskPostsWaitsForALaterStep) {
    SdkWorker worker;
    // "inner" has no delay and is due as soon as it is posted, yet it must wait. If a step also
    // took new work, a task that posts itself again would keep it from ending.
    worker.Post([&] {
        ran_.Task("outer")();
        worker.Post(ran_.Task("inner"));
    });
    Steps(1);
    EXPECT_EQ(ran_.Names(), Names{"outer"});
    Steps(1);
    EXPECT_EQ(ran_.Names(), (Names{"outer", "inner"}));
}

TEST_F(DrivenWorkerTest, StoppingDropsWhatWaitsAndRefusesMoreWhileOthersGoOn) {
    // Traces the waiting task's life: its closure holds a second reference, and the count falls
    // back to 1 when the closure is destroyed.
    auto held = std::make_shared<int>(0);
    SdkWorker stopped, other;
    stopped.Post(milliseconds(50), [held, this] { ran_.Task("dropped")(); });
    other.Post(milliseconds(50), ran_.Task("kept"));
    stopped.Stop();
    EXPECT_EQ(held.use_count(), 1) << "a dropped task's captures go with the stop";
    stopped.Post(ran_.Task("after the stop"));
    Steps(2);
    EXPECT_EQ(ran_.Names(), Names{"kept"});
    // Counts what both workers left waiting, so neither the dropped task nor the refused one is
    // still queued.
    EXPECT_EQ(engine::DrivenTasks::PendingCount(), 0u);
}

TEST_F(DrivenWorkerTest, DelayedCallsRunAtTheirStepAndAreDroppedWithTheSet) {
    {
        // The set ends with "never" still waiting, 50 of its 500 ms gone. The twenty steps after
        // the block bring the clock to 1050 ms, well past its time.
        DelayedCalls calls;
        calls.After(milliseconds(50), ran_.Task("due"));
        calls.After(milliseconds(500), ran_.Task("never"));
        Steps(1);
        EXPECT_EQ(ran_.Names(), Names{"due"});
        ASSERT_EQ(ran_.Threads().size(), 1u);
        EXPECT_EQ(ran_.Threads()[0], std::this_thread::get_id());
    }
    Steps(20);
    EXPECT_EQ(ran_.Names(), Names{"due"});
}

// The default for the game: a thread of the worker's own, in due order,
// whether or not the world steps.
class ThreadedWorkerTest : public testsupport::EngineTest {
protected:
    Ran ran_;
};

TEST_F(ThreadedWorkerTest, TasksRunOnTheWorkersThreadInDueOrderWithoutSteps) {
    // Makes sure no driven mode is left on, under which the tasks would wait for steps that never
    // come here.
    ASSERT_FALSE(engine::DrivenTasks::IsOn());
    SdkWorker worker;
    // Posted against the due order: a plain queue would give late, soon, now.
    worker.Post(milliseconds(60), ran_.Task("late"));
    worker.Post(milliseconds(30), ran_.Task("soon"));
    worker.Post(ran_.Task("now"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return ran_.Names().size() == 3; }, [] {}))
        << "the worker never ran its three tasks";
    EXPECT_EQ(ran_.Names(), (Names{"now", "soon", "late"}));
    for (std::thread::id thread : ran_.Threads()) EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(engine::DrivenTasks::PendingCount(), 0u);
}

TEST_F(ThreadedWorkerTest, StoppingDropsWhatWaitsAndNothingRunsAfter) {
    std::atomic<bool> started{false};
    SdkWorker worker;
    worker.Post([&] { started = true; });
    worker.Post(milliseconds(200), ran_.Task("dropped"));
    // Once the first task has run, the worker's thread is known to be up, so the stop meets a live
    // thread with a task still waiting.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return started.load(); }, [] {})) << "the worker never started";
    worker.Stop();
    worker.Post(ran_.Task("after the stop"));
    // Passes the dropped task's 200 ms, so it would have run by now if it had survived the stop.
    std::this_thread::sleep_for(milliseconds(300));
    EXPECT_EQ(ran_.Names(), Names{});
}

TEST_F(ThreadedWorkerTest, DelayedCallsRunOnThreadsOfTheirOwn) {
    DelayedCalls calls;
    calls.After(milliseconds(0), ran_.Task("call"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return ran_.Names().size() == 1; }, [] {})) << "the call never ran";
    EXPECT_NE(ran_.Threads()[0], std::this_thread::get_id());
}

}  // namespace
