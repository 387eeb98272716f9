/*
 * Accumulates scaled and unscaled frame time, and converts between UTC milliseconds and calendar
 * fields. The two halves share no state: Time is driven by BeginFrame, Clock by the system clock
 * or the pinned values below. Conversions go through a count of days since 1970-01-01, with the
 * local offset added on the way in and subtracted on the way back.
 */
#include "engine/core/time.h"

#include <chrono>
#include <ctime>
#include <optional>

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    unscaledDelta_ = unscaledDelta;
    // A scale of 0 makes this 0, so total_ stands still while unscaledTotal_ and frames_ go on.
    delta_ = unscaledDelta * scale_;
    unscaledTotal_ += unscaledDelta_;
    total_ += delta_;
    ++frames_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0;
    total_ = unscaledTotal_ = 0;
    scale_ = 1;
    frames_ = 0;
}

namespace {

std::optional<int64_t> g_pinnedMs;
std::optional<int64_t> g_offsetMinutes;

// Days from civil date, proleptic Gregorian (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last. 1970-01-01 becomes year 1969,
    // era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Rounds down where C++ division rounds towards zero. For -1 ms the day is -1, not 0, leaving a
// rest of 86399999, which is 23:59:59.999 on 1969-12-31.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t Clock::UtcNowMs() {
    if (g_pinnedMs) return *g_pinnedMs;
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::LocalOffsetMinutes() {
    if (g_offsetMinutes) return *g_offsetMinutes;
    // Asks for the offset at the clock's own moment, so a pinned clock gets the offset in force on
    // its date.
    std::time_t now = static_cast<std::time_t>(UtcNowMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff / 60;
}

LocalDateTime Clock::LocalNow() { return FromUtcMs(UtcNowMs(), LocalOffsetMinutes()); }

LocalDateTime Clock::FromUtcMs(int64_t utcMs, int64_t offsetMinutes) {
    int64_t ms = utcMs + offsetMinutes * 60000;
    int64_t days = FloorDiv(ms, 86400000);
    int64_t rest = ms - days * 86400000;
    LocalDateTime out;
    CivilFromDays(days, out.year, out.month, out.day);
    out.hour = static_cast<int>(rest / 3600000);
    out.minute = static_cast<int>(rest / 60000 % 60);
    out.second = static_cast<int>(rest / 1000 % 60);
    out.millisecond = static_cast<int>(rest % 1000);
    // days % 7 lies in -6..6, so adding 11 keeps the sum positive: day 0 gives 4, day -1 gives 3.
    out.dayOfWeek = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
    out.dayOfYear = static_cast<int>(days - DaysFromCivil(out.year, 1, 1) + 1);
    return out;
}

int64_t Clock::ToUtcMs(const LocalDateTime& t, int64_t offsetMinutes) {
    int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
    int64_t ms = days * 86400000 + int64_t(t.hour) * 3600000 + int64_t(t.minute) * 60000 +
                 int64_t(t.second) * 1000 + t.millisecond;
    return ms - offsetMinutes * 60000;
}

void Clock::Set(int64_t utcMs) { g_pinnedMs = utcMs; }
// Also pins a clock that was still running, at the current time plus ms.
void Clock::Advance(int64_t ms) { g_pinnedMs = UtcNowMs() + ms; }
void Clock::SetLocalOffsetMinutes(int64_t minutes) { g_offsetMinutes = minutes; }
void Clock::UseSystem() {
    g_pinnedMs.reset();
    g_offsetMinutes.reset();
}
bool Clock::IsPinned() { return g_pinnedMs.has_value(); }

}  // namespace engine
