#pragma once
// AdsManager: the ad manager's registered instance. Declared here with the
// flags and requests the user data needs and the interstitial and banner
// calls of the ad facade; the advertising subsystem builds out the networks
// behind them. Until then an interstitial is ready only after an adapter
// reported a load (LoadInterstitialAdsSuccess).

#include "foundation/ad_placement.h"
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
    void HideBanner() { bannerShown_ = false; }
    int BannerRequests() const { return bannerRequests_; }
    int AdsIdReloads() const { return adsIdReloads_; }

    // Interstitials: a load is asked for, an adapter reports it, a show
    // uses it up. Nothing shows while ads are removed.
    void RequestInterstitialAds();
    // Asks for an interstitial whatever the show limit; remove-ads still blocks it.
    void RequestInterstitialAdsIgnoreLimit() {
        if (!removeAds_ && !interstitialReady_) interstitialRequested_ = true;
    }
    bool IsInterstitialReady() const { return interstitialReady_ && !removeAds_; }
    bool ShowInterstitial(AdPlacement placement);
    void LoadInterstitialAdsSuccess();
    bool IsInterstitialRequested() const { return interstitialRequested_; }

    AdPlacement m_interstitialPlacement = AdPlacement::ATD_NONE;

    // App-open ads: asking while none is ready asks for one. The networks
    // come later; until then an adapter reports a load with
    // LoadOpenScreenAdsSuccess and a show uses it up.
    bool IsOpenScreenAdReady() {
        if (!openScreenReady_) openScreenRequested_ = true;
        return openScreenReady_ && !removeAds_;
    }
    bool ShowOpenScreenAds() {
        if (!IsOpenScreenAdReady()) return false;
        openScreenReady_ = false;
        return openScreenShows_;
    }
    void LoadOpenScreenAdsSuccess(bool showSucceeds = true) {
        openScreenReady_ = true;
        openScreenShows_ = showSucceeds;
    }
    bool IsOpenScreenAdRequested() const { return openScreenRequested_; }

protected:
    // Asks the server for the ad ids once per run (not in the editor).
    void Start() override;

private:
    bool removeAds_ = false;
    bool bannerShown_ = false;
    int bannerRequests_ = 0;
    int adsIdReloads_ = 0;
    bool interstitialReady_ = false;
    bool interstitialRequested_ = false;
    bool openScreenReady_ = false;
    bool openScreenShows_ = true;
    bool openScreenRequested_ = false;
};
