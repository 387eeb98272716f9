#pragma once
// The two networks that are wired but idle in this build: every load and
// show answers false, so a waterfall key naming them fails over at once, and
// their banner flags are never set.

#include <string>
#include <string_view>

#include "foundation/plain_singleton.h"

class NativeAdsPanel;

// What both idle networks answer to the ad manager's calls.
class IdleAdNetwork {
public:
    bool RequestInterstitial() { return false; }
    bool IsInterstitialReady() { return false; }
    bool ShowInterstitial() { return false; }
    bool RequestRewardVideo() { return false; }
    bool IsRewardVideoReady() { return false; }
    bool ShowRewardVideo() { return false; }
    void RequestBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ResumeBanner() {}
    void DestroyBanner() {}
    bool IsBannerShowing() const { return m_bannerShowing; }
    bool IsBannerReady() const { return m_bannerLoaded; }

    // Never set: no banner loads or shows.
    bool m_bannerShowing = false;
    bool m_bannerLoaded = false;
};

class MaxAdAdapter : public PlainSingleton<MaxAdAdapter>, public IdleAdNetwork {
public:
    void Init(std::string_view sdkKey, std::string_view bannerId, std::string_view interstitialId,
              std::string_view rewardId, std::string_view unused, std::string_view nativeId);
    void ReloadAdIds(std::string_view bannerId, std::string_view interstitialId, std::string_view rewardId,
                     std::string_view unused, std::string_view nativeId);
    void Destroy() {}


    // Forwarded to MaxNativeAdHelper.
    bool ShowNativeAd(NativeAdsPanel* panel);
    void CloseNativeAd(int state);
};

class IronSourceAdAdapter : public PlainSingleton<IronSourceAdAdapter>, public IdleAdNetwork {
public:
    void Init() {}
    void SetPaused(bool) {}


    bool m_bannerShowing = false;
    bool m_bannerLoaded = false;
};

// Called first when the ad manager starts; does nothing in this build.
class AdsStartHook {
public:
    AdsStartHook() = delete;
    static void Notify(int) {}
};
