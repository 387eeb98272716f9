#pragma once
// AdsManager: the one component through which the game loads, shows and
// hides ads. Declared here with the interstitial and banner calls the ad
// facade makes; the advertising subsystem adds the networks, the rewarded
// videos and the listeners. Until then an interstitial is ready only after
// an adapter reported a load (LoadInterstitialAdsSuccess).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/ad_placement.h"

class AdsManager : public engine::Component {
    ENGINE_COMPONENT(AdsManager)

public:
    // The instance stored when the first manager was created (no lookup).
    static AdsManager* GetInstance() { return instance_.Get(); }

    void RequestInterstitialAds();
    bool IsInterstitialReady() const;
    // Shows a ready interstitial for the placement; false when none is
    // ready or ads were removed.
    bool ShowInterstitial(AdPlacement placement);

    void ShowBanner() { bannerShown_ = true; }
    void HideBanner() { bannerShown_ = false; }
    bool IsBannerShow() const { return bannerShown_; }

    // Reported by the network adapters.
    void LoadInterstitialAdsSuccess();

    bool IsInterstitialRequested() const { return interstitialRequested_; }

    AdPlacement m_interstitialPlacement = AdPlacement::ATD_NONE;
    bool m_removeAdsFlag = false;

protected:
    void Awake() override;
    bool WantsUpdates() const override { return false; }

private:
    static inline engine::Ref<AdsManager> instance_;
    bool interstitialReady_ = false;
    bool interstitialRequested_ = false;
    bool bannerShown_ = false;
};
