/*
 * Stores and reads values through the engine's preference store, turns the local clock into two
 * forms of calendar day, and tests whether the pointer lies on UI. One form is date text, written
 * by GetTodayDateString and compared by way of ParseDateString; the other is a count of seconds,
 * written by StoreTodaySeconds and turned into elapsed days by GetDaysSinceStoredDay. Keep the two
 * under separate keys: date text such as "20241101" would also parse as a number of seconds. The
 * class holds no state, so results follow the store, the clock and the canvases at the moment of
 * the call.
 */
#include "foundation/prefs_date_util.h"

#include <charconv>
#include <climits>
#include <cstdio>

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

using engine::PreferenceStore;

namespace {

constexpr int64_t kMsPerDay = 86400000;

// Rounds down for negative values too, where plain division rounds toward zero: -1 / 1000 gives 0
// and the correction makes it -1. Times before 1970 therefore still fall in the right second and
// day.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Milliseconds of the local wall clock, counted as if it were UTC.
int64_t LocalWallMs() { return engine::Clock::UtcNowMs() + engine::Clock::LocalOffsetMinutes() * 60000; }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

bool IsValidDate(int y, int m, int d) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked first because it indexes the table below.
    if (m < 1 || m > 12 || d < 1) return false;
    return d <= lengths[m - 1] + (m == 2 && IsLeap(y) ? 1 : 0);
}

// Expects digits only, which ParseDateString has already checked; it passes at most four, so the
// int cannot overflow.
int Digits(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

void PrefsDateUtil::SetInt(std::string_view key, int value) { PreferenceStore::SetInt(key, value); }
int PrefsDateUtil::GetInt(std::string_view key, int defaultValue) { return PreferenceStore::GetInt(key, defaultValue); }
bool PrefsDateUtil::HasKey(std::string_view key) { return PreferenceStore::HasKey(key); }
void PrefsDateUtil::SetString(std::string_view key, std::string_view value) { PreferenceStore::SetString(key, value); }
std::string PrefsDateUtil::GetString(std::string_view key, std::string_view defaultValue) {
    return PreferenceStore::GetString(key, defaultValue);
}

std::string PrefsDateUtil::GetTodayDateString() {
    engine::LocalDateTime now = engine::Clock::LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", now.year % 10000, now.month, now.day);
    return text;
}

// Tries both splits of the digits after the year and accepts the text only when exactly one gives
// a real date. "2024131" reads as 31 January, since month 13 fails; "2024111" has two readings and
// gives none.
std::optional<PrefsDateUtil::CalendarDate> PrefsDateUtil::ParseDateString(std::string_view text) {
    if (text.size() < 6 || text.size() > 8) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int year = Digits(text.substr(0, 4));
    std::string_view rest = text.substr(4);
    std::optional<CalendarDate> found;
    int readings = 0;
    auto consider = [&](std::string_view month, std::string_view day) {
        // The old form never wrote a leading zero; the padded form always does.
        bool padded = rest.size() == 4;
        if (!padded && (month[0] == '0' || day[0] == '0')) return;
        int m = Digits(month), d = Digits(day);
        if (!IsValidDate(year, m, d)) return;
        found = CalendarDate{year, m, d};
        ++readings;
    };
    for (size_t monthDigits = 1; monthDigits <= 2; ++monthDigits) {
        size_t dayDigits = rest.size() - monthDigits;
        if (dayDigits < 1 || dayDigits > 2) continue;
        consider(rest.substr(0, monthDigits), rest.substr(monthDigits));
    }
    if (readings != 1) return std::nullopt;
    return found;
}

bool PrefsDateUtil::IsTodayDateString(std::string_view text) {
    auto stored = ParseDateString(text);
    if (!stored) return false;
    engine::LocalDateTime now = engine::Clock::LocalNow();
    return *stored == CalendarDate{now.year, now.month, now.day};
}

std::string PrefsDateUtil::GetNowSecondsString() {
    int64_t ms = LocalWallMs();
    int64_t seconds = FloorDiv(ms, 1000);
    int64_t rest = ms - seconds * 1000;
    // The floor keeps rest within 0 to 999 even for negative times. 2500 ms stays at 2 and 3500 ms
    // goes up to 4.
    if (rest > 500 || (rest == 500 && seconds % 2 != 0)) ++seconds;
    return std::to_string(seconds);
}

int64_t PrefsDateUtil::TodaySeconds() { return FloorDiv(LocalWallMs(), kMsPerDay) * 86400; }

std::string PrefsDateUtil::StoreTodaySeconds(std::string_view key) {
    std::string text = std::to_string(TodaySeconds());
    PreferenceStore::SetString(key, text);
    return text;
}

void PrefsDateUtil::StoreTodaySecondsOnce(std::string_view key) {
    // Text that is present but not a number also counts as stored and is left alone.
    if (PreferenceStore::GetString(key, "").empty()) StoreTodaySeconds(key);
}

int PrefsDateUtil::GetDaysSinceStoredDay(std::string_view key) {
    std::string text = PreferenceStore::GetString(key, "");
    if (text.empty()) return 0;
    int64_t stored = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "123x".
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("[PrefsDateUtil] The day stored under \"" + std::string(key) +
                             "\" is not a whole number of seconds (\"" + text + "\"); counting 0 days.");
        return 0;
    }
    // Stored text may hold any int64_t, and near the limits a 64-bit subtraction could overflow.
    // With today at 172800, a stored 0 gives 2 days.
    __int128 days = (static_cast<__int128>(TodaySeconds()) - stored) / 86400;
    if (days < 0) return 0;  // the clock was set back before the stored day
    return days > INT_MAX ? INT_MAX : static_cast<int>(days);
}

bool PrefsDateUtil::IsPointerOverUI() {
    engine::Vec2 point = engine::Input::PointerPosition();
    for (const engine::CanvasLayer& layer : engine::CanvasWalker::Collect()) {
        for (const engine::UIDrawItem& item : layer.items) {
            engine::Graphic* g = item.graphic;
            if (!item.blocksRaycasts || !g->raycastTarget) continue;
            // The clip is compared with the screen point, before the conversion to the graphic's
            // own space.
            if (item.clipped && !item.clip.Contains(point)) continue;
            engine::RectTransform* rect = g->GetRectTransform();
            engine::Vec2 local;
            if (!rect || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, point, layer.camera, local))
                continue;
            if (rect->GetRect().Contains(local) && g->IsRaycastLocationValid(local)) return true;
        }
    }
    return false;
}
