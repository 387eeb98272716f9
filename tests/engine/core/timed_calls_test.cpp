/*
 * Checks when delayed and repeating calls run, in what order, and how they end. A typical test
 * opens frame 1 by hand, schedules calls at that time, runs the first update and then steps
 * through whole frames. Calls record their name and frame number or raise a counter, and a log
 * sink collects the messages that misuse and failures leave. The later tests change the schedule
 * from inside a running call: they cancel, reschedule, throw, reset everything or update again.
 */
#include "engine/core/timed_calls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Adds nothing to its base; its class name is what the failure message is expected to show.
class Owner : public Object {};

class TimedCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        sinkId_ = Log::AddSink([this](const LogEntry& entry) { logs_.push_back(entry); });
    }
    // The pending functions are dropped first, since they may refer to this fixture. The sink
    // writes into a member through the captured fixture pointer, so it must be removed before the
    // fixture is destroyed.
    void TearDown() override {
        calls_.Reset();
        Log::RemoveSink(sinkId_);
        Time::Reset();
    }

    // Time moves before the update, so calls are judged against the new frame's time. Tests that
    // schedule in frame 1 make these two steps themselves and schedule in between.
    void Frame(float dt = 0.25f) {
        Time::BeginFrame(dt);
        calls_.Update();
    }
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // A call that records "name@frame".
    std::function<void()> Record(std::string name) {
        // The name is captured by copy because the function runs long after Record has returned.
        return [this, name] { events_.push_back(name + "@" + std::to_string(Time::FrameCount())); };
    }
    // Matches part of the text, so a test names only the words it cares about.
    size_t CountLogs(LogLevel level, std::string_view part) const {
        return static_cast<size_t>(std::count_if(logs_.begin(), logs_.end(), [&](const LogEntry& entry) {
            return entry.level == level && entry.text.find(part) != std::string::npos;
        }));
    }

    TimedCalls calls_;
    Owner owner_;
    std::vector<std::string> events_;
    std::vector<LogEntry> logs_;
    int sinkId_ = 0;
};

struct DelayCase {
    const char* name;
    float delay;
    float timeScale;
    float dt;
    const char* expected;  // nullptr: never called
};

void PrintTo(const DelayCase& c, std::ostream* out) { *out << c.name; }

class TimedCallsDelay : public TimedCallsTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(TimedCallsDelay, RunsInTheFirstDueUpdateOfALaterFrame) {
    const DelayCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    Time::BeginFrame(c.dt);
    calls_.Invoke(&owner_, "call", Record("call"), c.delay);
    EXPECT_TRUE(events_.empty());  // never from inside Invoke
    // Updates in the frame of scheduling. Even a zero delay must not run here, which is why no
    // case expects frame 1.
    calls_.Update();
    Frames(30, c.dt);
    if (c.expected) {
        EXPECT_THAT(events_, ElementsAre(c.expected));
        EXPECT_EQ(calls_.PendingCount(), 0u);
    } else {
        EXPECT_TRUE(events_.empty());
        EXPECT_TRUE(calls_.IsInvoking(&owner_, "call"));
    }
}

// Scheduled in frame 1, at Time 1 * dt (scaled).
INSTANTIATE_TEST_SUITE_P(Delays, TimedCallsDelay,
                         ::testing::Values(DelayCase{"Zero", 0, 1, 0.25f, "call@2"},
                                           DelayCase{"ExactlyOneFrame", 0.25f, 1, 0.25f, "call@2"},
                                           DelayCase{"JustOverOneFrame", 0.3f, 1, 0.25f, "call@3"},
                                           DelayCase{"OneSecond", 1, 1, 0.25f, "call@5"},
                                           DelayCase{"TenthFrames", 0.3f, 1, 0.1f, "call@4"},
                                           DelayCase{"HalfScale", 0.5f, 0.5f, 0.25f, "call@5"},
                                           DelayCase{"ZeroScale", 0.5f, 0, 0.25f, nullptr},
                                           DelayCase{"NegativeIsZero", -1, 1, 0.25f, "call@2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The due times are 0.45 for b and 0.35 for a and c, and frame 2 at 0.5 reaches them all. The
// earlier time goes first, and a comes before c because it was scheduled first. A call without an
// owner is accepted.
TEST_F(TimedCallsTest, CallsDueTogetherRunInTimeThenSchedulingOrder) {
    Time::BeginFrame(0.25f);
    calls_.Invoke(&owner_, "b", Record("b"), 0.2f);
    calls_.Invoke(&owner_, "a", Record("a"), 0.1f);
    calls_.Invoke(nullptr, "c", Record("c"), 0.1f);
    Frame();
    EXPECT_THAT(events_, ElementsAre("a@2", "c@2", "b@2"));
}

TEST_F(TimedCallsTest, CallScheduledDuringUpdateWaitsForTheNextFrame) {
    // Starts as true, so finding it false later shows that the call ran and looked.
    bool invokingInside = true;
    std::function<void()> again = [&] {
        invokingInside = calls_.IsInvoking(&owner_, "again");
        events_.push_back("again@" + std::to_string(Time::FrameCount()));
        // With no delay the new call is due at once. If the running update picked it up, this
        // function would schedule and run itself without end.
        calls_.Invoke(&owner_, "again", again, 0);  // same name, from inside itself
    };
    Time::BeginFrame(0.25f);
    calls_.Invoke(&owner_, "again", again, 0);
    calls_.Update();
    Frames(3);
    EXPECT_THAT(events_, ElementsAre("again@2", "again@3", "again@4"));
    EXPECT_FALSE(invokingInside);  // a once-call is no longer pending while it runs
    EXPECT_TRUE(calls_.IsInvoking(&owner_, "again"));
}

// Frame n stands at 0.1 n. The second call is due at 0.35 and runs in frame 4, the third at 0.6 in
// frame 6, the fourth at 0.85 in frame 9. Up to 10.0 the last due time is 9.85, which makes 40
// calls; counting again from each call's frame would give one only every 3 frames.
TEST_F(TimedCallsTest, RepeatingCallKeepsItsRhythmWithoutDrift) {
    std::vector<int64_t> frames;
    Time::BeginFrame(0.1f);
    calls_.InvokeRepeating(&owner_, "tick", [&] { frames.push_back(Time::FrameCount()); }, 0, 0.25f);
    calls_.Update();
    Frames(99, 0.1f);  // up to Time 10.0
    // Due at 0.1 + 0.25 k; a rhythm restarted from each call's frame would fall behind.
    ASSERT_EQ(frames.size(), 40u);
    EXPECT_THAT(std::vector<int64_t>(frames.begin(), frames.begin() + 5), ElementsAre(2, 4, 6, 9, 11));
}

// The long frame moves time from 0.25 to 1.25 and makes four calls due, at 0.5, 0.75, 1.0 and
// 1.25. They are paid off one per update and none is lost; the fifth update finds nothing, as the
// next is due at 1.5.
TEST_F(TimedCallsTest, RepeatingCallCatchesUpOncePerUpdateAfterALongFrame) {
    int count = 0;
    Time::BeginFrame(0.25f);
    calls_.InvokeRepeating(&owner_, "tick", [&] { ++count; }, 0.25f, 0.25f);  // due 0.5, 0.75, 1.0, ...
    calls_.Update();
    std::vector<int> perFrame;
    for (float dt : {1.0f, 0.01f, 0.01f, 0.01f, 0.01f}) {
        const int before = count;
        Frame(dt);
        perFrame.push_back(count - before);
    }
    EXPECT_THAT(perFrame, ElementsAre(1, 1, 1, 1, 0));
}

// Cancelling by name removes both calls the owner has under it, but neither its other names nor
// another owner's call of the same name. Without a name, IsInvoking asks about the owner's calls
// in general.
TEST_F(TimedCallsTest, CancelAndIsInvokingWorkPerOwnerAndName) {
    Owner other;
    Time::BeginFrame(0.25f);
    calls_.Invoke(&owner_, "spawn", Record("spawn"), 0.5f);
    calls_.Invoke(&owner_, "spawn", Record("spawn"), 0.75f);
    calls_.InvokeRepeating(&owner_, "tick", Record("tick"), 0.5f, 0.5f);
    calls_.Invoke(&other, "spawn", Record("other spawn"), 0.5f);

    calls_.Cancel(&owner_, "spawn");
    EXPECT_FALSE(calls_.IsInvoking(&owner_, "spawn"));
    EXPECT_TRUE(calls_.IsInvoking(&owner_, "tick"));
    EXPECT_TRUE(calls_.IsInvoking(&other, "spawn"));
    calls_.CancelAll(&owner_);
    EXPECT_FALSE(calls_.IsInvoking(&owner_));
    EXPECT_TRUE(calls_.IsInvoking(&other));

    Frames(4);
    EXPECT_THAT(events_, ElementsAre("other spawn@3"));
}

TEST_F(TimedCallsTest, CallsMayCancelThemselvesAndOthers) {
    int ticks = 0;
    Time::BeginFrame(0.25f);
    calls_.InvokeRepeating(&owner_, "tick", [&] {
        if (++ticks < 3) return;
        // The function still uses its captures on the next line, so cancelling must not destroy it
        // while it runs.
        calls_.Cancel(&owner_, "tick");
        calls_.Invoke(&owner_, "replacement", Record("replacement"), 0);  // may take the freed slot
    }, 0, 0.25f);
    // Both calls are due in frame 2, so the second is cancelled when its time has already come and
    // must still be skipped in that update.
    calls_.Invoke(&owner_, "first", [&] { calls_.Cancel(&owner_, "second"); }, 0.25f);
    calls_.Invoke(&owner_, "second", Record("second"), 0.25f);  // due with "first"
    calls_.Update();
    Frames(6);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(calls_.IsInvoking(&owner_));
    EXPECT_THAT(events_, ElementsAre("replacement@5"));
}

// The repeating call runs once, in frame 2, and the single call would be due in frame 3, after the
// owner is gone. The use count of 1 at the end shows that both stored functions were destroyed,
// not just skipped.
TEST_F(TimedCallsTest, DestroyedOwnersCallsAreDroppedWithTheirCaptures) {
    auto owner = std::make_unique<Owner>();
    auto captured = std::make_shared<int>(0);
    Time::BeginFrame(0.25f);
    calls_.Invoke(owner.get(), "once", [captured] { ++*captured; }, 0.5f);
    calls_.InvokeRepeating(owner.get(), "tick", [captured] { ++*captured; }, 0, 0.25f);
    calls_.Invoke(&owner_, "survivor", Record("survivor"), 0.5f);
    calls_.Update();
    Frame();
    EXPECT_EQ(*captured, 1);
    owner.reset();
    Frames(3);
    EXPECT_EQ(*captured, 1);
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(calls_.PendingCount(), 0u);
    EXPECT_THAT(events_, ElementsAre("survivor@3"));
}

// The failing call comes first in the update, so the other one runs only if the exception is
// caught around each call. Frames 2 and 3 each give one failure and one log entry.
TEST_F(TimedCallsTest, FailingCallIsLoggedAndOthersGoOn) {
    int ticks = 0;
    Time::BeginFrame(0.25f);
    calls_.InvokeRepeating(&owner_, "boom", [&] {
        ++ticks;
        throw std::runtime_error("no such file");
    }, 0, 0.25f);
    calls_.Invoke(&owner_, "after", Record("after"), 0);
    calls_.Update();
    Frames(2);
    EXPECT_THAT(events_, ElementsAre("after@2"));
    EXPECT_EQ(ticks, 2);  // a repeating call keeps its rhythm after a failure
    EXPECT_EQ(CountLogs(LogLevel::Error, "Timed call 'boom' of Owner failed: no such file"), 2u);
}

TEST_F(TimedCallsTest, MisuseIsReportedAndNothingIsScheduled) {
    Time::BeginFrame(0.25f);
    calls_.InvokeRepeating(&owner_, "zero rate", Record("zero rate"), 0, 0);
    calls_.InvokeRepeating(&owner_, "negative rate", Record("negative rate"), 0, -1);
    calls_.Invoke(&owner_, "empty", nullptr, 0);
    EXPECT_EQ(calls_.PendingCount(), 0u);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "rate above 0"), 2u);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "'empty' got an empty function"), 1u);
    // Unlike the calls above, a negative delay is not refused: it is reported and treated as zero,
    // so this comes after the check for an empty schedule.
    calls_.Invoke(&owner_, "negative delay", Record("negative delay"), -2);
    EXPECT_EQ(CountLogs(LogLevel::Warning, "delay of -2"), 1u);
}

// All three calls are due in frame 2 and the resetting one runs first. The other two must be
// dropped in the middle of that update, and the repeating one must not come back in later frames.
TEST_F(TimedCallsTest, ResetFromInsideACallIsSafe) {
    Time::BeginFrame(0.25f);
    calls_.Invoke(&owner_, "reset", [&] { calls_.Reset(); }, 0);
    calls_.Invoke(&owner_, "later", Record("later"), 0);
    calls_.InvokeRepeating(&owner_, "tick", Record("tick"), 0, 0.25f);
    calls_.Update();
    Frames(3);
    EXPECT_TRUE(events_.empty());
    EXPECT_EQ(calls_.PendingCount(), 0u);
}

// In frame 2 time stands at 0.5, so the repeat due then is also ready while the first call runs,
// and a nested update that went through could run it again. The refusal keeps it at one call and
// one error per frame.
TEST_F(TimedCallsTest, UpdatingFromInsideACallIsRefused) {
    int calls = 0;
    Time::BeginFrame(0.25f);
    calls_.InvokeRepeating(&owner_, "nested", [&] {
        ++calls;
        calls_.Update();
    }, 0, 0.25f);
    calls_.Update();
    Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CountLogs(LogLevel::Error, "TimedCalls::Update was called from inside a timed call"), 2u);
}

}  // namespace
}  // namespace engine
