#pragma once
// FramePacer: keeps the window's frames to the display's refresh without
// spinning. Each frame ends at a deadline one period after the last, so the
// rate does not drift with the work of each frame; a frame that vsync held
// back sleeps no more, and after a long stall the schedule starts afresh
// rather than rushing to catch up.

namespace engine {

// A steady clock in seconds and a sleep on it; tests drive their own.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    virtual double Now() = 0;
    virtual void Sleep(double seconds) = 0;
    // The machine's steady clock and the thread's sleep.
    static PacerClock& System();
};

class FramePacer {
public:
    explicit FramePacer(PacerClock& clock = PacerClock::System());

    // The rate of a display that reports none, or one no display runs at.
    static constexpr int kFallbackRefreshRate = 60;
    static bool IsSaneRefreshRate(int refreshHz);
    // The frame period in seconds for a display's refresh rate in Hz.
    static double PeriodFor(int refreshHz);

    // The next deadline is one new period after the last frame's end.
    void SetRefreshRate(int refreshHz);
    double Period() const { return period_; }

    // At the end of each frame, after its present if it had one.
    // `presentedWithVsync`: the frame went to a present that waits for the
    // display.
    void EndFrame(bool presentedWithVsync);

private:
    PacerClock& clock_;
    double period_;
    double lastEnd_;
    double deadline_;
};

}  // namespace engine
