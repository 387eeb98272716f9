#include "engine/app/frame_pacer.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

// A present that waited for the display took most of a period since the
// last frame ended; one that came back at once was not paced by it (some
// drivers accept vsync and ignore it).
constexpr double kVsyncShare = 0.75;
// Outside these, the display does not know its own rate.
constexpr int kMinRefreshRate = 20;
constexpr int kMaxRefreshRate = 1000;

class SystemClock final : public PacerClock {
public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void Sleep(double seconds) override { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
};

}  // namespace

PacerClock& PacerClock::System() {
    static SystemClock clock;
    return clock;
}

FramePacer::FramePacer(PacerClock& clock)
    : clock_(clock), period_(PeriodFor(kFallbackRefreshRate)), lastEnd_(clock.Now()), deadline_(lastEnd_ + period_) {}

bool FramePacer::IsSaneRefreshRate(int refreshHz) {
    return refreshHz >= kMinRefreshRate && refreshHz <= kMaxRefreshRate;
}

double FramePacer::PeriodFor(int refreshHz) {
    return 1.0 / (IsSaneRefreshRate(refreshHz) ? refreshHz : kFallbackRefreshRate);
}

void FramePacer::SetRefreshRate(int refreshHz) {
    period_ = PeriodFor(refreshHz);
    deadline_ = lastEnd_ + period_;
}

void FramePacer::EndFrame(bool presentedWithVsync) {
    const double now = clock_.Now();
    if (presentedWithVsync && now - lastEnd_ >= kVsyncShare * period_) {
        // The display's wait paced this frame: a sleep on top would halve the rate.
        deadline_ = now + period_;
    } else if (now < deadline_) {
        clock_.Sleep(deadline_ - now);
        deadline_ += period_;
    } else if (now < deadline_ + period_) {
        // Late by less than a frame: the next one keeps to the schedule.
        deadline_ += period_;
    } else {
        // A long stall: start afresh rather than rush through the frames missed.
        deadline_ = now + period_;
    }
    lastEnd_ = clock_.Now();
}

}  // namespace engine
