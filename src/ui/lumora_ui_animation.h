#pragma once
// Lumora::UIAnimation: the puzzle's tween component (letter wheel, boards,
// previews, counters). The same as Qev::UIAnimation without SwapText, and
// with the elapsed time of a run kept private.

#include "foundation/common_util.h"
#include "ui/ui_animation_core.h"

namespace Lumora {

class UIAnimation : public ui_detail::UIAnimationCore<UIAnimation> {
    ENGINE_COMPONENT(UIAnimation)

    using Util = ::CommonUtil;

private:
    float& ElapsedSlot() override { return elapsedTime_; }

    float elapsedTime_ = 0;
};

}  // namespace Lumora

extern template class ui_detail::UIAnimationCore<Lumora::UIAnimation>;
