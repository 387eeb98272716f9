/*
 * Small helpers over scene objects, followed by the ways out of a lucky game. Movement runs on
 * tweens tagged with the object they move, and that tag is how a later move or stop finds them. A
 * won prize goes through the hub and then leaves the pool, while leaving settles the interstitial
 * before it closes the dialog.
 */
#include "rewards/lucky_game_steps.h"

#include <optional>

#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "ads/ad_show_facade.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "shell/hub_dialog.h"

namespace luckygame {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::GameObject>& go, bool interactable) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->interactable = interactable;
}

void SetButtonOn(const engine::Ref<engine::GameObject>& go, bool on) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->SetEnabled(on);
}

void MoveTo(const engine::Ref<engine::GameObject>& go, engine::Vec3 to, float seconds,
            std::function<void()> arrived) {
    // Without an object no tween starts, so `arrived` does not run either.
    if (!go) return;
    StopMoving(go);
    // The tween outlives this call, so its callbacks hold their own reference instead of `go` and
    // check it before each use.
    engine::Ref<engine::GameObject> moved = go;
    auto get = [moved] { return moved ? moved->GetTransform()->Position() : engine::Vec3{}; };
    auto set = [moved](engine::Vec3 p) {
        if (moved) moved->GetTransform()->SetPosition(p);
    };
    auto tween = engine::Tweens::To(get, set, to, seconds);
    // StopMoving kills by this same pointer; without the target, a second MoveTo would leave two
    // tweens pulling at one object.
    tween.SetTarget(go.Get());
    if (arrived) tween.OnComplete(std::move(arrived));
}

void StopMoving(const engine::Ref<engine::GameObject>& go) {
    if (go) engine::TweenManager::Instance().Kill(go.Get());
}

bool HandOver(std::vector<DataStruct::PropsData>& prizes, int index) {
    if (index < 0 || index >= static_cast<int>(prizes.size())) return false;
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->OpenShowPrizeDialog(prizes[index], std::nullopt);
    // Erasing comes after the hub call because `prizes[index]` refers into the vector. Later
    // prizes move down one place: taking index 1 of three makes the old index 2 the new 1, so
    // indexes kept from before no longer fit.
    prizes.erase(prizes.begin() + index);
    return true;
}

void Leave(HubDialog& dialog, bool watchedAds, const std::string& game) {
    if (!watchedAds) {
        const bool shown = AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
        LogInstance::Log(game + (shown ? "-close-showIntertitial-success" : "-close-showIntertitial-error"), 1);
    }
    dialog.CloseDialog();
    LogInstance::Log(game + "-close", 1);
}

void LeaveForNext(HubDialog& dialog, bool watchedAds, const std::string& game) {
    Leave(dialog, watchedAds, game);
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowHomeStoryDialog();
}

}  // namespace luckygame
