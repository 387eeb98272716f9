#pragma once
// PrefsDateUtil: preference-store wrappers and calendar days.
//
// A day value is the number of seconds from 1970-01-01 00:00 to a day's
// local midnight, local wall-clock time read as if it were UTC, so it is a
// whole multiple of 86400; it is stored as decimal text. The day text
// ("todayDate") is the local date as zero-padded year, month and day
// ("20241101"); the old unpadded form is still read where it reads one way.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PrefsDateUtil {
public:
    PrefsDateUtil() = delete;

    // The store's own behaviour; nothing is flushed here.
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue);
    static bool HasKey(std::string_view key);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // Today's local date as "YYYYMMDD".
    static std::string GetTodayDateString();

    struct CalendarDate {
        int year = 0, month = 0, day = 0;
        bool operator==(const CalendarDate&) const = default;
    };
    // A stored day text: "YYYYMMDD", or the old form without leading zeros
    // when only one date reads from it ("2024111" could be 1 November or
    // 11 January and reads as neither).
    static std::optional<CalendarDate> ParseDateString(std::string_view text);
    // Whether a stored day text names today. Unreadable or ambiguous text
    // counts as another day, so a new day is never missed.
    static bool IsTodayDateString(std::string_view text);

    // Seconds from 1970-01-01 00:00 to the local date and time now, rounded
    // to the nearest second (a half to the even neighbour).
    static std::string GetNowSecondsString();
    // Today's day value.
    static int64_t TodaySeconds();
    // Stores today's day value under `key` and returns its text.
    static std::string StoreTodaySeconds(std::string_view key);
    // StoreTodaySeconds only while the key holds no text (missing or "").
    static void StoreTodaySecondsOnce(std::string_view key);
    // Whole days from the day stored under `key` to today: 0 for no text, for
    // a text that is not a whole number (logged), and for a clock set back
    // before the stored day, so "days since + 1" is never below 1.
    static int GetDaysSinceStoredDay(std::string_view key);

    // Whether a UI graphic that takes pointer input lies under the pointer.
    static bool IsPointerOverUI();
};
