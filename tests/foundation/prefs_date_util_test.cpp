// Calendar days in the preference store: day values at local midnight, day
// differences across a local midnight with the clock set by the test, the
// padded day text and the old unpadded one, and the pointer-over-UI probe.

#include <cstdint>

#include "engine/app/input.h"
#include "engine/assets/paths.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_object.h"
#include "foundation/game_constants.h"
#include "foundation/prefs_date_util.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

using engine::Clock;
using engine::LocalDateTime;
using engine::LogLevel;
using Date = PrefsDateUtil::CalendarDate;

namespace {

// Pins the engine clock and time zone to chosen local moments and checks how days are stored,
// compared and written as text. A day is kept as the seconds of its local midnight counted as if
// that midnight were UTC, so day values are multiples of 86400 and subtracting two of them gives
// whole days. The tests write a value through PrefsDateUtil, move the clock, and read the
// difference back. Clock, paths and preference store are process-wide state, so the fixture sets
// them before each test and restores them after it. The last test is separate and probes whether
// the pointer is over a UI graphic.
constexpr int64_t kDay = 86400;
const std::string kInstall(GameConstants::PrefKeys::GAME_INSTALL_DAY);
const std::string kDaily(GameConstants::PrefKeys::DAILY_RECORD);

class PrefsDateUtilTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Sends stored preferences to a temporary folder, so a test run does not touch real saved
        // data.
        engine::Paths::SetPersistentDataPath(dir_.Path());
        engine::PreferenceStore::ResetForTesting();
        // Offset 0 makes local time equal to UTC unless a test chooses another zone.
        Clock::SetLocalOffsetMinutes(0);
    }
    void TearDown() override {
        Clock::UseSystem();
        engine::PreferenceStore::ResetForTesting();
        engine::Paths::ResetForTesting();
        EngineTest::TearDown();
    }
    // Pins the clock at a local wall-clock moment under the current offset.
    static void SetLocal(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        LocalDateTime t;
        t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s, t.millisecond = ms;
        // Uses the offset in force at the time of the call, so a test that wants another zone must
        // set the offset first. Changing it afterwards would shift the local time that was pinned
        // here.
        Clock::Set(Clock::ToUtcMs(t, Clock::LocalOffsetMinutes()));
    }

    testsupport::TempFolder dir_;
};

// 17:30 on 2 January 1970 is stored as 86400, exactly one day after the epoch, because the time of
// day is dropped.
TEST_F(PrefsDateUtilTest, DayValueIsLocalMidnightAsIfUtc) {
    SetLocal(1970, 1, 2, 17, 30);
    EXPECT_EQ(PrefsDateUtil::StoreTodaySeconds(kDaily), "86400");
    EXPECT_EQ(PrefsDateUtil::GetString(kDaily, ""), "86400");

    // Three hours east of UTC, 01:00 local is still the previous day in UTC.
    Clock::SetLocalOffsetMinutes(180);
    // 01:00 at three hours east is 22:00 UTC on 9 March. A value taken from the UTC date would be
    // day 19791, one less than the 19792 expected below.
    SetLocal(2024, 3, 10, 1, 0);
    EXPECT_EQ(PrefsDateUtil::TodaySeconds() % kDay, 0);
    EXPECT_EQ(PrefsDateUtil::TodaySeconds(), 19792 * kDay);  // 2024-03-10
}

TEST_F(PrefsDateUtilTest, NewDayStartsAtLocalMidnightWhateverTheTimeOfDay) {
    Clock::SetLocalOffsetMinutes(-300);
    // 23:59:30 at five hours west is already 04:59:30 UTC on 2 November. Counting by UTC date
    // would miss the change of day that comes 30 seconds later.
    SetLocal(2024, 11, 1, 23, 59, 30);
    PrefsDateUtil::StoreTodaySeconds(kDaily);
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 0);
    Clock::Advance(60 * 1000);  // 00:00:30 local, 05:00:30 UTC
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 1);
    // A full 24 hours after the store the answer is still 1, and it turns to 2 just past the next
    // midnight. What counts is the number of midnights crossed, not the hours elapsed.
    Clock::Advance((23 * 3600 + 59 * 60) * 1000LL);  // 23:59:30 the same local day
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 1);
    Clock::Advance(60 * 1000);
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 2);
}

TEST_F(PrefsDateUtilTest, ClockSetBackNeverGivesADayNumberBelowOne) {
    SetLocal(2024, 5, 10, 12);
    const int64_t today = PrefsDateUtil::TodaySeconds();
    struct Case {
        int64_t stored;
        int days;
    };
    // Offsets from today's value. A stored day in the future, as left behind when the clock is set
    // back, gives 0 whether it is 1 second or 40 days ahead.
    const Case cases[] = {
        {today - 3 * kDay, 3}, {today, 0}, {today + 1, 0}, {today + kDay + 1, 0}, {today + 40 * kDay, 0},
    };
    for (const auto& c : cases) {
        PrefsDateUtil::SetString(kDaily, std::to_string(c.stored));
        int days = PrefsDateUtil::GetDaysSinceStoredDay(kDaily);
        EXPECT_EQ(days, c.days) << "stored " << c.stored - today << " s from today";
        // The day number counts from 1, so it is the difference plus one, and a negative
        // difference would push it below 1.
        EXPECT_GE(days + 1, 1);
    }
}

// A missing key and an empty text both mean that no day was stored and stay silent. Text that is
// there but is not a whole number also gives 0, but with a warning.
TEST_F(PrefsDateUtilTest, MissingEmptyAndDamagedDaysCountAsZero) {
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 0);
    PrefsDateUtil::SetString(kDaily, "");
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 0);
    EXPECT_TRUE(log_.Entries().empty());
    // A leading space is refused like a stray letter, and the last entry has digits only but does
    // not fit in 64 bits.
    for (const char* damaged : {"12ab", "abc", " 86400", "99999999999999999999999"}) {
        PrefsDateUtil::SetString(kDaily, damaged);
        EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), 0) << damaged;
    }
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"The day stored under \"DailyRecord\"", "not a whole number"}), 4);
    // A far-past value does not overflow.
    PrefsDateUtil::SetString(kDaily, std::to_string(INT64_MIN));
    // Today minus INT64_MIN does not fit in int64, and the true distance of about 10^14 days does
    // not fit in int either, so the result stops at INT_MAX.
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kDaily), INT_MAX);
}

// Any stored text blocks a second store, even one that does not parse, while an empty text counts
// as nothing stored. From 5 to 9 January the first value stays and the difference is 4.
TEST_F(PrefsDateUtilTest, InstallDayIsStoredOnlyWhileNoTextIsThere) {
    SetLocal(2024, 1, 5);
    PrefsDateUtil::StoreTodaySecondsOnce(kInstall);
    std::string first = PrefsDateUtil::GetString(kInstall, "");
    SetLocal(2024, 1, 9);
    PrefsDateUtil::StoreTodaySecondsOnce(kInstall);
    EXPECT_EQ(PrefsDateUtil::GetString(kInstall, ""), first);
    EXPECT_EQ(PrefsDateUtil::GetDaysSinceStoredDay(kInstall), 4);

    PrefsDateUtil::SetString(kInstall, "corrupt");
    PrefsDateUtil::StoreTodaySecondsOnce(kInstall);
    EXPECT_EQ(PrefsDateUtil::GetString(kInstall, ""), "corrupt") << "never replaces a stored day";
    PrefsDateUtil::SetString(kInstall, "");
    PrefsDateUtil::StoreTodaySecondsOnce(kInstall);
    // Storing under an unrelated key returns today's text, which serves as the expected value
    // without touching the install day.
    EXPECT_EQ(PrefsDateUtil::GetString(kInstall, ""), PrefsDateUtil::StoreTodaySeconds("probe"));
}

// Without padding both days would read "2024111", so a change from one to the other would go
// unnoticed.
TEST_F(PrefsDateUtilTest, DayTextIsZeroPaddedSoNovemberFirstAndJanuaryEleventhDiffer) {
    SetLocal(2024, 11, 1, 9);
    std::string november = PrefsDateUtil::GetTodayDateString();
    SetLocal(2024, 1, 11, 9);
    std::string january = PrefsDateUtil::GetTodayDateString();
    EXPECT_EQ(november, "20241101");
    EXPECT_EQ(january, "20240111");
    SetLocal(2024, 12, 25);
    EXPECT_EQ(PrefsDateUtil::GetTodayDateString(), "20241225");
}

TEST_F(PrefsDateUtilTest, StoredDayTextReadsPaddedAndUnambiguousOldForms) {
    struct Case {
        const char* text;
        std::optional<Date> date;
    };
    // Eight digits are read as padded, and must form a real date. Shorter texts are accepted when
    // just one split works: "2024131" can't be month 13, so it is 31 January, and "2024109" can't
    // be day "09" in an unpadded text, so it is 9 October. "2024111" fits 11 January and 1
    // November, and "2024121" fits 21 January and 1 December, so neither gives a date.
    const Case cases[] = {
        {"20241101", Date{2024, 11, 1}}, {"20240111", Date{2024, 1, 11}}, {"20241225", Date{2024, 12, 25}},
        {"202451", Date{2024, 5, 1}},    {"2024131", Date{2024, 1, 31}},  {"2024109", Date{2024, 10, 9}},
        {"2024111", std::nullopt},       {"2024121", std::nullopt},       {"20240230", std::nullopt},
        {"20241301", std::nullopt},      {"2024x101", std::nullopt},      {"", std::nullopt},
        {"20240229", Date{2024, 2, 29}}, {"20230229", std::nullopt},      {"123456789", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PrefsDateUtil::ParseDateString(c.text), c.date) << c.text;
}

// An ambiguous text counts as another day. The doubt is settled towards seeing a new day, because
// the opposite choice could skip one.
TEST_F(PrefsDateUtilTest, NewDayIsSeenAcrossTheOldTextsAmbiguity) {
    // The old text of 11 January was "2024111", which 1 November also wrote.
    SetLocal(2024, 11, 1, 8);
    EXPECT_FALSE(PrefsDateUtil::IsTodayDateString("2024111")) << "read as another day, so it is not missed";
    EXPECT_TRUE(PrefsDateUtil::IsTodayDateString(PrefsDateUtil::GetTodayDateString()));
    EXPECT_FALSE(PrefsDateUtil::IsTodayDateString("20240111"));
    SetLocal(2024, 5, 1, 23, 59);
    EXPECT_TRUE(PrefsDateUtil::IsTodayDateString("202451")) << "the old form of an unambiguous day";
    // One minute past 23:59 is 2 May, so the same old text stops matching.
    Clock::Advance(60 * 1000);
    EXPECT_FALSE(PrefsDateUtil::IsTodayDateString("202451"));
    EXPECT_FALSE(PrefsDateUtil::IsTodayDateString(""));
}

// Exact halves go to the even second: 10.500 gives 10 and 11.500 gives 12, while 10.501 is past
// the half and gives 11.
TEST_F(PrefsDateUtilTest, NowSecondsRoundHalfToEven) {
    struct Case {
        int second, ms;
        int64_t expectedOffset;  // from the minute's start
    };
    const Case cases[] = {{10, 499, 10}, {10, 500, 10}, {11, 500, 12}, {10, 501, 11}, {0, 0, 0}};
    for (const auto& c : cases) {
        SetLocal(2024, 6, 1, 12, 0, c.second, c.ms);
        int64_t minuteStart = 19875 * kDay + 12 * 3600;  // 2024-06-01 12:00 local
        EXPECT_EQ(PrefsDateUtil::GetNowSecondsString(), std::to_string(minuteStart + c.expectedOffset))
            << c.second << "." << c.ms;
    }
}

// Reading the value straight from the engine store under the same key shows that the wrappers add
// no prefix. Saving stays a separate step, so a caller that needs the value on disk must flush it.
TEST_F(PrefsDateUtilTest, WrappersAddNothingToTheStore) {
    EXPECT_FALSE(PrefsDateUtil::HasKey("AdmobInterShowCount"));
    EXPECT_EQ(PrefsDateUtil::GetInt("CheckChannelComplete", -1), -1);
    PrefsDateUtil::SetInt("AdmobInterShowCount", 4);
    EXPECT_TRUE(PrefsDateUtil::HasKey("AdmobInterShowCount"));
    EXPECT_EQ(PrefsDateUtil::GetInt("AdmobInterShowCount", 0), 4);
    EXPECT_EQ(engine::PreferenceStore::GetInt("AdmobInterShowCount"), 4);
    EXPECT_TRUE(engine::PreferenceStore::HasUnsavedChanges()) << "not flushed by the wrappers";
}

class Panel : public engine::Graphic {
    ENGINE_COMPONENT(Panel)
};

TEST_F(PrefsDateUtilTest, PointerOverUIOnlyWhereAGraphicTakesPointerInput) {
    engine::Input::Reset();
    engine::GameObject* root = engine::CreateUIObject("canvas");
    root->AddComponent<engine::Canvas>();
    // Updates the root canvas before the panel's position is read for the screen point.
    engine::Canvas::UpdateRootCanvases();
    engine::GameObject* panel = engine::CreateUIObject("panel", root);
    engine::RectOf(panel)->SetSizeDelta({100, 100});
    auto* graphic = panel->AddComponent<Panel>();
    engine::Vec2 centre = engine::RectTransformUtility::WorldToScreenPoint(nullptr, engine::RectOf(panel)->Position());

    engine::Input::MovePointer(centre);
    EXPECT_TRUE(PrefsDateUtil::IsPointerOverUI());
    // The panel is 100 wide and reaches 50 from its centre, so 80 to the right is outside it.
    engine::Input::MovePointer(centre + engine::Vec2{80, 0});
    EXPECT_FALSE(PrefsDateUtil::IsPointerOverUI());

    engine::Input::MovePointer(centre);
    // Back at the centre, the position no longer explains a miss. The graphic's own flag is
    // switched off first, then it is restored and a CanvasGroup blocks the input instead, so each
    // condition is seen to matter alone.
    graphic->raycastTarget = false;
    EXPECT_FALSE(PrefsDateUtil::IsPointerOverUI());
    graphic->raycastTarget = true;
    panel->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_FALSE(PrefsDateUtil::IsPointerOverUI());
    // The pointer position is shared input state and would otherwise carry over into later tests.
    engine::Input::Reset();
}

}  // namespace
