/*
 * Swells the object's scale along a cosine, starting from the scale captured on enable, and
 * restores that scale on disable.
 */
#include "ui/animation_controller.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace veltra {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

void AnimationController::OnEnable() {
    if (pulseGrowth == 0) return;
    restScale_ = GetTransform()->LocalScale();
    phase_ = 0;
}

void AnimationController::Update() {
    if (pulseGrowth == 0 || speed == 0 || pulsePeriod <= 0) return;
    phase_ = std::fmod(phase_ + engine::Time::DeltaTime() * speed / pulsePeriod, 1.0f);
    // Starts and ends at rest, widest half way.
    const float swell = 1 + pulseGrowth * 0.5f * (1 - std::cos(phase_ * kTwoPi));
    // Multiplies the captured scale, not the current one, so frames do not compound. With growth
    // 0.1, phase 0.25 gives 1.05 and phase 0.5 gives 1.1.
    GetTransform()->SetLocalScale(restScale_ * swell);
}

void AnimationController::OnDisable() {
    if (pulseGrowth != 0) GetTransform()->SetLocalScale(restScale_);
}

}  // namespace veltra
