/*
 * Carries a tween from its creation to its last frame. A creator reuses or adds the component of a
 * kind and sets its end value; Play then finds and checks the target, reads the start value if
 * asked, and begins at once or after the delay. While it runs, Update adds up the time, Evaluate
 * eases it into a share, and ApplyAtTime writes the blended value. A finished run either loops
 * through Play or calls the finish handlers, with the component removed first if so marked. Values
 * can be written only after Play, which fills the target references.
 */
#pragma once
// The shared body of the tween component twins. Only the twins' own source
// files include this, each instantiating UIAnimationCore for itself.

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine_waits.h"
#include "engine/core/time.h"
#include "engine/ui/ui_object.h"
#include "ui/ui_animation_core.h"

namespace ui_detail {

// A value outside the enum gives a real string and not null, because callers append the result to
// log messages.
template <class Self>
const char* UIAnimationCore<Self>::KindName(UIAnimationType kind) {
    switch (kind) {
        case UIAnimationType::PositionX: return "PositionX";
        case UIAnimationType::PositionY: return "PositionY";
        case UIAnimationType::ScaleX: return "ScaleX";
        case UIAnimationType::ScaleY: return "ScaleY";
        case UIAnimationType::RotationZ: return "RotationZ";
        case UIAnimationType::Width: return "Width";
        case UIAnimationType::Height: return "Height";
        case UIAnimationType::Color: return "Color";
        case UIAnimationType::Alpha: return "Alpha";
    }
    return "Unknown";
}

// ---- Lookups ----

template <class Self>
Self* UIAnimationCore<Self>::GetOrAddAnimation(engine::GameObject* object, UIAnimationType kind) {
    if (!object) return nullptr;
    std::vector<Self*> found;
    object->GetComponents<Self>(found);
    // A component marked destroyed_ can still be listed on the object; handing it out would lose
    // the new animation when the removal takes effect.
    for (Self* a : found)
        if (!a->destroyed_ && a->type == kind) return a;
    Self* added = object->AddComponent<Self>();
    added->type = kind;
    return added;
}

template <class Self>
void UIAnimationCore<Self>::PlayAllById(engine::GameObject* object, const std::string& id) {
    // Plays may add or remove components, so the matches are taken first.
    std::vector<engine::Ref<Self>> matches;
    for (Self* a : GetAnimationsById(object, id)) matches.emplace_back(a);
    // Each reference is asked again just before its Play, so a match that has gone in the meantime
    // is skipped.
    for (auto& a : matches)
        if (Self* live = a.Get()) live->Play();
}

template <class Self>
void UIAnimationCore<Self>::StopAllById(engine::GameObject* object, const std::string& id) {
    // Clears only the running flag: values stay where they are, no finish handler runs and the
    // component remains, ready for the next creator of its kind.
    for (Self* a : GetAnimationsById(object, id)) a->playing_ = false;
}

template <class Self>
std::vector<Self*> UIAnimationCore<Self>::GetAnimationsById(engine::GameObject* object, const std::string& id) {
    std::vector<Self*> all, matches;
    // A null object gives an empty list, so PlayAllById and StopAllById need no check for it.
    if (!object) return matches;
    object->GetComponents<Self>(all);
    for (Self* a : all)
        if (a->id == id) matches.push_back(a);
    return matches;
}

template <class Self>
Self* UIAnimationCore<Self>::GetAnimation(engine::GameObject* object, UIAnimationType kind) {
    if (!object) return nullptr;
    std::vector<Self*> all;
    object->GetComponents<Self>(all);
    // Does not look at destroyed_, unlike GetOrAddAnimation; a caller that needs a lasting
    // component has to ask IsDestroyed.
    for (Self* a : all)
        if (a->type == kind) return a;
    return nullptr;
}

template <class Self>
void UIAnimationCore<Self>::DestroyAllAnimations(engine::GameObject* object) {
    if (!object) return;
    std::vector<Self*> all;
    object->GetComponents<Self>(all);
    // Finish handlers are not called for animations removed this way.
    for (Self* a : all) a->DestroyAnimation();
}

// ---- Creators ----

template <class Self>
Self* UIAnimationCore<Self>::CreateAnimation(engine::GameObject* object, UIAnimationType kind, float duration,
                                             bool fromCurrent) {
    // Two creators of one kind on the same object share a component, the second overwriting the
    // values of the first. Only the fields set here and by the calling creator change, so easing,
    // loop, delay and finish handlers carry over on reuse.
    Self* a = GetOrAddAnimation(object, kind);
    if (!a) return nullptr;
    a->duration = duration;
    a->useCurrentFrom = fromCurrent;
    a->destroyOnFinish_ = true;
    return a;
}

template <class Self>
Self* UIAnimationCore<Self>::CreateColorAnimation(engine::GameObject* object, bool fromCurrent,
                                                  engine::Color fromColor, engine::Color toColor, float duration) {
    Self* a = CreateAnimation(object, UIAnimationType::Color, duration, fromCurrent);
    if (!a) return nullptr;
    // With fromCurrent set the given start colour is ignored, since Play reads it from the
    // graphic.
    if (!fromCurrent) a->fromColor_ = fromColor;
    a->toColor_ = toColor;
    return a;
}

template <class Self>
Self* UIAnimationCore<Self>::CreateNumeric(engine::Component* target, UIAnimationType kind, bool fromCurrent,
                                           float from, float to, float duration) {
    // The null targets of all creators end up here, so that each failure is logged with its kind
    // and returns null.
    if (!target || !target->GetGameObject()) {
        engine::Log::Error(std::string("[UIAnimation] Cannot create ") + KindName(kind) +
                           " animation: the target is missing. Pass a live component of the object to animate.");
        return nullptr;
    }
    Self* a = CreateAnimation(target->GetGameObject(), kind, duration, fromCurrent);
    if (!fromCurrent) a->fromValue_ = from;
    a->toValue_ = to;
    return a;
}

// Each use defines both overloads of one creator. The name serves as method and as enumerator, so
// it must exist in both under the same spelling. The 0 passed by the shorter overload is never
// used as a start value, because its true flag makes CreateNumeric skip it.
#define UIANIM_NUMERIC_CREATOR(Name)                                                                        \
    template <class Self>                                                                                   \
    Self* UIAnimationCore<Self>::Name(engine::RectTransform* target, float to, float duration) {            \
        return CreateNumeric(target, UIAnimationType::Name, true, 0, to, duration);                         \
    }                                                                                                       \
    template <class Self>                                                                                   \
    Self* UIAnimationCore<Self>::Name(engine::RectTransform* target, float from, float to, float duration) { \
        return CreateNumeric(target, UIAnimationType::Name, false, from, to, duration);                     \
    }
UIANIM_NUMERIC_CREATOR(PositionX)
UIANIM_NUMERIC_CREATOR(PositionY)
UIANIM_NUMERIC_CREATOR(ScaleX)
UIANIM_NUMERIC_CREATOR(ScaleY)
UIANIM_NUMERIC_CREATOR(RotationZ)
UIANIM_NUMERIC_CREATOR(Width)
UIANIM_NUMERIC_CREATOR(Height)
#undef UIANIM_NUMERIC_CREATOR

template <class Self>
Self* UIAnimationCore<Self>::Alpha(engine::GameObject* object, float to, float duration) {
    // CreateNumeric takes a component, so the object is passed by its transform; a null object
    // becomes a null target and reaches the error there.
    return CreateNumeric(object ? object->GetTransform() : nullptr, UIAnimationType::Alpha, true, 0, to, duration);
}

template <class Self>
Self* UIAnimationCore<Self>::Alpha(engine::GameObject* object, float from, float to, float duration) {
    return CreateNumeric(object ? object->GetTransform() : nullptr, UIAnimationType::Alpha, false, from, to,
                         duration);
}

template <class Self>
Self* UIAnimationCore<Self>::Color(engine::Graphic* graphic, engine::Color to, float duration) {
    // Taken only for the logged error and the null result; the zeros are never stored.
    if (!graphic) return CreateNumeric(nullptr, UIAnimationType::Color, true, 0, 0, duration);
    return CreateColorAnimation(graphic->GetGameObject(), true, {}, to, duration);
}

template <class Self>
Self* UIAnimationCore<Self>::Color(engine::Graphic* graphic, engine::Color from, engine::Color to, float duration) {
    if (!graphic) return CreateNumeric(nullptr, UIAnimationType::Color, false, 0, 0, duration);
    return CreateColorAnimation(graphic->GetGameObject(), false, from, to, duration);
}

// ---- A run ----

template <class Self>
void UIAnimationCore<Self>::Start() {
    if (playOnStart) Play();
}

template <class Self>
void UIAnimationCore<Self>::Play() {
    // The order matters: ReadCurrentValue uses the target references without testing them, so they
    // must be resolved and checked first.
    ResolveTarget();
    if (!ValidateTarget()) return;
    if (std::isnan(duration)) {
        // A NaN length would never end; play it as an instant run.
        engine::Log::Warning(std::string("[UIAnimation] ") + KindName(type) + " animation on GameObject " +
                             GetGameObject()->Name() + " has a duration that is not a number; playing it as 0.");
        duration = 0;
    }
    // The start value is read before the delay, so a change made to the property during the wait
    // is not picked up.
    if (useCurrentFrom) ReadCurrentValue();
    // Also ahead of the delay, so the object already shows the start value while it waits. With a
    // duration of 0 this writes the end value, as Evaluate gives a share of 1 there.
    if (startOnFirstFrame) ApplyAtTime(0);
    if (startDelay > 0) {
        StartRoutine(DelayedStart(startDelay));
        return;
    }
    BeginPlaying();
}

template <class Self>
engine::Routine UIAnimationCore<Self>::DelayedStart(float delay) {
    // The wait is not counted as elapsed time: a delay of 0.5 and a duration of 2 end about 2.5
    // seconds after Play.
    co_await engine::WaitForSeconds(delay);
    BeginPlaying();
}

template <class Self>
void UIAnimationCore<Self>::BeginPlaying() {
    playing_ = true;
    ElapsedSlot() = 0;
}

template <class Self>
void UIAnimationCore<Self>::Update() {
    if (!playing_) return;
    float& elapsed = ElapsedSlot();
    elapsed += engine::Time::DeltaTime();
    // Applied before the end test so that the last write is made at a share of exactly 1. With a
    // duration of 0.5, an elapsed 0.48 and a frame of 0.05 give 0.53, which Evaluate cuts back to
    // 0.5.
    ApplyAtTime(elapsed);
    if (elapsed < duration) return;
    // Cleared before Play and the handlers: a loop waiting out its delay stays idle, and a handler
    // that calls Play on a kept component is not overruled afterwards.
    playing_ = false;
    switch (loopType) {
        case UIAnimationLoop::Repeat:
            // Goes through the whole of Play, so startDelay applies again before each round. The
            // time past the end is dropped, not carried over.
            Play();
            break;
        case UIAnimationLoop::Reverse:
            // Play would otherwise replace the swapped start with a value read from the target. A
            // run from 0 to 100 is followed by one from 100 to 0, and so on.
            useCurrentFrom = false;
            Self::Util::Swap(fromValue_, toValue_);
            Self::Util::Swap(fromColor_, toColor_);
            Play();
            break;
        default:
            // Removal first: a handler that animates the same kind again
            // gets a fresh component.
            if (destroyOnFinish_) DestroyAnimation();
            // The handler list and the object are still read after the removal request, so this
            // order depends on Destroy deferring the actual deletion.
            if (!onAnimationFinished_.Empty()) onAnimationFinished_.Invoke(GetGameObject());
            break;
    }
}

template <class Self>
void UIAnimationCore<Self>::DestroyAnimation() {
    // A second call does nothing, so removal is requested once. The flag takes effect immediately,
    // which is what lets GetOrAddAnimation pass over this component.
    if (destroyed_) return;
    destroyed_ = true;
    engine::GameObject::Destroy(this);
    // A group that was on the object before the animation stays; only one added by ResolveTarget
    // is removed.
    if (ownsTargetGroup_)
        if (engine::CanvasGroup* group = targetGroup_.Get()) engine::GameObject::Destroy(group);
}

// ---- Targets and values ----

template <class Self>
void UIAnimationCore<Self>::ResolveTarget() {
    // Runs on each Play, so a target component added since the last run is found. Scale and
    // rotation work on the object's transform and need no lookup.
    engine::GameObject* go = GetGameObject();
    switch (type) {
        case UIAnimationType::PositionX:
        case UIAnimationType::PositionY:
        case UIAnimationType::Width:
        case UIAnimationType::Height:
            targetRect_ = engine::RectOf(go);
            break;
        case UIAnimationType::Color:
            targetGraphic_ = go->GetComponent<engine::Graphic>();
            break;
        case UIAnimationType::Alpha:
            // On a repeated Play this finds the group added earlier, and ownsTargetGroup_ keeps
            // its value.
            targetGroup_ = go->GetComponent<engine::CanvasGroup>();
            if (!targetGroup_) {
                // Ours alone: it lets the pointer through and leaves with us.
                engine::CanvasGroup* group = go->AddComponent<engine::CanvasGroup>();
                group->blocksRaycasts = false;
                targetGroup_ = group;
                ownsTargetGroup_ = true;
            }
            break;
        default:
            break;
    }
}

template <class Self>
bool UIAnimationCore<Self>::ValidateTarget() {
    const char* missing = nullptr;
    switch (type) {
        case UIAnimationType::PositionX:
        case UIAnimationType::PositionY:
        case UIAnimationType::Width:
        case UIAnimationType::Height:
            if (!targetRect_) missing = "RectTransform";
            break;
        case UIAnimationType::Color:
            if (!targetGraphic_) missing = "Graphic";
            break;
        case UIAnimationType::Alpha:
            if (!targetGroup_) missing = "CanvasGroup";
            break;
        default:
            break;
    }
    // Scale and rotation leave missing null and pass. For the other kinds a missing component is
    // logged and Play returns before it changes any value.
    if (!missing) return true;
    engine::Log::Error(std::string("[UIAnimation] Cannot play ") + KindName(type) + " animation on GameObject " +
                       GetGameObject()->Name() + ": There is no " + missing + " component.");
    return false;
}

template <class Self>
void UIAnimationCore<Self>::ReadCurrentValue() {
    // Call only after ValidateTarget has succeeded for the current type.
    engine::Transform* t = GetTransform();
    switch (type) {
        case UIAnimationType::PositionX: fromValue_ = targetRect_->AnchoredPosition().x; break;
        case UIAnimationType::PositionY: fromValue_ = targetRect_->AnchoredPosition().y; break;
        case UIAnimationType::ScaleX: fromValue_ = t->LocalScale().x; break;
        case UIAnimationType::ScaleY: fromValue_ = t->LocalScale().y; break;
        case UIAnimationType::RotationZ: fromValue_ = t->LocalEulerAngles().z; break;
        case UIAnimationType::Width: fromValue_ = targetRect_->SizeDelta().x; break;
        case UIAnimationType::Height: fromValue_ = targetRect_->SizeDelta().y; break;
        case UIAnimationType::Color: fromColor_ = targetGraphic_->GetColor(); break;
        case UIAnimationType::Alpha: fromValue_ = targetGroup_->alpha; break;
        default: break;
    }
}

template <class Self>
float UIAnimationCore<Self>::Evaluate(float elapsed) const {
    // Zero (and negative) lengths jump straight to the end.
    float t = duration > 0 ? std::min(duration, elapsed) / duration : 1.f;
    // With a duration of 2, an elapsed 0.5 gives t = 0.25 and an elapsed 2.3 gives 1. The result
    // is the eased share of the way; the cubic curves come from the twin's own Util.
    switch (style) {
        case UIAnimationStyle::EaseIn: return Self::Util::EaseInCubic(t);
        case UIAnimationStyle::EaseOut: return Self::Util::EaseOutCubic(t);
        case UIAnimationStyle::Custom:
            // Without keys there is nothing to follow; play it straight.
            return animationCurve.Length() > 0 ? animationCurve.Evaluate(t) : t;
        default: return t;
    }
}

template <class Self>
engine::Color UIAnimationCore<Self>::InterpolateColor(float t) const {
    // Colours are held between their two ends, numbers are not: a custom curve value of 1.2 takes
    // a run from 0 to 100 up to 120, but a colour stops at toColor_.
    float c = engine::Clamp01(t);
    return fromColor_ + (toColor_ - fromColor_) * c;
}

template <class Self>
void UIAnimationCore<Self>::ApplyAtTime(float elapsed) {
    float t = Evaluate(elapsed);
    if (type == UIAnimationType::Color) ApplyColor(InterpolateColor(t));
    else ApplyValue(Interpolate(t));
}

template <class Self>
void UIAnimationCore<Self>::ApplyColor(engine::Color c) {
    // If the graphic goes away during a run the write is skipped, while the time runs on and the
    // run still ends normally.
    if (engine::Graphic* g = targetGraphic_.Get()) g->SetColor(c);
}

template <class Self>
void UIAnimationCore<Self>::ApplyValue(float v) {
    // Each case replaces one part of the property and reads the rest afresh, so PositionX and
    // PositionY, or ScaleX and ScaleY, can run on one object together without undoing each other's
    // writes.
    engine::Transform* t = GetTransform();
    engine::RectTransform* rect = targetRect_.Get();
    switch (type) {
        case UIAnimationType::PositionX:
            if (rect) rect->SetAnchoredPosition({v, rect->AnchoredPosition().y});
            break;
        case UIAnimationType::PositionY:
            if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, v});
            break;
        case UIAnimationType::ScaleX: {
            engine::Vec3 s = t->LocalScale();
            t->SetLocalScale({v, s.y, s.z});
            break;
        }
        case UIAnimationType::ScaleY: {
            engine::Vec3 s = t->LocalScale();
            t->SetLocalScale({s.x, v, s.z});
            break;
        }
        // The angle is blended as a plain number and does not seek the shorter way: from 350 to 10
        // it turns back through 340 degrees.
        case UIAnimationType::RotationZ: {
            engine::Vec3 e = t->LocalEulerAngles();
            t->SetLocalEulerAngles({e.x, e.y, v});
            break;
        }
        case UIAnimationType::Width:
            if (rect) rect->SetSizeDelta({v, rect->SizeDelta().y});
            break;
        case UIAnimationType::Height:
            if (rect) rect->SetSizeDelta({rect->SizeDelta().x, v});
            break;
        case UIAnimationType::Alpha:
            if (engine::CanvasGroup* g = targetGroup_.Get()) g->alpha = v;
            break;
        default:
            break;
    }
}

}  // namespace ui_detail
