/*
 * Shows the count in its text and shakes the object sideways with a coroutine that plays one short
 * tween per step.
 */
#include "puzzle/extra_words.h"

#include <string>

#include "engine/core/routine_waits.h"
#include "engine/ui/ui_object.h"
#include "ui/lumora_ui_animation.h"

namespace {
constexpr float kDistance = 10;
constexpr float kStep = 0.05f;
constexpr int kSteps = 5;
}  // namespace

void ExtraWords::SetNumExtraWordsFound(int32_t count) {
    if (extraWordsText) extraWordsText->SetText(std::to_string(count));
}

void ExtraWords::Shake() { StartRoutine(ShakeRoutine()); }

engine::Routine ExtraWords::ShakeRoutine() {
    engine::RectTransform* rt = engine::RectOf(GetGameObject());
    if (!rt) co_return;
    float start = rt->AnchoredPosition().x;
    float sign = 1;
    for (int s = 0; s < kSteps; ++s) {
        // From a start of 100 the targets are 110, 90, 110, 90 and 100; the last one is the start
        // itself, so no offset remains.
        float target = s < kSteps - 1 ? start + sign * kDistance : start;
        if (auto* tween = Lumora::UIAnimation::PositionX(rt, target, kStep)) tween->Play();
        sign = -sign;
        co_await engine::WaitForSeconds(kStep);
    }
}
