#pragma once
// The second mode's heart regain: one heart for every whole 30 minutes
// since the timer start, up to three. The timer start moves on by the
// periods counted, so no span is ever counted twice, and it is cleared once
// the hearts are full.

#include <cstdint>

#include "foundation/data_struct.h"

namespace gc_hearts {

constexpr int kMaxHearts = 3;
constexpr int64_t kPeriodMs = 30LL * 60 * 1000;

struct Regain {
    int hearts = 0;                   // after the regain, 0 to 3
    DataStruct::DateTime timerStart;  // moved on, or the default date at 3
    int periods = 0;                  // hearts actually added
    bool changed = false;             // hearts or timer start differ from before
};

// The regain from `hearts` with the timer started at `timerStart`, at local
// time `now`. A timer start later than now (the clock was set back) counts
// nothing and restarts the timer now, so a far-off date cannot hold the
// hearts back for good.
Regain Count(int hearts, const DataStruct::DateTime& timerStart, const DataStruct::DateTime& now);

// Milliseconds from `from` to `to`, both local times.
int64_t SpanMs(const DataStruct::DateTime& from, const DataStruct::DateTime& to);
DataStruct::DateTime AddMs(const DataStruct::DateTime& at, int64_t ms);

// Applies the regain to the saved and the run-time hearts at the clock's
// local now, and writes the user data at once when anything changed.
// Returns the regain.
Regain RegainHearts(DataStruct::GameCopySaveData& save, DataStruct::GameCopyData& run);

}  // namespace gc_hearts
