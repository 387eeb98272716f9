#pragma once
// Qev::UIAnimation: the UI framework's tween component (popups, screens,
// list handlers and the attention routines of Qev::UIMonoBehaviour use it).
// It differs from its twin Lumora::UIAnimation only in SwapText and in
// showing the elapsed time of a run as a public field.

#include <string>

#include "foundation/qev_common_util.h"
#include "ui/ui_animation_core.h"

namespace engine {
class Text;
}

namespace Qev {

class UIAnimation : public ui_detail::UIAnimationCore<UIAnimation> {
    ENGINE_COMPONENT(UIAnimation)

    using Util = Qev::CommonUtil;

    // Seconds since the current run started.
    float elapsedTime = 0;

    // Fades the text out over half of `duration`, sets `newText`, and fades
    // it back in to full opacity over the other half.
    static void SwapText(engine::Text* text, std::string newText, float duration);

private:
    float& ElapsedSlot() override { return elapsedTime; }
};

}  // namespace Qev

extern template class ui_detail::UIAnimationCore<Qev::UIAnimation>;
