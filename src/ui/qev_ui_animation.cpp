/*
 * Instantiates the shared tween core for Qev::UIAnimation and builds a label's text change from
 * two colour tweens, the second started by the end of the first.
 */
#include "ui/qev_ui_animation.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "ui/ui_animation_core_inl.h"

template class ui_detail::UIAnimationCore<Qev::UIAnimation>;

namespace Qev {

void UIAnimation::SwapText(engine::Text* text, std::string newText, float duration) {
    if (!text) {
        engine::Log::Error("[UIAnimation] SwapText needs a live Text; nothing was swapped.");
        return;
    }
    engine::Color c = text->GetColor();
    // Only r, g and b come from the label: one at alpha 0.4 jumps to 1 as the fade begins and ends
    // at 1.
    engine::Color opaque{c.r, c.g, c.b, 1}, clear{c.r, c.g, c.b, 0};
    float half = duration * 0.5f;
    UIAnimation* fadeOut = Color(text, opaque, clear, half);
    fadeOut->style = UIAnimationStyle::EaseOut;
    // The label may be destroyed before the first half ends, so the callback holds a Ref and
    // checks it.
    engine::Ref<engine::Text> label(text);
    fadeOut->OnAnimationFinished().Add([label, newText = std::move(newText), opaque, clear, half](engine::GameObject*) {
        engine::Text* live = label.Get();
        if (!live) return;
        live->SetText(newText);
        UIAnimation* fadeIn = Color(live, clear, opaque, half);
        fadeIn->style = UIAnimationStyle::EaseOut;
        fadeIn->Play();
    });
    fadeOut->Play();
}

}  // namespace Qev
