#pragma once
// TopOnAdAdapter: the ad manager's door to the mediation network, the second
// network of the interstitial and rewarded waterfalls and the one network of
// the banner. The network loads interstitials and videos itself; the adapter
// asks whether one is ready and shows it. The network calls the handlers on
// its own thread: they only write the banner flags (atomics) and queue the
// manager's reports (AdsManager::QueueReport), which the manager runs in its
// next per-frame step.

#include <atomic>
#include <string>

#include "foundation/plain_singleton.h"

class TopOnAdAdapter : public PlainSingleton<TopOnAdAdapter> {
public:
    TopOnAdAdapter();
    ~TopOnAdAdapter();

    void Init();
    void ReloadAdIds();

    bool RequestInterstitial();
    bool IsInterstitialReady();
    bool ShowInterstitial();

    bool RequestRewardVideo();
    bool IsRewardVideoReady();
    bool ShowRewardVideo();

    void RequestBanner();
    void ShowBanner();
    void ResumeBanner();
    void HideBanner();
    void DestroyBanner();

    // Read by the ad manager on the main thread.
    std::atomic<bool> m_bannerLoaded{false};
    std::atomic<bool> m_bannerShowing{false};

    const std::string& InterPlacementId() const { return m_interPlacementId; }
    const std::string& BannerPlacementId() const { return m_bannerPlacementId; }
    const std::string& RewardPlacementId() const { return m_rewardPlacementId; }

private:
    void SetupInterstitialAutoLoad();
    void SetupRewardVideoAutoLoad();

    std::string m_interPlacementId;
    std::string m_bannerPlacementId;
    std::string m_rewardPlacementId;
    std::string m_nativePlacementId;
    std::string m_openAdsPlacementId;
};
