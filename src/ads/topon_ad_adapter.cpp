/*
 * Connects the ad manager to the TopOn SDK, which loads interstitials and rewarded videos by
 * itself once their placements are registered. Calls from the manager go straight to the SDK;
 * results come back on the SDK's thread through handlers made by Bind. Interstitial and rewarded
 * results are queued as reports for the manager, while banner results only change the two banner
 * flags. In the editor, interstitials and rewarded videos count as ready and end at once without
 * the SDK.
 */
#include "ads/topon_ad_adapter.h"

#include <mutex>

#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "engine/core/main_thread_dispatcher.h"
#include "foundation/debug_log_util.h"
#include "platform/topon_sdk.h"

namespace {

constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

// The handlers run on the SDK's thread; the editor-only log and its
// platform test belong to the main thread.
void LogFromSdkThread(std::string line) {
    // The task owns its copy of the line, so it can run after the handler has returned and the
    // event is gone.
    engine::MainThreadDispatcher::Post([line = std::move(line)] { DebugLogUtil::Log(line); });
}

}  // namespace

// Handlers hold this, not the adapter: a handler that runs while the adapter
// goes waits for it, and one that runs after finds no adapter.
struct TopOnAdAdapter::Liveness {
    std::mutex mutex;
    TopOnAdAdapter* adapter = nullptr;
};

TopOnAdAdapter::TopOnAdAdapter() : alive_(std::make_shared<Liveness>()) { alive_->adapter = this; }

TopOnAdAdapter::~TopOnAdAdapter() {
    // Waits for a handler that is still running. The mutex is not recursive, so a handler must
    // never destroy the adapter on its own thread.
    std::lock_guard lock(alive_->mutex);
    alive_->adapter = nullptr;
}

std::function<void(const TopOnAdEvent&)> TopOnAdAdapter::Bind(EventHandler handler) const {
    // The shared pointer is captured by value, so the mutex outlives the adapter for as long as
    // the SDK keeps a handler. The lock is held for the whole call, so handlers of one adapter run
    // one at a time and should stay short.
    return [alive = alive_, handler](const TopOnAdEvent& event) {
        std::lock_guard lock(alive->mutex);
        if (alive->adapter) (alive->adapter->*handler)(event);
    };
}

TopOnSdk& TopOnAdAdapter::Sdk() {
    // Looked up on first use, so a call that comes before Init still reaches an SDK object.
    if (!sdk_) sdk_ = TopOnSdk::Current();
    return *sdk_;
}

// ---- Start and ids ----

void TopOnAdAdapter::Init() {
    sdk_ = TopOnSdk::Current();
    sdk_->SetDebugLog(false);
    sdk_->Start(AdsIDConfig::TOP_ON_APP_ID(), AdsIDConfig::TOP_ON_APP_KEY());
    // The ids must be read before the two setups below, which pass them to the SDK as auto-load
    // placements.
    ReloadAdIds();
    SetupInterstitialAutoLoad();
    SetupRewardVideoAutoLoad();
}

void TopOnAdAdapter::ReloadAdIds() {
    AdsIDConfig* ids = AdsIDConfig::GetInstance();
    // An id missing from the config becomes an empty string, which the banner methods take as
    // having no banner and do nothing.
    m_interPlacementId = ids->GetAdUnitId(AdsIDConfig::TOP_ON_INTERSTITIAL_PLACEMENT).value_or("");
    m_bannerPlacementId = ids->GetAdUnitId(AdsIDConfig::TOP_ON_BANNER_PLACEMENT).value_or("");
    m_rewardPlacementId = ids->GetAdUnitId(AdsIDConfig::TOP_ON_REWARD_VIDEO_PLACEMENT).value_or("");
    m_nativePlacementId = ids->GetAdUnitId(AdsIDConfig::TOP_ON_NATIVE_PLACEMENT).value_or("");
    m_openAdsPlacementId = ids->GetAdUnitId(AdsIDConfig::TOP_ON_OPENADS_PLACEMENT).value_or("");
}

void TopOnAdAdapter::SetupInterstitialAutoLoad() {
    // Handlers are matched by position and Bind gives them all the same type, so a swapped pair
    // would still compile and send the wrong report.
    Sdk().SetInterstitialHandlers({Bind(&TopOnAdAdapter::OnInterstitialLoaded),
                                   Bind(&TopOnAdAdapter::OnInterstitialLoadFailed),
                                   Bind(&TopOnAdAdapter::OnInterstitialClosed),
                                   Bind(&TopOnAdAdapter::OnInterstitialShowFailed)});
    // Registered after the handlers, so that even an early load result finds a receiver.
    Sdk().AddInterstitialAutoLoadPlacements({m_interPlacementId});
}

void TopOnAdAdapter::SetupRewardVideoAutoLoad() {
    Sdk().SetRewardedHandlers({Bind(&TopOnAdAdapter::OnRewardVideoLoaded),
                               Bind(&TopOnAdAdapter::OnRewardVideoLoadFailed),
                               Bind(&TopOnAdAdapter::OnRewardVideoPlayFailed),
                               Bind(&TopOnAdAdapter::OnRewardVideoEarnReward),
                               Bind(&TopOnAdAdapter::OnRewardVideoClosed)});
    Sdk().AddRewardedAutoLoadPlacements({m_rewardPlacementId});
}

// ---- Interstitials and rewarded videos: the SDK loads them itself ----

bool TopOnAdAdapter::RequestInterstitial() {
    DebugLogUtil::Log("TopOn RequestInterstitialAds Called.");
    // True means the request is accepted, not that an ad is there: loading is the SDK's work, and
    // a failure comes later through OnInterstitialLoadFailed.
    return true;
}

bool TopOnAdAdapter::RequestRewardVideo() {
    DebugLogUtil::Log("TopOn RequestRewardVideoAds Called.");
    return true;
}

bool TopOnAdAdapter::IsInterstitialReady() {
    if (DebugLogUtil::IsEditorPlatform()) return true;
    return Sdk().HasInterstitialReady(m_interPlacementId);
}

bool TopOnAdAdapter::IsRewardVideoReady() {
    if (DebugLogUtil::IsEditorPlatform()) return true;
    return Sdk().HasRewardedReady(m_rewardPlacementId);
}

bool TopOnAdAdapter::ShowInterstitial() {
    AdsManager* manager = AdsManager::GetInstance();
    if (DebugLogUtil::IsEditorPlatform()) {
        // The editor has no SDK to show anything: the ad is over at once.
        if (manager) manager->HandleInterstitialClosed();
        return true;
    }
    // The show limit is tested here, after the editor branch, so it does not hold back the
    // editor's instant close. A false answer means nothing was handed to the SDK and no close will
    // follow.
    if (!IsInterstitialReady() || (manager && manager->GetAdsShowLimit())) return false;
    Sdk().ShowInterstitial(m_interPlacementId);
    // Only says that the SDK was asked; a show that fails afterwards arrives as a close report.
    return true;
}

bool TopOnAdAdapter::ShowRewardVideo() {
    if (DebugLogUtil::IsEditorPlatform()) {
        if (AdsManager* manager = AdsManager::GetInstance()) {
            // Reward first, then close, as for a video watched to its end. Both are called
            // directly, not queued, because this already runs on the caller's thread.
            manager->OnRewardedUserEarnedReward();
            manager->OnRewardedClosed();
        }
        return true;
    }
    if (!IsRewardVideoReady()) return false;
    Sdk().ShowRewarded(m_rewardPlacementId);
    return true;
}

// ---- Handlers (the SDK's thread): reports wait for the manager's next frame ----

void TopOnAdAdapter::OnInterstitialLoaded(const TopOnAdEvent&) {
    LogFromSdkThread("TopOn load inter READY");
    AdsManager::QueueReport(AdsManager::Report::InterstitialLoaded);
}

void TopOnAdAdapter::OnInterstitialLoadFailed(const TopOnAdEvent& event) {
    LogFromSdkThread("TopOn load inter fail msg: " + event.errorMessage);
    // The report carries the placement key, as the manager's waterfalls do, not the ad unit id
    // that the SDK was given.
    AdsManager::QueueReport(AdsManager::Report::InterstitialLoadFailed, AdsIDConfig::TOP_ON_INTERSTITIAL_PLACEMENT);
}

void TopOnAdAdapter::OnInterstitialClosed(const TopOnAdEvent&) {
    AdsManager::QueueReport(AdsManager::Report::InterstitialClosed);
}

// A failed show counts as a close.
void TopOnAdAdapter::OnInterstitialShowFailed(const TopOnAdEvent&) {
    AdsManager::QueueReport(AdsManager::Report::InterstitialClosed);
}

void TopOnAdAdapter::OnRewardVideoLoaded(const TopOnAdEvent&) {
    AdsManager::QueueReport(AdsManager::Report::RewardLoaded);
}

void TopOnAdAdapter::OnRewardVideoLoadFailed(const TopOnAdEvent& event) {
    LogFromSdkThread("TopOn load error: " + event.errorMessage);
    AdsManager::QueueReport(AdsManager::Report::RewardLoadFailed, AdsIDConfig::TOP_ON_REWARD_VIDEO_PLACEMENT);
}

// A failed play counts as a close without reward.
void TopOnAdAdapter::OnRewardVideoPlayFailed(const TopOnAdEvent&) {
    AdsManager::QueueReport(AdsManager::Report::RewardClosed);
}

void TopOnAdAdapter::OnRewardVideoEarnReward(const TopOnAdEvent&) {
    LogFromSdkThread("topon::OnRewardVideoEarnReward");
    AdsManager::QueueReport(AdsManager::Report::RewardEarned);
}

void TopOnAdAdapter::OnRewardVideoClosed(const TopOnAdEvent&) {
    LogFromSdkThread("is::OnRewardVideoClosed");
    AdsManager::QueueReport(AdsManager::Report::RewardClosed);
}

// No report goes to the manager: the flag alone lets the next ShowBanner through.
void TopOnAdAdapter::OnBannerLoaded(const TopOnAdEvent&) { m_bannerLoaded = true; }

void TopOnAdAdapter::OnBannerLoadFailed(const TopOnAdEvent& event) {
    LogFromSdkThread("Top on load banner fail => " + event.errorMessage);
    m_bannerLoaded = false;
    m_bannerShowing = false;
}

// ---- Banner ----

void TopOnAdAdapter::RequestBanner() {
    if (m_bannerPlacementId.empty()) return;
    // Set before the load, so its result cannot arrive without a handler.
    Sdk().SetBannerHandlers({Bind(&TopOnAdAdapter::OnBannerLoaded), Bind(&TopOnAdAdapter::OnBannerLoadFailed)});
    // With the constants above, the size is sent as "320x50" and the adaptive width as "320".
    TopOnSdk::Extras extras{
        {std::string(TopOnSdk::kExtraBannerSize), std::to_string(kBannerWidth) + "x" + std::to_string(kBannerHeight)},
        {std::string(TopOnSdk::kExtraAdaptiveWidth), std::to_string(kBannerWidth)},
        {std::string(TopOnSdk::kExtraAdaptiveOrientation), std::string(TopOnSdk::kOrientationCurrent)},
    };
    Sdk().LoadBanner(m_bannerPlacementId, extras);
}

void TopOnAdAdapter::ShowBanner() {
    // Until OnBannerLoaded has run, a show is dropped and not remembered, so the caller has to ask
    // again.
    if (m_bannerPlacementId.empty() || !m_bannerLoaded) return;
    Sdk().ShowBanner(m_bannerPlacementId, TopOnSdk::BannerPosition::Bottom);
    m_bannerShowing = true;
}

void TopOnAdAdapter::ResumeBanner() {
    if (m_bannerPlacementId.empty()) return;
    Sdk().ShowBannerAgain(m_bannerPlacementId);
    m_bannerShowing = true;
}

void TopOnAdAdapter::HideBanner() {
    if (m_bannerPlacementId.empty()) return;
    Sdk().HideBanner(m_bannerPlacementId);
    // The loaded flag stays set, so ShowBanner can bring the banner back without another load.
    m_bannerShowing = false;
}

void TopOnAdAdapter::DestroyBanner() {
    if (m_bannerPlacementId.empty()) return;
    Sdk().RemoveBanner(m_bannerPlacementId);
    // Unlike a hide, this also clears the loaded flag: ShowBanner then does nothing until a new
    // RequestBanner has led to a load.
    m_bannerLoaded = false;
    m_bannerShowing = false;
}
