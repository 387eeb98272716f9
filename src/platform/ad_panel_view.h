#pragma once
// AdPanelView: the objects of the modal ad panel: a dimmed backdrop that
// takes every tap, and a card with the ad's title, where it comes from, a
// countdown in a ring on a dark "video" face, a line for a rewarded video,
// and the close button.

#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/ad_presenter.h"

inline constexpr const char* kAdPanelName = "AdPanelCanvas";
// Above every canvas of the game and above the banner strip.
inline constexpr int kAdPanelSortingOrder = 32000;

class AdPanelView {
public:
    // Builds the panel (hidden); `onClose` runs when the close button is
    // pressed.
    void Build(std::function<void()> onClose);
    bool Built() const { return root_ != nullptr; }

    // Fills the card for `presentation` and shows it.
    void Show(const AdPresentation& presentation);
    void Hide();
    // Takes the objects down for good.
    void Destroy();
    // The countdown at `remaining` of `total` seconds; at zero the ring is
    // full and a rewarded video's line says the reward is earned.
    void SetRemaining(float remaining, float total);

    static const char* TitleFor(AdFormat format);

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> title_, source_, countdown_, caption_, message_;
    engine::Ref<engine::Image> ring_;
    bool rewarded_ = false;
};
