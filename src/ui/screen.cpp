/*
 * Plays a screen's show and hide transitions. Both go through RunTransition, which either switches
 * the canvas group at once or starts a swipe or fade tween that Configure sets up and plays. When
 * a hide tween finishes, its callback makes the screen invisible, so a show first stops tweens
 * still running on the object.
 */
#include "ui/screen.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace Qev {

void Screen::Show(bool back, bool immediate) {
    RunTransition(showTransition, back, immediate, true);
    // The hook runs once the transition has been started, so an animated show may still be moving
    // at this point.
    OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
    RunTransition(hideTransition, back, immediate, false);
    OnHiding();
}

void Screen::RunTransition(TransitionInfo& transition, bool back, bool immediate, bool show) {
    if (show) StopRunningTransitions();
    if (!transition.animate) {
        SetVisible(show);
    } else {
        // Visible during the move, also when hiding; the end of a hide
        // makes it invisible.
        SetVisible(true);
        float duration = immediate ? 0 : transition.animationDuration;
        switch (transition.animationType) {
            case ScreenTransitionType::Swipe: SwipeTransition(transition, duration, back, show); break;
            case ScreenTransitionType::Fade: FadeTransition(transition, duration, show); break;
            default: break;
        }
        // An immediate hide is complete when this call returns, without relying on the tween's
        // finish callback.
        if (immediate && !show) SetVisible(false);
    }
    transition.onTransition.Invoke();
}

void Screen::SwipeTransition(const TransitionInfo& transition, float duration, bool back, bool show) {
    engine::RectTransform* rect = RectT();
    if (!rect) return;
    float w = rect->GetRect().width;
    // With a width of 1080, a forward show runs from 1080 to 0 and a forward hide from 0 to -1080;
    // going back, they run from -1080 to 0 and from 0 to 1080.
    float from = show ? (back ? -w : w) : 0;
    float to = show ? 0 : (back ? w : -w);
    UIAnimation* move = UIAnimation::PositionX(rect, from, to, duration);
    Configure(move, transition, show);
}

void Screen::FadeTransition(const TransitionInfo& transition, float duration, bool show) {
    // The fade works on the screen's own group, which CG makes sure of.
    CG();
    UIAnimation* fade = UIAnimation::Alpha(GetGameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
    Configure(fade, transition, show);
}

void Screen::Configure(UIAnimation* animation, const TransitionInfo& transition, bool show) {
    animation->style = transition.animationStyle;
    animation->animationCurve = transition.animationCurve;
    animation->startOnFirstFrame = true;
    // Drops callbacks left from an earlier run; a hide's callback kept here would make a screen
    // vanish at the end of its show.
    animation->OnAnimationFinished().Clear();
    if (!show) {
        // The callback does nothing if the screen is destroyed before the tween ends.
        engine::Ref<Screen> self(this);
        animation->OnAnimationFinished().Add([self](engine::GameObject*) {
            if (self) self->SetVisible(false);
        });
    }
    animation->Play();
}

void Screen::StopRunningTransitions() {
    // A hide still under way (of the other kind than this show, or the same)
    // must neither hide the screen at its end nor keep moving it away.
    engine::GameObject* go = GetGameObject();
    if (UIAnimation* move = UIAnimation::GetAnimation(go, UIAnimation::UIAnimationType::PositionX);
        move && !move->IsDestroyed() && move->IsPlaying()) {
        move->Stop();
        move->OnAnimationFinished().Clear();
        // A show that fades or is not animated never sets x, so a swipe cut short is put back to 0
        // here; y keeps its value.
        if (engine::RectTransform* rect = RectT()) rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
    }
    // Alpha needs no reset here, because RunTransition calls SetVisible(true) right after a show
    // has stopped the old tweens.
    if (UIAnimation* fade = UIAnimation::GetAnimation(go, UIAnimation::UIAnimationType::Alpha);
        fade && !fade->IsDestroyed() && fade->IsPlaying()) {
        fade->Stop();
        fade->OnAnimationFinished().Clear();
    }
}

void Screen::SetVisible(bool visible) {
    engine::CanvasGroup* group = CG();
    group->alpha = visible ? 1.0f : 0.0f;
    group->interactable = visible;
    group->blocksRaycasts = visible;
}

}  // namespace Qev
