#pragma once
// Qev::Screen: one full-size screen of the main scene, shown and hidden by
// the screen manager with its show and hide transitions: at once, a fade of
// its group alpha, or a horizontal swipe (forward: the old screen leaves to
// the left while the new one enters from the right; back: the reverse). A
// hidden screen stays active with alpha 0, neither interactable nor hit by
// the pointer. It fits itself to the safe area when it first starts.

#include <cstdint>
#include <string>

#include "engine/tween/animation_curve.h"
#include "engine/ui/ui_event.h"
#include "ui/adjust_rect_transform_for_safe_area.h"
#include "ui/qev_ui_animation.h"

namespace Qev {

enum class ScreenTransitionType : int32_t { Fade = 0, Swipe = 1 };

class Screen : public AdjustRectTransformForSafeArea {
    ENGINE_COMPONENT(Screen)

    using OnTransitionEvent = engine::UIEvent<>;

    struct TransitionInfo {
        bool animate = false;  // false: shown or hidden at once
        ScreenTransitionType animationType = ScreenTransitionType::Fade;
        float animationDuration = 0;  // seconds
        UIAnimation::UIAnimationStyle animationStyle = UIAnimation::UIAnimationStyle::Linear;
        engine::AnimationCurve animationCurve;  // for the Custom style
        OnTransitionEvent onTransition;         // raised at every run
    };

    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    const std::string& Id() const { return id; }

    virtual void Initialize() {}
    // Called by the screen manager only.
    virtual void Hide(bool back, bool immediate);
    virtual void Show(bool back, bool immediate);

protected:
    virtual void OnHiding() {}
    virtual void OnShowing() {}

private:
    void RunTransition(TransitionInfo& transition, bool back, bool immediate, bool show);
    void SwipeTransition(const TransitionInfo& transition, float duration, bool back, bool show);
    void FadeTransition(const TransitionInfo& transition, float duration, bool show);
    void Configure(UIAnimation* animation, const TransitionInfo& transition, bool show);
    void StopRunningTransitions();
    void SetVisible(bool visible);
};

}  // namespace Qev
