#pragma once
// Frame time and the wall clock. The frame loop advances Time once per frame;
// every date rule of the game reads Clock, which tests can pin or move.

#include <cstdint>

namespace engine {

class Time {
public:
    static float DeltaTime() { return delta_; }           // scaled, seconds
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    static double TotalTime() { return total_; }          // scaled, since start
    static double UnscaledTime() { return unscaledTotal_; }
    static float TimeScale() { return scale_; }
    static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static int64_t FrameCount() { return frames_; }

    // Called by the frame loop at the start of a frame.
    static void BeginFrame(float unscaledDelta);
    static void Reset();

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double total_ = 0;
    static inline double unscaledTotal_ = 0;
    static inline float scale_ = 1;
    static inline int64_t frames_ = 0;
};

// Broken-down local date and time.
struct LocalDateTime {
    int year = 1970, month = 1, day = 1;  // month 1..12, day 1..31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 4;                    // 0 Sunday .. 6 Saturday
    int dayOfYear = 1;                    // 1..366
};

class Clock {
public:
    // UTC milliseconds since 1970-01-01.
    static int64_t UtcNowMs();
    // Local time: UTC shifted by the local offset (the system's, unless set).
    static LocalDateTime LocalNow();
    static int64_t LocalOffsetMinutes();

    static LocalDateTime FromUtcMs(int64_t utcMs, int64_t offsetMinutes);
    // Local calendar fields back to UTC milliseconds.
    static int64_t ToUtcMs(const LocalDateTime& local, int64_t offsetMinutes);

    // Test control: pin the clock at a moment (it then stands still unless
    // Advance is called), move it, and fix the local offset.
    static void Set(int64_t utcMs);
    static void Advance(int64_t ms);
    static void SetLocalOffsetMinutes(int64_t minutes);
    static void UseSystem();
    static bool IsPinned();
};

}  // namespace engine
