/*
 * Drives a back button that fades in when the home screen is left and out when it is reached.
 * Start wires the click to the screen manager's Back and subscribes to its screen switches, and
 * OnDestroy ends that subscription.
 */
#include "ui/screen_back_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "ui/screen_manager.h"
#include "ui/qev_ui_animation.h"

namespace Qev {

void ScreenBackButton::Start() {
    engine::GameObject* go = GetGameObject();
    engine::Ref<ScreenBackButton> self(this);
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener([self] {
            if (self && ScreenManager::Exists()) ScreenManager::Instance()->Back();
        });
    } else {
        engine::Log::Error("[ScreenBackButton] " + go->Name() + " has no Button; add one to the object.");
    }
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = go->AddComponent<engine::CanvasGroup>();
    // The button starts transparent and stays so until a switch away from the home screen fades it
    // in.
    group->alpha = 0;
    if (ScreenManager* screens = ScreenManager::Instance()) {
        switchListener = screens->OnSwitchingScreens.AddListener([self](std::string fromId, std::string toId) {
            if (self) self->OnSwitchingScreens(fromId, toId);
        });
    }
}

void ScreenBackButton::OnDestroy() {
    // A listener id of 0 means there is nothing to remove, and the manager may be gone before this
    // button is.
    if (switchListener != 0 && ScreenManager::Exists())
        ScreenManager::Instance()->OnSwitchingScreens.RemoveListener(switchListener);
    switchListener = 0;
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromId, const std::string& toId) {
    const std::string& home = ScreenManager::Instance()->HomeScreenId();
    // Arriving home is tested first, so a switch from home to home fades out. A switch between two
    // other screens matches neither branch and leaves the alpha as it is.
    if (toId == home) Fade(1, 0);
    else if (fromId == home) Fade(0, 1);
}

void ScreenBackButton::Fade(float from, float to) {
    UIAnimation* fade = UIAnimation::Alpha(GetGameObject(), from, to, fadeDuration);
    fade->style = UIAnimation::UIAnimationStyle::EaseOut;
    fade->startOnFirstFrame = true;
    fade->Play();
}

}  // namespace Qev
