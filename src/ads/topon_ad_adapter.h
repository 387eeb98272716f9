#pragma once
// TopOnAdAdapter: the ad manager's door to the mediation network, the second
// network of the interstitial and rewarded waterfalls and the one network of
// the banner. The network loads interstitials and videos itself; the adapter
// asks whether one is ready and shows it. The network calls the handlers on
// its own thread: they only write the banner flags (atomics) and queue the
// manager's reports (AdsManager::QueueReport), which the manager runs in its
// next per-frame step.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "foundation/plain_singleton.h"

class TopOnSdk;
struct TopOnAdEvent;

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
    bool IsBannerShowing() const { return m_bannerShowing; }
    bool IsBannerReady() const { return m_bannerLoaded; }

    const std::string& InterPlacementId() const { return m_interPlacementId; }
    const std::string& BannerPlacementId() const { return m_bannerPlacementId; }
    const std::string& RewardPlacementId() const { return m_rewardPlacementId; }

private:
    using EventHandler = void (TopOnAdAdapter::*)(const TopOnAdEvent&);
    struct Liveness;

    void SetupInterstitialAutoLoad();
    void SetupRewardVideoAutoLoad();
    TopOnSdk& Sdk();
    // A handler for the SDK's thread that does nothing once this adapter is gone.
    std::function<void(const TopOnAdEvent&)> Bind(EventHandler handler) const;

    // The SDK's handlers: they run on its thread.
    void OnInterstitialLoaded(const TopOnAdEvent& event);
    void OnInterstitialLoadFailed(const TopOnAdEvent& event);
    void OnInterstitialClosed(const TopOnAdEvent& event);
    void OnInterstitialShowFailed(const TopOnAdEvent& event);
    void OnRewardVideoLoaded(const TopOnAdEvent& event);
    void OnRewardVideoLoadFailed(const TopOnAdEvent& event);
    void OnRewardVideoPlayFailed(const TopOnAdEvent& event);
    void OnRewardVideoEarnReward(const TopOnAdEvent& event);
    void OnRewardVideoClosed(const TopOnAdEvent& event);
    void OnBannerLoaded(const TopOnAdEvent& event);
    void OnBannerLoadFailed(const TopOnAdEvent& event);

    std::string m_interPlacementId;
    std::string m_bannerPlacementId;
    std::string m_rewardPlacementId;
    std::string m_nativePlacementId;
    std::string m_openAdsPlacementId;

    // The SDK this adapter attached its handlers to (the current one at Init).
    std::shared_ptr<TopOnSdk> sdk_;
    std::shared_ptr<Liveness> alive_;
};
