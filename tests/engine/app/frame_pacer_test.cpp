// The window's frame pacing on a clock the test drives: the period from the
// display's refresh rate, deadlines that keep the rate whatever the work of
// each frame, no catching up after a stall, and no sleep on top of a frame
// that vsync or its own work has paced already.

#include "engine/app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Time moves only when the test works a frame or the pacer sleeps.
class TestClock final : public PacerClock {
public:
    double Now() override { return now; }
    void Sleep(double seconds) override {
        sleeps.push_back(seconds);
        now += seconds + oversleep;
    }

    double now = 100;
    double oversleep = 0;  // how late the machine wakes a sleeper
    std::vector<double> sleeps;
};

constexpr double kPeriod = 1.0 / 60;

class FramePacerTest : public ::testing::Test {
protected:
    // A frame of `work` seconds (its present included), then its end.
    void Frame(double work, bool presentedWithVsync = false) {
        clock_.now += work;
        pacer_.EndFrame(presentedWithVsync);
    }

    TestClock clock_;
    FramePacer pacer_{clock_};
};

TEST(FramePacerPeriod, FollowsTheRefreshRateAndFallsBackTo60WhereItIsNoneOrNonsense) {
    struct Case {
        int hz;
        double period;
    };
    for (const Case& c : {Case{60, 1.0 / 60}, Case{144, 1.0 / 144}, Case{75, 1.0 / 75}, Case{20, 1.0 / 20},
                          Case{1000, 1.0 / 1000}, Case{0, 1.0 / 60}, Case{-60, 1.0 / 60}, Case{1, 1.0 / 60},
                          Case{19, 1.0 / 60}, Case{1001, 1.0 / 60}}) {
        SCOPED_TRACE(c.hz);
        EXPECT_DOUBLE_EQ(FramePacer::PeriodFor(c.hz), c.period);
    }
}

TEST_F(FramePacerTest, FastFramesEndOnePeriodApartWhateverTheirWorkAndLateWakings) {
    clock_.oversleep = 0.0005;
    const double start = clock_.now;
    int n = 0;
    for (double work : {0.002, 0.009, 0.0001, 0.015, 0.004, 0.002, 0.002, 0.002}) {
        Frame(work);
        ++n;
        // Late by one waking at most, never by the sum of them.
        EXPECT_NEAR(clock_.now, start + n * kPeriod + clock_.oversleep, 1e-9) << "frame " << n;
    }
    EXPECT_EQ(clock_.sleeps.size(), 8u);
}

TEST_F(FramePacerTest, AFrameLateByLessThanAPeriodIsNotSleptAndTheNextKeepsTheSchedule) {
    const double start = clock_.now;
    Frame(1.5 * kPeriod);
    EXPECT_TRUE(clock_.sleeps.empty());
    Frame(0.001);
    EXPECT_NEAR(clock_.now, start + 2 * kPeriod, 1e-9);
    Frame(0.001);
    EXPECT_NEAR(clock_.now, start + 3 * kPeriod, 1e-9);
}

TEST_F(FramePacerTest, AfterALongStallTheScheduleStartsAfreshInsteadOfCatchingUp) {
    Frame(0.5);
    EXPECT_TRUE(clock_.sleeps.empty());
    const double stalled = clock_.now;
    Frame(0.001);
    ASSERT_EQ(clock_.sleeps.size(), 1u);
    EXPECT_NEAR(clock_.now, stalled + kPeriod, 1e-9);
    Frame(0.001);
    EXPECT_NEAR(clock_.now, stalled + 2 * kPeriod, 1e-9);
}

TEST_F(FramePacerTest, APresentThatWaitedForTheDisplayIsNotSleptOnTop) {
    Frame(0.001);  // sets the schedule going
    clock_.sleeps.clear();
    // Each present comes back at the next vertical blank, a little after the
    // deadline the pacer would have slept to.
    for (int i = 0; i < 5; ++i) Frame(kPeriod * 1.01, true);
    EXPECT_TRUE(clock_.sleeps.empty());
    // A still frame after them presents nothing: the pacer paces it, one
    // period after the last present.
    const double lastPresent = clock_.now;
    Frame(0.001, false);
    EXPECT_NEAR(clock_.now, lastPresent + kPeriod, 1e-9);
}

TEST_F(FramePacerTest, AVsyncPresentThatCameBackAtOnceIsPacedBySleep) {
    // Some drivers take vsync and do not wait.
    const double start = clock_.now;
    Frame(0.001, true);
    Frame(0.001, true);
    EXPECT_EQ(clock_.sleeps.size(), 2u);
    EXPECT_NEAR(clock_.now, start + 2 * kPeriod, 1e-9);
}

TEST_F(FramePacerTest, ANewRefreshRateTakesTheNextFrame) {
    Frame(0.001);
    const double last = clock_.now;
    pacer_.SetRefreshRate(120);
    EXPECT_DOUBLE_EQ(pacer_.Period(), 1.0 / 120);
    Frame(0.001);
    EXPECT_NEAR(clock_.now, last + 1.0 / 120, 1e-9);
    pacer_.SetRefreshRate(0);
    EXPECT_DOUBLE_EQ(pacer_.Period(), kPeriod);
}

TEST_F(FramePacerTest, NeverSleepsANonPositiveTime) {
    for (double work : {0.001, kPeriod, 0.03, 0.0, 2.0, 0.016, kPeriod * 0.99})
        for (bool vsync : {false, true}) Frame(work, vsync);
    for (double s : clock_.sleeps) EXPECT_GT(s, 0);
}

}  // namespace
