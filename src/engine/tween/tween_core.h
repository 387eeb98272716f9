#pragma once
// TweenCore: the timing of one tween or sequence. It maps a raw time (seconds
// since the tween was placed, delay included) onto a loop and a position in
// it, renders that position and fires the callbacks crossed on the way.
// The manager owns every core; handles reach them through generational ids.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenManager;

enum class LoopType { Restart, Yoyo };

// Slot and generation in the manager; the zero generation names nothing.
struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const TweenId&) const = default;
};

namespace detail {

using TweenKey = std::variant<std::monostate, int, std::string>;

// Kept apart from the core: most tweens set none of these.
struct TweenExtras {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    TweenKey key;
};

class TweenCore {
public:
    TweenCore(double duration, Ease ease);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }
    // Nested tweens, for kills that take a whole sequence down.
    virtual void ForEachChild(const std::function<void(TweenCore&)>&) {}

    // Settings. Delay and loops fix the place of a tween in a sequence, so
    // they are refused (with a warning) once that place is taken.
    void SetEase(Ease ease);
    void SetCurve(std::shared_ptr<const AnimationCurve> curve);
    bool SetDelay(float seconds);
    bool SetLoops(int count, LoopType type);
    void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
    void SetTarget(const Object* target);
    bool HasTarget(uint32_t slot, uint32_t generation) const {
        return hasTarget_ && targetSlot_ == slot && targetGeneration_ == generation;
    }
    TweenExtras& Extras();
    const TweenExtras* ExtrasIfSet() const { return extras_.get(); }

    TweenId Id() const { return id_; }
    TweenCore* Parent() const { return parent_; }
    bool Killed() const { return killed_; }
    bool Started() const { return started_; }
    bool Advanced() const { return advanced_; }
    bool Playing() const { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }
    double Delay() const { return delay_; }
    double Duration() const { return duration_; }
    int Loops() const { return loops_; }
    // Delay plus every loop; infinite when the loops never end.
    double FullDuration() const;
    double Elapsed(bool includeLoops) const;
    int64_t CompletedLoops() const;
    bool LinearTimeline() const { return ease_ == Ease::Linear && !curve_; }

    // One frame of a tween the manager drives directly.
    void Tick(float deltaTime, float unscaledDeltaTime);
    // Moves to a raw time, forwards or backwards; sequences drive their
    // children through this.
    void Goto(double raw);
    // Shows the start again, with no callbacks (rewinds and restarts).
    void ResetToStart();
    // Controls from handles. While the tween is inside its own callbacks
    // these wait until the running step has finished.
    void RequestComplete();
    void RequestRestart();
    void RequestKill(bool complete);

protected:
    virtual void Begin() {}
    // `shown` is the position in the loop after yoyo mirroring, `fraction`
    // the eased progress of it.
    virtual void Render(double shown, float fraction) = 0;
    virtual void RestartLoop() {}
    virtual void ShowStart() { Render(0, EaseAt(0)); }
    void SetDuration(double seconds) { duration_ = seconds; }
    float EaseAt(float x) const;

private:
    friend class engine::TweenManager;
    friend class SequenceCore;

    void Locate(double played, int64_t& loop, double& position, bool& done) const;
    void RenderLoop(int64_t loop, double position);
    bool Fire(std::function<void()> TweenExtras::*which);
    bool TargetGone() const;
    void Settle();
    void Restart();

    // Hot state first: the manager walks thousands of these a frame.
    double raw_ = 0;
    double delay_ = 0;
    double duration_ = 0;
    double position_ = 0;
    int64_t loop_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool playing_ = true;
    bool ignoreTimeScale_ = false;
    bool hasTarget_ = false;
    bool started_ = false;
    bool advanced_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool pendingComplete_ = false;
    bool pendingRestart_ = false;
    bool pendingKill_ = false;
    int depth_ = 0;
    uint32_t targetSlot_ = 0;
    uint32_t targetGeneration_ = 0;
    TweenId id_;
    TweenCore* parent_ = nullptr;
    std::shared_ptr<const AnimationCurve> curve_;
    std::unique_ptr<TweenExtras> extras_;
};

}  // namespace detail
}  // namespace engine
