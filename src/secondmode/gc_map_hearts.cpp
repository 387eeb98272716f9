/*
 * Turns the time since the saved timer start into regained hearts. Count works on plain values
 * alone; RegainHearts feeds it the clock, copies the result into the saved and run-time data, and
 * stores it if it changed.
 */
#include "secondmode/gc_map_hearts.h"

#include <algorithm>

#include "data/data_storage_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace gc_hearts {

int64_t SpanMs(const DataStruct::DateTime& from, const DataStruct::DateTime& to) {
    // Both are local: no offset is needed to compare them.
    return engine::Clock::ToUtcMs(to, 0) - engine::Clock::ToUtcMs(from, 0);
}

DataStruct::DateTime AddMs(const DataStruct::DateTime& at, int64_t ms) {
    return engine::Clock::FromUtcMs(engine::Clock::ToUtcMs(at, 0) + ms, 0);
}

Regain Count(int hearts, const DataStruct::DateTime& timerStart, const DataStruct::DateTime& now) {
    Regain r;
    r.hearts = std::clamp(hearts, 0, kMaxHearts);
    r.timerStart = timerStart;
    if (r.hearts >= kMaxHearts) {
        r.timerStart = {};
    } else {
        const int64_t elapsed = SpanMs(timerStart, now);
        if (elapsed < 0) {
            r.timerStart = now;
        } else {
            // Capped before the cast: an unset start lies decades back.
            const int64_t whole = std::min<int64_t>(elapsed / kPeriodMs, kMaxHearts);
            // With 75 minutes elapsed, 0 hearts become 2 and the start moves on by 60 minutes,
            // keeping the other 15. From 2 hearts only 1 is added and the timer is cleared.
            r.periods = std::min(static_cast<int>(whole), kMaxHearts - r.hearts);
            r.hearts += r.periods;
            r.timerStart = r.hearts >= kMaxHearts ? DataStruct::DateTime{} : AddMs(timerStart, r.periods * kPeriodMs);
        }
    }
    // Compared with the unclamped input, so a saved count of 5 is cut to 3 and counts as changed.
    r.changed = r.hearts != hearts || SpanMs(timerStart, r.timerStart) != 0;
    return r;
}

Regain RegainHearts(DataStruct::GameCopySaveData& save, DataStruct::GameCopyData& run) {
    const Regain r = Count(save.m_heartNum, save.m_heartTimeStart, engine::Clock::LocalNow());
    if (SpanMs(save.m_heartTimeStart, engine::Clock::LocalNow()) < 0 && r.hearts < kMaxHearts)
        engine::Log::Warning("[GcMapDialog] The heart timer started after now (clock set back?); it restarts now.");
    const bool runDiffers = run.m_heartCount != r.hearts;
    save.m_heartNum = r.hearts;
    save.m_heartTimeStart = r.timerStart;
    run.m_heartCount = r.hearts;
    if (r.changed) DataStorageManager::SaveUserData();
    Regain out = r;
    // A differing run-time count is reported so the panel redraws, but alone it causes no write.
    out.changed = r.changed || runDiffers;
    return out;
}

}  // namespace gc_hearts
