#pragma once
// Handles to tweens. A handle is a generational id, cheap to copy and safe to
// keep: once its tween is killed or finished every control is a no-op and
// IsActive() is false. Settings chain:
//
//     Tweens::To(getAlpha, setAlpha, 0.f, 0.3f).SetEase(Ease::InQuad).SetDelay(1).OnComplete(hide);

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Object;

// The controls every handle has.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    TweenId Id() const { return id_; }
    bool IsActive() const;
    // Active, not paused (a delay counts as playing). A nested tween plays
    // when its sequence does.
    bool IsPlaying() const;
    // Seconds played after the delay: in the current loop, or in all loops.
    float Elapsed(bool includeLoops = false) const;
    // One loop, or every loop (infinite when endless); delay not included.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // Nested tweens are driven by their sequence: these warn and do nothing
    // on them; control the sequence instead.
    void Pause();
    void Play();
    // Back to the start (the delay runs again); OnStart does not fire twice.
    void Restart();
    // Jumps to the end, firing the step and completion callbacks, then the
    // tween is killed. An endless tween ends with its current loop.
    void Complete();
    void Kill(bool complete = false);

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id_ == b.id_; }

protected:
    detail::TweenCore* Core() const;
    // The core, or null with a warning naming `action` for nested tweens.
    detail::TweenCore* TopLevelCore(const char* action) const;
    void ApplyEase(Ease ease);
    void ApplyCurve(const AnimationCurve& curve);
    void ApplyDelay(float seconds);
    void ApplyLoops(int count, LoopType type);
    void ApplyIgnoreTimeScale(bool ignore);
    void ApplyTarget(const Object* target);
    void ApplyKey(detail::TweenKey key);
    void ApplyCallback(std::function<void()> detail::TweenExtras::*which, std::function<void()> callback);

    TweenId id_;
};

// The fluent settings, returning the handle's own type so sequences keep
// their builder methods in a chain.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    Self& SetEase(Ease ease) { ApplyEase(ease); return Me(); }
    // A custom ease: the curve maps progress [0, 1] to eased progress.
    Self& SetEase(const AnimationCurve& curve) { ApplyCurve(curve); return Me(); }
    Self& SetDelay(float seconds) { ApplyDelay(seconds); return Me(); }
    // count -1 loops forever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { ApplyLoops(count, type); return Me(); }
    Self& SetUpdate(bool ignoreTimeScale) { ApplyIgnoreTimeScale(ignoreTimeScale); return Me(); }
    // When the target is destroyed the tween dies silently: no setter call,
    // no callbacks.
    Self& SetTarget(const Object* target) { ApplyTarget(target); return Me(); }
    Self& SetId(std::string id) { ApplyKey(std::move(id)); return Me(); }
    Self& SetId(const char* id) { ApplyKey(std::string(id)); return Me(); }
    Self& SetId(int id) { ApplyKey(id); return Me(); }

    // Each replaces the earlier callback of its kind.
    Self& OnStart(std::function<void()> f) { return Set(&detail::TweenExtras::onStart, std::move(f)); }
    Self& OnUpdate(std::function<void()> f) { return Set(&detail::TweenExtras::onUpdate, std::move(f)); }
    Self& OnStepComplete(std::function<void()> f) {
        return Set(&detail::TweenExtras::onStepComplete, std::move(f));
    }
    Self& OnComplete(std::function<void()> f) { return Set(&detail::TweenExtras::onComplete, std::move(f)); }
    Self& OnKill(std::function<void()> f) { return Set(&detail::TweenExtras::onKill, std::move(f)); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Set(std::function<void()> detail::TweenExtras::*which, std::function<void()> f) {
        ApplyCallback(which, std::move(f));
        return Me();
    }
};

class Tween final : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
};

}  // namespace engine
