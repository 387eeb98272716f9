#pragma once
// AdsManager: the one component through which the game loads, shows and
// hides ads. Each ad kind has a waterfall of placement keys, each naming one
// network; loads start at the head and move down when a network refuses or
// fails, shows take the first network with an ad ready. The adapters report
// loads, closes and rewards; the manager keeps them as flags and hands them
// to the listener bound to the ad in its per-frame step, so listeners always
// run in the frame loop.
//
// Reports from a network's own thread go through QueueReport: they wait
// under a lock for the next per-frame step, which runs them on the main
// thread (the next load included).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/ad_placement.h"
#include "foundation/game_constants.h"
#include "foundation/game_event_manager.h"
#include "foundation/t_single_behaviour.h"

class AdsConfigMessage;
class NativeAdsPanel;

class AdsManager : public TSingleBehaviour<AdsManager>, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(AdsManager)

public:
    using AdNetworkType = GameConstants::AdNetworkType;

    // ---- Interstitials ----
    void RequestInterstitialAds();
    void RequestInterstitialAdsIgnoreLimit();
    // `listener`, when given, is bound to this show alone; otherwise the
    // placement's registered listener at the time of the show.
    bool ShowInterstitial(AdPlacement placement, IInterstitialListener* listener = nullptr);
    bool IsInterstitialReady();

    // ---- Rewarded videos ----
    void RequestRewardVideo();
    bool IsRewardVideoReady();
    bool ShowRewardVideoAds(AdPlacement placement, IRewardVideoListener* listener = nullptr);

    // ---- Banner ----
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void ResumeBanner();
    void DestroyBanner();
    bool IsBannerShow();
    bool IsBannerReady();

    // ---- App-open ad (first network only) ----
    bool RequestOpenScreenAd();
    bool IsOpenScreenAdReady();
    bool ShowOpenScreenAds();

    // ---- Switches ----
    void SetRemoveAdsFlag(bool flag);
    bool GetRemoveAdsFlag() const { return m_removeAdsFlag; }
    void SetAdsShowLimit(bool flag) { m_adsShowLimit = flag; }
    bool GetAdsShowLimit() const { return m_adsShowLimit; }

    void ReloadAdsID();
    // Native ads are off in this build: these do nothing or answer false.
    void UpdateAdsConfig(const AdsConfigMessage&) {}
    void RequestNativeAd() {}
    void RequestNativeIgnoreLimit() {}
    void DestroyNativeAds() {}
    void CloseNativeComplete() {}
    void LoadNativeAdsComplete(int, int) {}
    void SetInitNativeState(int, int) {}
    bool IsNativeReady() const { return false; }
    bool ShowNativeAds(NativeAdsPanel*) { return false; }

    // ---- Reports of the adapters (main thread) ----
    void LoadInterstitialAdsSuccess() {}
    void LoadInterstitialAdsFalse(std::string_view key);
    void HandleInterstitialClosed();
    void LoadRewardVideoAdsSuccess() { m_isRewardLoading = false; }
    void LoadRewardVideoAdsFalse(std::string_view key);
    void OnRewardedUserEarnedReward();
    void OnRewardedClosed();
    void BannerLoadFalse(std::string_view) {}

    // The same reports from any thread: queued, run in the next per-frame step.
    enum class Report {
        InterstitialLoaded,
        InterstitialLoadFailed,
        InterstitialClosed,
        RewardLoaded,
        RewardLoadFailed,
        RewardEarned,
        RewardClosed,
    };
    static void QueueReport(Report report, std::string_view key = {});
    static size_t QueuedReportCount();

    static AdNetworkType GetNetworkOfKey(std::string_view key);

    void OnEvent(GameConstants::GameEventType kind, const GameEventManager::EventArgs& args) override;

    // Set in the scene.
    std::string m_admobTestDeviceID;
    engine::Ref<engine::GameObject> m_fadeScreen;

    // Read by tests and by the diagnostics.
    AdPlacement m_interstitialPlacement = AdPlacement::ATD_NONE;
    bool m_isInterstitialClosed = false;
    bool m_hasRewardResult = false;
    AdPlacement m_rewardPlacement = AdPlacement::ATD_NONE;
    AdPlacement m_rewardEarnedPlacement = AdPlacement::ATD_NONE;
    AdPlacement m_rewardClosedPlacement = AdPlacement::ATD_NONE;
    bool m_isFadeScreenShow = false;
    // Waterfalls other than this build's, for tests of the walk.
    void SetWaterfalls(std::vector<std::string> interstitialKeys, std::vector<std::string> rewardKeys) {
        m_interstitialKeys = std::move(interstitialKeys);
        m_rewardKeys = std::move(rewardKeys);
    }
    void SetBannerKey(std::string key) { m_bannerKey = std::move(key); }
    const std::vector<std::string>& InterstitialKeys() const { return m_interstitialKeys; }
    const std::vector<std::string>& RewardKeys() const { return m_rewardKeys; }
    // How often a feature asked for an interstitial or a banner to be loaded,
    // limits or not.
    int InterstitialAsks() const { return interstitialAsks_; }
    int BannerAsks() const { return bannerAsks_; }
    int InterstitialIndex() const { return m_interstitialIndex; }
    int RewardIndex() const { return m_rewardIndex; }
    bool IsRewardLoading() const { return m_isRewardLoading; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void RequestInterstitialFrom(bool ignoreLimit);
    bool RequestInterstitialOn(std::string_view key, std::string_view ironSourceLine,
                               std::string_view admobLine);
    bool HasReadyAdmobInterstitial();
    bool HasReadyAdmobReward();
    bool IsInterstitialReadyOn(std::string_view key);
    bool ShowInterstitialOn(std::string_view key);
    bool RequestRewardVideoOn(std::string_view key);
    bool IsRewardVideoReadyOn(std::string_view key);
    bool ShowRewardVideoOn(std::string_view key);
    template <class Op>
    bool OnBannerNetwork(Op op);
    void SetFadeScreen(bool shown);
    void RunQueuedReports();
    void HandleInterstitialStep();
    void HandleRewardStep();

    bool m_removeAdsFlag = false;
    bool m_adsShowLimit = true;
    std::string m_bannerKey = "TOP_ON_BANNER_PLACEMENT";
    std::vector<std::string> m_interstitialKeys{"ADMOB_INTERSTITIAL_PLACEMENT", "TOP_ON_INTERSTITIAL_PLACEMENT"};
    std::vector<std::string> m_rewardKeys{"ADMOB_REWARD_VIDEO_PLACEMENT", "TOP_ON_REWARD_VIDEO_PLACEMENT"};
    std::vector<std::string> m_nativeKeys{"ADMOB_NATIVE_1ST_PLACEMENT", "ADMOB_NATIVE_2ND_PLACEMENT"};
    int m_interstitialIndex = 0;
    int m_rewardIndex = 0;
    bool m_isRewardLoading = false;

    int interstitialAsks_ = 0;
    int bannerAsks_ = 0;
    // Who hears the end of the ad on screen: bound when it is shown.
    engine::Ref<IInterstitialListener> interstitialListener_;
    engine::Ref<IRewardVideoListener> rewardListener_;
    bool rewardPaid_ = false;
};

// Re-shows the banner every few seconds while it should be up and has gone.
class AdsControlUpdate : public engine::Component {
    ENGINE_COMPONENT(AdsControlUpdate)

public:
    float m_checkInterval = 5.0f;
    float m_elapsed = 0.0f;

protected:
    void Start() override { m_elapsed = 0.0f; }
    void Update() override;
};
