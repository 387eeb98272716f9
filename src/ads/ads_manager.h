#pragma once
// AdsManager: the ad manager's registered instance. Declared here with the
// flags and requests the user data needs; the advertising subsystem builds
// out the networks behind them.

#include "foundation/t_single_behaviour.h"

class AdsConfigMessage;

class AdsManager : public TSingleBehaviour<AdsManager> {
    ENGINE_COMPONENT(AdsManager)

public:
    // Read when the user data is saved; restored at load.
    bool RemoveAdsFlag() const { return removeAds_; }
    // True also hides the banner.
    void SetRemoveAdsFlag(bool flag) {
        removeAds_ = flag;
        if (flag) bannerShown_ = false;
    }

    // While set, interstitials are not requested.
    bool m_showLimitFlag = false;

    // Refused while the remove-ads flag is set.
    bool RequestBanner() {
        if (removeAds_) return false;
        ++bannerRequests_;
        return true;
    }
    void RequestNativeAd() {}
    void ReloadAdsID() { ++adsIdReloads_; }
    void UpdateAdsConfig(const AdsConfigMessage&) {}

    bool BannerShown() const { return bannerShown_; }
    void ShowBanner() { bannerShown_ = !removeAds_; }
    int BannerRequests() const { return bannerRequests_; }
    int AdsIdReloads() const { return adsIdReloads_; }

private:
    bool removeAds_ = false;
    bool bannerShown_ = false;
    int bannerRequests_ = 0;
    int adsIdReloads_ = 0;
};
