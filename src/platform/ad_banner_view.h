#pragma once
// AdBannerView: the banner strip along the bottom of the screen, over the
// game and under the ad panel. Only its own rectangle takes taps.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

inline constexpr const char* kAdBannerName = "AdBannerCanvas";
inline constexpr int kAdBannerSortingOrder = 31000;
// Reference units of the 1920 high canvas: 50 of every 960.
inline constexpr float kAdBannerHeight = 100;

class AdBannerView {
public:
    // Shows the strip for `network`, building it on first use.
    void Show(const std::string& network);
    void Hide();
    // Takes the objects down for good.
    void Destroy();
    bool Visible() const { return root_ && root_->ActiveSelf(); }

    static std::string TextFor(const std::string& network);

private:
    void Build();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::Text> text_;
};
