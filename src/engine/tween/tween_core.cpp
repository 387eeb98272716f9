/*
 * Advances a tween through its delay and loops, renders each position and fires callbacks on the
 * way. Tick or a parent sequence calls Goto, which uses Locate to find the loop and position and
 * RenderLoop to apply yoyo and ease. Completion and restart requests set pending flags that Settle
 * carries out once depth_ is back to zero. User callbacks can kill the tween at once, so the code
 * checks killed_ after running them.
 */
#include "engine/tween/tween_core.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace engine::detail {

TweenCore::TweenCore(double duration, Ease ease) : duration_(duration), ease_(ease) {}

void TweenCore::SetEase(Ease ease) {
    ease_ = ease;
    // EaseAt prefers a curve, so an old one would hide the new ease.
    curve_.reset();
}

void TweenCore::SetCurve(std::shared_ptr<const AnimationCurve> curve) { curve_ = std::move(curve); }

bool TweenCore::SetDelay(float seconds) {
    if (parent_ || started_) {
        Log::Warning("Tween.SetDelay: set the delay before the tween starts or joins a sequence; "
                     "the call was ignored.");
        return false;
    }
    // Written as a negation so that NaN is caught too.
    if (!(seconds >= 0) || std::isinf(seconds)) {
        Log::Warning("Tween.SetDelay: pass a delay of zero seconds or more; got " +
                     std::to_string(seconds) + ", using 0.");
        seconds = 0;
    }
    delay_ = seconds;
    return true;
}

bool TweenCore::SetLoops(int count, LoopType type) {
    if (parent_) {
        Log::Warning("Tween.SetLoops: set the loops before the tween joins a sequence; "
                     "the call was ignored.");
        return false;
    }
    if (count < -1) {
        Log::Warning("Tween.SetLoops: pass -1 for endless loops or a count of 1 or more; got " +
                     std::to_string(count) + ", using 1.");
        count = 1;
    }
    loops_ = count == 0 ? 1 : count;
    loopType_ = type;
    return true;
}

void TweenCore::SetTarget(const Object* target) {
    // Slot and generation are kept instead of the pointer, so TargetGone can ask about an object
    // that may no longer exist.
    hasTarget_ = target != nullptr;
    targetSlot_ = target ? target->Slot() : 0;
    targetGeneration_ = target ? target->Generation() : 0;
}

TweenExtras& TweenCore::Extras() {
    if (!extras_) extras_ = std::make_unique<TweenExtras>();
    return *extras_;
}

double TweenCore::FullDuration() const {
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
    // With a 0.5 s delay and three loops of 2 s this gives 6.5. An endless tween of zero length
    // counts as one loop.
    return delay_ + duration_ * (loops_ < 0 ? 1 : loops_);
}

double TweenCore::Elapsed(bool includeLoops) const {
    if (!started_) return 0;
    return includeLoops ? double(loop_) * duration_ + position_ : position_;
}

int64_t TweenCore::CompletedLoops() const { return started_ ? loop_ + (complete_ ? 1 : 0) : 0; }

float TweenCore::EaseAt(float x) const { return curve_ ? curve_->Evaluate(x) : EaseValue(ease_, x); }

bool TweenCore::TargetGone() const { return hasTarget_ && !SlotAlive(targetSlot_, targetGeneration_); }

// Returns false if the tween is dead afterwards; the caller must then stop its step.
bool TweenCore::Fire(std::function<void()> TweenExtras::*which) {
    if (extras_ && extras_.get()->*which) {
        // A copy: the callback may replace itself while it runs.
        auto callback = extras_.get()->*which;
        callback();
    }
    return !killed_;
}

void TweenCore::Tick(float deltaTime, float unscaledDeltaTime) {
    if (killed_ || !playing_) return;
    // While depth_ is raised, requests made from callbacks only set flags; the Settle below acts
    // on them.
    ++depth_;
    Goto(raw_ + (ignoreTimeScale_ ? unscaledDeltaTime : deltaTime));
    --depth_;
    Settle();
}

void TweenCore::Locate(double played, int64_t& loop, double& position, bool& done) const {
    if (duration_ <= 0) {
        // Naming the last loop lets Goto still fire the step callbacks of the loops before it.
        loop = loops_ < 0 ? 0 : loops_ - 1;
        position = 0;
        done = true;
        return;
    }
    // With three loops of 2 s, 5 s played gives loop 2 at position 1. At 6 s, whole is 3, so the
    // result is loop 2 at position 2, done.
    const double whole = std::floor(played / duration_);
    if (loops_ >= 0 && whole >= loops_) {
        loop = loops_ - 1;
        position = duration_;
        done = true;
        return;
    }
    loop = static_cast<int64_t>(whole);
    position = std::min(std::max(played - whole * duration_, 0.0), duration_);
    done = false;
}

void TweenCore::RenderLoop(int64_t loop, double position) {
    // Odd loops run backwards: position 0.5 of a 2 s loop is shown as 1.5. A zero-length loop goes
    // straight to its end, which is the start value when mirrored.
    const bool mirrored = loopType_ == LoopType::Yoyo && (loop & 1);
    const double shown = mirrored ? duration_ - position : position;
    const float x = duration_ > 0 ? static_cast<float>(shown / duration_) : (mirrored ? 0.f : 1.f);
    Render(shown, EaseAt(x));
}

void TweenCore::Goto(double raw) {
    if (killed_) return;
    if (TargetGone()) {
        // The object is gone: no setter, no callbacks.
        TweenManager::Instance().KillCore(*this, false);
        return;
    }
    advanced_ = true;
    raw_ = raw;
    if (raw < delay_) {
        // The progress test makes a sequence that stays before this tween reset it once, not on
        // each step.
        if (started_ && (loop_ > 0 || position_ > 0 || complete_)) ResetToStart();
        return;
    }
    if (!started_) {
        started_ = true;
        Begin();
        if (!Fire(&TweenExtras::onStart)) return;
    }
    int64_t loop = 0;
    double position = 0;
    bool done = false;
    Locate(raw - delay_, loop, position, done);
    // Sequences keep calling Goto on finished children; without this, onUpdate and onComplete
    // would repeat.
    if (done && complete_) return;  // resting at the end already
    // A long step may cross several loops. Going from loop 0 to 2.5 s with 1 s loops shows the
    // ends of loops 0 and 1, firing onStepComplete for each, before landing halfway through loop
    // 2.
    while (loop_ < loop) {
        RenderLoop(loop_, duration_);
        if (killed_ || !Fire(&TweenExtras::onStepComplete)) return;
        ++loop_;
        if (loopType_ == LoopType::Restart) RestartLoop();
        if (killed_) return;
    }
    if (loop < loop_) loop_ = loop;  // played backwards by a yoyo sequence
    complete_ = false;
    position_ = position;
    RenderLoop(loop_, position);
    if (killed_ || !Fire(&TweenExtras::onUpdate)) return;
    if (done) {
        // Set before the callbacks so that CompletedLoops already counts the last loop inside
        // them.
        complete_ = true;
        if (!Fire(&TweenExtras::onStepComplete)) return;
        Fire(&TweenExtras::onComplete);
    }
}

void TweenCore::ResetToStart() {
    if (killed_ || !started_) return;
    if (TargetGone()) {
        TweenManager::Instance().KillCore(*this, false);
        return;
    }
    loop_ = 0;
    position_ = 0;
    complete_ = false;
    ShowStart();
}

void TweenCore::Restart() {
    // Time zero lies before the delay, so the delay runs again. started_ stays true, which keeps
    // Begin and onStart from running twice.
    raw_ = 0;
    playing_ = true;
    ResetToStart();
}

void TweenCore::RequestComplete() {
    pendingComplete_ = true;
    Settle();
}

void TweenCore::RequestRestart() {
    pendingRestart_ = true;
    pendingComplete_ = false;
    Settle();
}

void TweenCore::RequestKill(bool complete) {
    if (!complete) {
        // A plain kill does not wait for the running step, even from inside a callback.
        TweenManager::Instance().KillCore(*this, true);
        return;
    }
    pendingComplete_ = true;
    pendingKill_ = true;
    Settle();
}

void TweenCore::Settle() {
    // Inside its own callbacks the tween is mid-step; the outer call settles.
    if (depth_ > 0) return;
    // This runs before the kill check, so a restart requested in onComplete clears complete_ and
    // the tween lives on. It loops because callbacks may make new requests.
    while (!killed_ && (pendingRestart_ || pendingComplete_)) {
        ++depth_;
        if (pendingRestart_) {
            pendingRestart_ = false;
            Restart();
        } else {
            pendingComplete_ = false;
            // An endless tween completes at the end of the loop it is in.
            if (loops_ < 0) loops_ = static_cast<int>(std::min<int64_t>(loop_ + 1, INT_MAX));
            // The max keeps a tween that is already past its end from moving back.
            Goto(std::max(raw_, FullDuration()));
        }
        --depth_;
    }
    // A finished nested tween is kept, since its sequence may rewind it for another loop.
    if (killed_ || parent_) return;
    if (complete_ || pendingKill_) {
        pendingKill_ = false;
        TweenManager::Instance().KillCore(*this, true);
    }
}

}  // namespace engine::detail
