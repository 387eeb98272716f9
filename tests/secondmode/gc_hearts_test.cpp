// The heart regain rule: whole 30-minute spans since the timer start, up to
// three hearts, the start moved on by what was counted (cleared when full);
// and the map applying it once, saving it, and refreshing its count.

#include <gtest/gtest.h>

#include "gc_map_fixture.h"

namespace gcmaptest {
namespace {

using DateTime = DataStruct::DateTime;

// Checks the regain rule first as a plain calculation, then through the map. The rule tests hand
// gc_hearts::Count a heart count, a timer start and this fixed moment, and look at the hearts, the
// periods and the new start it returns. The map tests set the start relative to the fixture's
// clock, open the map or move the clock, and read the player's data and the countdown.
constexpr int64_t kNowMs = 20'000LL * 86'400'000 + 10 * 3'600'000;  // a day at 10:00

// Every moment in the rule tests gets the same zero offset, so the spans do not depend on the
// machine's time zone.
DateTime At(int64_t ms) { return engine::Clock::FromUtcMs(ms, 0); }
DateTime MinutesBefore(int64_t minutes) { return At(kNowMs - minutes * kMinuteMs); }

// With 1 heart and 45 minutes, one whole period fits: hearts become 2 and the start moves on by 30
// minutes, so the remaining 15 still count towards the next heart.
TEST(GcHeartRule, WholePeriodsAddHeartsAndMoveTheTimerStartOn) {
    struct Case {
        int hearts;
        int64_t minutesAgo;
        int wantHearts;
        int64_t wantStartMinutesAgo;  // -1: cleared at three hearts
    };
    const Case cases[] = {
        {0, 0, 0, 0},    {0, 29, 0, 29},  {0, 30, 1, 0},   {0, 60, 2, 0},   {0, 90, 3, -1},  {0, 120, 3, -1},
        {1, 0, 1, 0},    {1, 29, 1, 29},  {1, 30, 2, 0},   {1, 45, 2, 15},  {1, 60, 3, -1},  {1, 120, 3, -1},
        {2, 0, 2, 0},    {2, 29, 2, 29},  {2, 30, 3, -1},  {2, 90, 3, -1},  {3, 90, 3, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hearts) + " hearts, " + std::to_string(c.minutesAgo) + " minutes");
        const auto r = gc_hearts::Count(c.hearts, MinutesBefore(c.minutesAgo), At(kNowMs));
        EXPECT_EQ(r.hearts, c.wantHearts);
        // Periods are the hearts really added, not the spans that passed: 2 hearts after 90
        // minutes gain one, and the other two spans are dropped.
        EXPECT_EQ(r.periods, c.wantHearts - c.hearts);
        if (c.wantStartMinutesAgo < 0) EXPECT_EQ(gc_hearts::SpanMs(DateTime{}, r.timerStart), 0) << "cleared";
        else EXPECT_EQ(gc_hearts::SpanMs(r.timerStart, At(kNowMs)), c.wantStartMinutesAgo * kMinuteMs);
    }
}

TEST(GcHeartRule, AppliedAgainItAddsNothingMore) {
    for (int64_t minutes : {30LL, 59LL, 61LL, 89LL}) {
        SCOPED_TRACE(minutes);
        const auto first = gc_hearts::Count(0, MinutesBefore(minutes), At(kNowMs));
        // The returned start has to be used from here on. After 59 minutes it lies 29 minutes
        // back, so no whole period is left; the old start would give the same heart again.
        const auto again = gc_hearts::Count(first.hearts, first.timerStart, At(kNowMs));
        EXPECT_EQ(again.hearts, first.hearts);
        EXPECT_EQ(again.periods, 0);
        EXPECT_FALSE(again.changed);
    }
}

TEST(GcHeartRule, AClockSetBackOrAFarStartNeverTakesHeartsAndRestartsTheTimer) {
    // Starts in the future, by less than a period, by more than one, and by 50 years of 365 days.
    // The LL keeps the product in 64 bits.
    for (int64_t minutesAhead : {1LL, 29LL, 31LL, 600LL, 60LL * 24 * 365 * 50}) {
        SCOPED_TRACE(minutesAhead);
        const auto r = gc_hearts::Count(1, At(kNowMs + minutesAhead * kMinuteMs), At(kNowMs));
        EXPECT_EQ(r.hearts, 1);
        EXPECT_EQ(r.periods, 0);
        EXPECT_EQ(gc_hearts::SpanMs(r.timerStart, At(kNowMs)), 0) << "the next heart is 30 minutes away";
        // The heart count is the same, but the start was moved, and that alone counts as a change.
        EXPECT_TRUE(r.changed);
    }
}

TEST(GcHeartRule, AnUnsetStartOrABadCountSettlesWithinZeroToThree) {
    const auto unset = gc_hearts::Count(1, DateTime{}, At(kNowMs));
    EXPECT_EQ(unset.hearts, 3) << "a timer never started owes no wait";
    EXPECT_EQ(gc_hearts::SpanMs(DateTime{}, unset.timerStart), 0);
    // Three hearts with no start is the settled state, so there is nothing to change.
    const auto full = gc_hearts::Count(3, DateTime{}, At(kNowMs));
    EXPECT_FALSE(full.changed);
    EXPECT_EQ(gc_hearts::Count(7, MinutesBefore(5), At(kNowMs)).hearts, 3);
    // Five minutes earn nothing, so the 0 comes from the lower limit alone, and the correction is
    // reported as a change.
    const auto negative = gc_hearts::Count(-4, MinutesBefore(5), At(kNowMs));
    EXPECT_EQ(negative.hearts, 0);
    EXPECT_TRUE(negative.changed);
}

// ---- On the map ----

TEST_F(GcMapTest, HeartsComeBackOnceWhileTheMapIsOpenAndAreSavedAtOnce) {
    SetHearts(0, MinutesAgo(25));
    map_->LoadData();
    engine::GameObject* count = map_->m_heartObj->Child(0)->Child(0);
    EXPECT_EQ(TextOf(count), "0");
    EXPECT_EQ(map_->m_heartTimeText, "05:00");
    const std::string before = SavedUserData();

    // The extra second takes the countdown past 30:00 into the new period, hence the 29 checked
    // below.
    Seconds(5 * 60 + 1, 1.0f);  // the frames see the 30 minutes pass
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 1);
    EXPECT_EQ(user_->m_gameCopySaveData.m_heartNum, 1);
    EXPECT_EQ(TextOf(count), "1") << "the count shows the regain at once";
    EXPECT_NE(SavedUserData(), before) << "written when regained";
    EXPECT_EQ(map_->m_heartTimeText.substr(0, 2), "29");

    // Laid out again (the next visit): the span counted above is not counted twice.
    map_->LoadData();
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 1);
    Seconds(1);
    EXPECT_EQ(user_->m_gameCopySaveData.m_heartNum, 1);
}

TEST_F(GcMapTest, HeartsRegainedAcrossAnHourAndAHalfWithTheMapClosed) {
    struct Case {
        int minutes;
        int hearts;
        const char* countdown;
    };
    for (const Case c : {Case{30, 1, "30:00"}, Case{60, 2, "30:00"}, Case{90, 3, "Max"}, Case{100, 3, "Max"}}) {
        SCOPED_TRACE(c.minutes);
        // The clock stays put and the start is moved back instead, which gives the map the same
        // span as a wait while closed.
        SetHearts(0, MinutesAgo(c.minutes));
        map_->LoadData();
        EXPECT_EQ(user_->m_gameCopyData.m_heartCount, c.hearts);
        EXPECT_EQ(TextOf(map_->m_heartObj->Child(1)), c.countdown);
        EXPECT_EQ(map_->m_heartTimerOn, c.hearts < 3);
        map_->CloseDialog();
    }
}

TEST_F(GcMapTest, AClockSetBackWhileTheMapIsOpenRestartsTheCountdownWithoutTakingAHeart) {
    SetHearts(2, MinutesAgo(10));
    map_->LoadData();
    EXPECT_EQ(map_->m_heartTimeText, "20:00");
    // The start was 10 minutes ago and now lies 2 hours 50 minutes ahead. Kept as it is, it would
    // make the next heart 200 minutes away.
    engine::Clock::Advance(-3 * 60 * kMinuteMs);
    Seconds(0.1f);
    EXPECT_EQ(user_->m_gameCopyData.m_heartCount, 2);
    EXPECT_EQ(user_->m_gameCopySaveData.m_heartNum, 2);
    EXPECT_EQ(map_->m_heartTimeText.substr(0, 2), "29") << "a full period from now, not hours";
}

}  // namespace
}  // namespace gcmaptest
