#pragma once
// UIAnimationCore<Self>: everything the two tween components share.
// Qev::UIAnimation and Lumora::UIAnimation derive from it with themselves as
// Self, so each twin is its own component type: every lookup here (by kind,
// by id, get-or-add) sees only components of that twin, and only on the
// given object itself.
//
// One component animates one property of its own object: anchored x/y,
// scale x/y, rotation z, width, height, graphic colour or group alpha.
// The static creators find or add the component for a kind and mark it
// destroy-on-finish; the caller adjusts the options and calls Play.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace ui_detail {

// The handlers run when a non-looping run ends, in the order added; each
// gets the animation's object.
class AnimationFinishedList {
public:
    using Handler = std::function<void(engine::GameObject*)>;

    AnimationFinishedList() = default;
    AnimationFinishedList(Handler handler) { Add(std::move(handler)); }

    void Add(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }
    AnimationFinishedList& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }
    void Clear() { handlers_.clear(); }
    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }
    // Handlers added while these run wait for the next end.
    void Invoke(engine::GameObject* object) const {
        auto handlers = handlers_;
        for (auto& h : handlers) h(object);
    }

private:
    std::vector<Handler> handlers_;
};

template <class Self>
class UIAnimationCore : public engine::Component {
public:
    enum class UIAnimationType : int32_t {
        PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4,
        Width = 5, Height = 6, Color = 7, Alpha = 8,
    };
    enum class UIAnimationLoop : int32_t { None = 0, Repeat = 1, Reverse = 2 };
    // Stored as a plain integer: any other value plays as Linear.
    enum class UIAnimationStyle : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    // Set on placed components; the creators keep them on reuse.
    std::string id;
    UIAnimationType type = UIAnimationType::PositionX;
    UIAnimationLoop loopType = UIAnimationLoop::None;
    UIAnimationStyle style = UIAnimationStyle::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    // The easing of Custom, evaluated on [0, 1]; it may leave that range.
    engine::AnimationCurve animationCurve;

    // Starts or restarts a run (after startDelay, when set).
    void Play();
    // Holds the values where they are; a pending delayed start still fires.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    // Replace it or add to it.
    AnimationFinishedList& OnAnimationFinished() { return onAnimationFinished_; }

    float FromValue() const { return fromValue_; }
    void SetFromValue(float v) { fromValue_ = v; }
    float ToValue() const { return toValue_; }
    void SetToValue(float v) { toValue_ = v; }
    engine::Color FromColor() const { return fromColor_; }
    void SetFromColor(engine::Color c) { fromColor_ = c; }
    engine::Color ToColor() const { return toColor_; }
    void SetToColor(engine::Color c) { toColor_ = c; }
    bool DestroyOnFinish() const { return destroyOnFinish_; }
    void SetDestroyOnFinish(bool on) { destroyOnFinish_ = on; }
    // Removal requested; such a component is never handed out again.
    bool IsDestroyed() const { return destroyed_; }
    bool OwnsTargetGroup() const { return ownsTargetGroup_; }

    // ---- Creators: (target, to, duration) starts from the current value,
    // (target, from, to, duration) from `from`. Null when target is null.
    static Self* PositionX(engine::RectTransform* target, float to, float duration);
    static Self* PositionX(engine::RectTransform* target, float from, float to, float duration);
    static Self* PositionY(engine::RectTransform* target, float to, float duration);
    static Self* PositionY(engine::RectTransform* target, float from, float to, float duration);
    static Self* ScaleX(engine::RectTransform* target, float to, float duration);
    static Self* ScaleX(engine::RectTransform* target, float from, float to, float duration);
    static Self* ScaleY(engine::RectTransform* target, float to, float duration);
    static Self* ScaleY(engine::RectTransform* target, float from, float to, float duration);
    static Self* RotationZ(engine::RectTransform* target, float to, float duration);
    static Self* RotationZ(engine::RectTransform* target, float from, float to, float duration);
    static Self* Width(engine::RectTransform* target, float to, float duration);
    static Self* Width(engine::RectTransform* target, float from, float to, float duration);
    static Self* Height(engine::RectTransform* target, float to, float duration);
    static Self* Height(engine::RectTransform* target, float from, float to, float duration);
    static Self* Alpha(engine::GameObject* object, float to, float duration);
    static Self* Alpha(engine::GameObject* object, float from, float to, float duration);
    static Self* Color(engine::Graphic* graphic, engine::Color to, float duration);
    static Self* Color(engine::Graphic* graphic, engine::Color from, engine::Color to, float duration);

    // ---- Lookups on one object (its own components of this twin only).
    static void PlayAllById(engine::GameObject* object, const std::string& id);
    static void StopAllById(engine::GameObject* object, const std::string& id);
    static std::vector<Self*> GetAnimationsById(engine::GameObject* object, const std::string& id);
    // The first of the kind, one whose removal is pending included.
    static Self* GetAnimation(engine::GameObject* object, UIAnimationType kind);
    static void DestroyAllAnimations(engine::GameObject* object);
    // The first live, unmarked component of the kind, else a new one.
    static Self* GetOrAddAnimation(engine::GameObject* object, UIAnimationType kind);

    static const char* KindName(UIAnimationType kind);

protected:
    UIAnimationCore() = default;
    UIAnimationCore(const UIAnimationCore&) = default;

    void Start() override;
    void Update() override;

    static Self* CreateAnimation(engine::GameObject* object, UIAnimationType kind, float duration, bool fromCurrent);
    static Self* CreateColorAnimation(engine::GameObject* object, bool fromCurrent, engine::Color fromColor,
                                      engine::Color toColor, float duration);

private:
    // Each twin keeps the elapsed time in its own field.
    virtual float& ElapsedSlot() = 0;

    static Self* CreateNumeric(engine::Component* target, UIAnimationType kind, bool fromCurrent, float from,
                               float to, float duration);
    void ResolveTarget();
    bool ValidateTarget();
    void ReadCurrentValue();
    void ApplyAtTime(float elapsed);
    float Evaluate(float elapsed) const;
    float Interpolate(float t) const { return fromValue_ + (toValue_ - fromValue_) * t; }
    engine::Color InterpolateColor(float t) const;
    void ApplyValue(float v);
    void ApplyColor(engine::Color c);
    void DestroyAnimation();
    engine::Routine DelayedStart(float delay);
    void BeginPlaying();

    float fromValue_ = 0;
    float toValue_ = 0;
    engine::Color fromColor_ = engine::Color::White();
    engine::Color toColor_ = engine::Color::White();
    bool playing_ = false;
    bool destroyOnFinish_ = false;
    bool destroyed_ = false;
    engine::Ref<engine::RectTransform> targetRect_;
    engine::Ref<engine::Graphic> targetGraphic_;
    engine::Ref<engine::CanvasGroup> targetGroup_;
    bool ownsTargetGroup_ = false;
    AnimationFinishedList onAnimationFinished_;
};

}  // namespace ui_detail
