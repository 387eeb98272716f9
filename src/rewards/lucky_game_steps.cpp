#include "rewards/lucky_game_steps.h"

#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"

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
    if (!go) return;
    StopMoving(go);
    engine::Ref<engine::GameObject> moved = go;
    auto get = [moved] { return moved ? moved->GetTransform()->Position() : engine::Vec3{}; };
    auto set = [moved](engine::Vec3 p) {
        if (moved) moved->GetTransform()->SetPosition(p);
    };
    auto tween = engine::Tweens::To(get, set, to, seconds);
    tween.SetTarget(go.Get());
    if (arrived) tween.OnComplete(std::move(arrived));
}

void StopMoving(const engine::Ref<engine::GameObject>& go) {
    if (go) engine::TweenManager::Instance().Kill(go.Get());
}

}  // namespace luckygame
