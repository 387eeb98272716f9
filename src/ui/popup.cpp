/*
 * Runs a popup through showing and hiding, with isShowing as the state that both directions check
 * first. Show activates the object, starts or skips the animation and then calls OnShowing. Hide
 * answers the closed callback, starts the fade-out and calls OnHiding, which takes the popup off
 * the manager's stack. Deactivation hangs on the fade's finished event, so a show during the
 * fade-out has to clear that event.
 */
#include "ui/popup.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/settings_popup.h"
#include "ui/popup_manager.h"
#include "ui/qev_ui_animation.h"

namespace Qev {

bool Popup::BeginShow(PopupClosed onClosed) {
    closedCallback = std::move(onClosed);
    if (isShowing) return false;
    isShowing = true;
    GetGameObject()->SetActive(true);
    return true;
}

void Popup::Show(const PopupData& inData, PopupClosed onClosed, bool immediate) {
    if (!BeginShow(std::move(onClosed))) return;
    if (immediate) CancelPendingHide();
    else PlayShowAnimation();
    OnShowing(inData);
}

void Popup::Show(const PopupData& inData, PopupClosed onClosed) {
    if (!BeginShow(std::move(onClosed))) return;
    // Filled before the animation starts, so the settings are in place when the popup appears.
    if (auto* settings = GetComponent<SettingsPopup>()) settings->InitData();
    PlayShowAnimation();
    OnShowing(inData);
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
    if (!isShowing) return;
    // Cleared before the callback runs, so a Hide from inside the callback returns at once and a
    // Show from there is taken as a new one.
    isShowing = false;
    engine::Ref<Popup> self(this);
    if (closedCallback) {
        // The callback may show this popup again or replace its callback.
        PopupClosed callback = closedCallback;
        // Calls the local copy, since replacing closedCallback during the call would destroy the
        // function being run.
        callback(cancelled, outData);
        // The callback may have destroyed this popup or shown it again; in both cases the fade and
        // the stack removal below must not happen.
        if (!self || isShowing) return;
    }
    PlayHideAnimation();
    OnHiding();
}

void Popup::HideWithAction(const std::string& action) { Hide(false, MakePopupData({action})); }

void Popup::OnHiding() {
    if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(this);
}

void Popup::PlayShowAnimation() {
    engine::GameObject* go = GetGameObject();
    switch (animType) {
        case PopupAnimType::Fade: {
            UIAnimation* fade = UIAnimation::Alpha(go, 0, 1, animDuration);
            fade->startOnFirstFrame = true;
            // Takes over a running fade-out, whose deactivation must not happen.
            fade->OnAnimationFinished().Clear();
            fade->Play();
            break;
        }
        case PopupAnimType::Zoom: {
            UIAnimation* fade = UIAnimation::Alpha(go, 0, 1, animDuration);
            fade->style = UIAnimation::UIAnimationStyle::EaseOut;
            fade->startOnFirstFrame = true;
            fade->OnAnimationFinished().Clear();
            fade->Play();
            // Without a container the fade above still plays, so the popup appears without its
            // zoom.
            if (!animContainer) {
                engine::Log::Warning("[Popup] " + go->Name() +
                                     " zooms but has no animContainer; set the child to scale in the scene.");
                break;
            }
            for (auto* scale : {UIAnimation::ScaleX(animContainer.Get(), 0, 1, animDuration),
                                UIAnimation::ScaleY(animContainer.Get(), 0, 1, animDuration)}) {
                scale->style = UIAnimation::UIAnimationStyle::Custom;
                scale->animationCurve = animCurve;
                scale->startOnFirstFrame = true;
                scale->Play();
            }
            break;
        }
        default: break;
    }
}

// Zoom popups fade out too; their scale is not animated back.
void Popup::PlayHideAnimation() {
    UIAnimation* fade = UIAnimation::Alpha(GetGameObject(), 1, 0, animDuration);
    fade->style = UIAnimation::UIAnimationStyle::EaseOut;
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished().Add(&Popup::DeactivateOnHidden);
    fade->Play();
}

// Only a fade still playing is touched. Without the Clear, the deactivation would stay registered
// on the animation after the stop.
void Popup::CancelPendingHide() {
    // An immediate show during the fade-out keeps the popup up: the fade
    // stops where it is and no longer deactivates it.
    UIAnimation* fade = UIAnimation::GetAnimation(GetGameObject(), UIAnimation::UIAnimationType::Alpha);
    if (fade && !fade->IsDestroyed() && fade->IsPlaying()) {
        fade->Stop();
        fade->OnAnimationFinished().Clear();
    }
}

// Static, so the finished event holds no pointer to the popup and works on the object it is given.
void Popup::DeactivateOnHidden(engine::GameObject* animated) {
    if (animated) animated->SetActive(false);
}

}  // namespace Qev
