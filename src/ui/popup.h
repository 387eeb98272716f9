#pragma once
// Qev::Popup: the base of every popup: a panel laid over the current screen,
// shown and hidden with a short animation (a fade, or a fade with a zoom of
// its container) and answered through a closed callback. The callback runs
// when the popup starts to hide, before its fade, while it still stands on
// the popup manager's stack; the popup leaves the stack as the fade starts
// and its object is deactivated when the fade ends.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/animation_curve.h"
#include "engine/ui/rect_transform.h"
#include "ui/qev_ui_mono_behaviour.h"

namespace Qev {

enum class PopupAnimType : int32_t { Fade = 0, Zoom = 1 };

// The in-data and out-data of a popup: a list of objects, or none.
using PopupObjects = std::vector<std::any>;
using PopupData = std::shared_ptr<PopupObjects>;
inline PopupData MakePopupData(PopupObjects items) { return std::make_shared<PopupObjects>(std::move(items)); }

// (cancelled, outData). The back key passes cancelled true and no data.
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;

class Popup : public UIMonoBehaviour {
    ENGINE_COMPONENT(Popup)

    bool canAndroidBackClosePopup = false;
    float animDuration = 0;  // seconds, of every show and hide animation
    PopupAnimType animType = PopupAnimType::Fade;
    engine::AnimationCurve animCurve;               // the zoom's easing
    engine::Ref<engine::RectTransform> animContainer;  // the child the zoom scales

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    bool IsShowing() const { return isShowing; }

    // Called once by the popup manager when it is created.
    virtual void Initialize() {}

    // Shows the popup (no animation when immediate). On a popup that is
    // already showing it only replaces the closed callback.
    void Show(const PopupData& inData, PopupClosed onClosed, bool immediate);
    // As above, not immediate; also fills a settings popup from the stored
    // settings first.
    void Show(const PopupData& inData, PopupClosed onClosed);
    void Show() { Show(nullptr, nullptr); }

    // Answers the closed callback, then fades out. Nothing when not showing.
    void Hide(bool cancelled, const PopupData& outData);
    void Hide(bool cancelled) { Hide(cancelled, nullptr); }
    // Hide, not cancelled, with the action as the only out-data item.
    void HideWithAction(const std::string& action);

protected:
    virtual void OnShowing(const PopupData& /*inData*/) {}
    // Tells the popup manager that the popup is leaving; overrides call it.
    virtual void OnHiding();

private:
    // Replaces the callback; false when the popup was already showing.
    bool BeginShow(PopupClosed onClosed);
    void PlayShowAnimation();
    void PlayHideAnimation();
    void CancelPendingHide();
    static void DeactivateOnHidden(engine::GameObject* animated);

    bool isShowing = false;
    PopupClosed closedCallback;
};

}  // namespace Qev
