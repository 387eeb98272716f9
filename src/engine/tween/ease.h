#pragma once
// Easing functions: map a linear progress t in [0, 1] to an eased progress.
// The In/Out/InOut families follow the usual textbook formulas.

#include <string_view>

#include "engine/core/result.h"

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// t is clamped to [0, 1]; every ease gives exactly 0 at 0 and 1 at 1, which
// lets a tween land exactly on its end value. Back and Elastic overshoot.
float EaseValue(Ease ease, float t);

std::string_view EaseName(Ease ease);
// Eases named in data files ("OutQuad"); unknown names fail with a reason.
Result<Ease> ParseEase(std::string_view name);

}  // namespace engine
