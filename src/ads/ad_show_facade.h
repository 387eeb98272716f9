#pragma once
// AdShowFacade: the front the features call to show ads. It puts the game's
// rules in front of the ad manager: no interstitial while the first-run
// guide runs or before two completed levels, a tip when no rewarded video is
// ready, the banner only after the first completed level, and the level
// thresholds of the free-glowworm and gift-box offers.
//
// "Level" below is the number of the last completed level.

#include "ads/ad_listener_registry.h"
#include "foundation/ad_placement.h"
#include "foundation/plain_singleton.h"

class NativeAdsPanel;

class AdShowFacade : public PlainSingleton<AdShowFacade> {
public:
    bool ShowInterstitial(AdPlacement placement);
    // The interstitial of the screen manager's home button: false for level 0
    // or below; otherwise the manager's answer, with a load asked for when
    // none showed.
    bool ShowHomeButtonInterstitial(int level, AdPlacement placement);
    // The back button shows no ad in this build.
    bool ShowBackInterstitial(int /*level*/, AdPlacement /*placement*/) { return false; }

    // `asker`, when given, is the one paid for this video; otherwise the
    // placement's registered listener at the time of the show.
    bool ShowRewardVideo(AdPlacement placement, IRewardVideoListener* asker = nullptr);
    bool ShowFreeGlowwormVideo(int level, int levelNumber, AdPlacement placement,
                               IRewardVideoListener* asker = nullptr);
    bool CanOfferFreeGlowworm(int level, int levelNumber);
    bool CanShowGiftBox(int level);

    void ShowBanner(int level);
    bool IsBannerReady(int level);
    void HideBanner();
    void ResumeBanner();

    // Native ads are off in this build.
    bool IsNativeReady(int /*level*/) { return false; }
    bool ShowNativeAd(int /*level*/, NativeAdsPanel* /*panel*/) { return false; }
    void CloseNativeAd(int /*level*/, int /*state*/) {}
};
