#pragma once
// AdmobRewardedAd: a loaded rewarded video of the first network's stand-in;
// the reward callback runs when the video has been watched.

#include <functional>

#include "platform/admob_full_screen_ad.h"

class AdmobRewardedAd : public AdmobFullScreenAd {
public:
    using AdmobFullScreenAd::AdmobFullScreenAd;
    void Show(std::function<void(const AdmobReward&)> onReward) {
        // A show without a handler still runs the video, just pays nobody.
        Present(onReward ? std::move(onReward) : [](const AdmobReward&) {});
    }
};
