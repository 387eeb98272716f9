/*
 * Keeps at most one loaded rewarded ad and turns the network's callbacks into calls on the ad
 * manager. A request starts a load, whose answer either stores the ad and hooks its events or
 * reports the failure. A close or a failed show destroys the ad and reports a close. In the editor
 * no ad exists: requests and shows report their success from inside the call.
 */
#include "ads/admob_rewarded_slot.h"

#include "ads/ads_manager.h"
#include "foundation/debug_log_util.h"
#include "platform/admob_rewarded_ad.h"
#include "platform/admob_sdk.h"

AdmobRewardedSlot::~AdmobRewardedSlot() { DestroyAd(); }

void AdmobRewardedSlot::Init(const std::string& key, const std::string& unitId) {
    m_placementKey = key;
    m_adUnitId = unitId;
}

bool AdmobRewardedSlot::RequestRewardVideo() {
    if (DebugLogUtil::IsEditorPlatform()) {
        DebugLogUtil::Log("Admob request reward video call success");
        if (AdsManager* manager = AdsManager::GetInstance()) manager->LoadRewardVideoAdsSuccess();
        return false;
    }
    // False means that no load was started here, not that one failed: a running load or an ad in
    // hand gives it too.
    if (m_isLoading || IsRewardVideoReady() || m_adUnitId.empty()) return false;
    // An ad still held at this point can no longer be shown, so it goes before its successor is
    // asked for.
    DestroyAd();
    std::weak_ptr<bool> alive = alive_;
    AdmobSdk::Current()->LoadRewarded(m_adUnitId, AdmobAdRequest{},
                                      [this, alive](std::shared_ptr<AdmobRewardedAd> ad, const AdmobAdError* error) {
                                          if (!alive.expired()) OnRewardedAdLoaded(std::move(ad), error);
                                      });
    m_isLoading = true;
    return true;
}

void AdmobRewardedSlot::OnRewardedAdLoaded(std::shared_ptr<AdmobRewardedAd> ad, const AdmobAdError* error) {
    m_isLoading = false;
    if (error || !ad) {
        // An error outweighs an ad that came with it: that ad is destroyed, not stored.
        if (ad) ad->Destroy();
        if (AdsManager* manager = AdsManager::GetInstance()) manager->LoadRewardVideoAdsFalse(m_placementKey);
        return;
    }
    m_rewardedAd = std::move(ad);
    RegisterAdEvents(*m_rewardedAd);
    if (AdsManager* manager = AdsManager::GetInstance()) manager->LoadRewardVideoAdsSuccess();
}

void AdmobRewardedSlot::RegisterAdEvents(AdmobRewardedAd& ad) {
    ad.OnAdFullScreenContentClosed = [this] { CloseRewardVideo(); };
    ad.OnAdFullScreenContentFailed = [this](const AdmobAdError& error) { OnRewardedShowFailed(error); };
}

void AdmobRewardedSlot::CloseRewardVideo() {
    // The ad goes before the report: OnRewardedClosed requests the next video at once, and a slot
    // that still counted as ready would refuse that load.
    DestroyAd();
    DebugLogUtil::Log("Admob::CloseRewardVideo");
    if (AdsManager* manager = AdsManager::GetInstance()) manager->OnRewardedClosed();
}

void AdmobRewardedSlot::OnRewardedShowFailed(const AdmobAdError&) {
    // ShowRewardVideo has already answered true and the manager has put up its fade, so a failed
    // show must report a close as well, without a reward.
    DestroyAd();
    if (AdsManager* manager = AdsManager::GetInstance()) manager->OnRewardedClosed();
}

bool AdmobRewardedSlot::IsRewardVideoReady() const {
    if (DebugLogUtil::IsEditorPlatform()) return true;
    return m_rewardedAd && m_rewardedAd->CanShow();
}

bool AdmobRewardedSlot::ShowRewardVideo() {
    if (DebugLogUtil::IsEditorPlatform()) {
        DebugLogUtil::Log("Admob show reward video call success");
        if (AdsManager* manager = AdsManager::GetInstance()) {
            manager->OnRewardedUserEarnedReward();
            manager->OnRewardedClosed();
        }
        return true;
    }
    if (!IsRewardVideoReady()) return false;
    std::weak_ptr<bool> alive = alive_;
    // The number ties a reward to its show: if show 1's reward arrives after show 2 began, it
    // carries 1 while shows_ is 2, and it is dropped.
    const int show = ++shows_;
    rewardReported_ = false;
    m_rewardedAd->Show([this, alive, show](const AdmobReward&) {
        if (!alive.expired()) OnUserEarnedReward(show);
    });
    return true;
}

void AdmobRewardedSlot::OnUserEarnedReward(int show) {
    // A second reward of one show, or one of an earlier show, would pay again.
    if (show != shows_ || rewardReported_) return;
    rewardReported_ = true;
    if (AdsManager* manager = AdsManager::GetInstance()) manager->OnRewardedUserEarnedReward();
}

void AdmobRewardedSlot::DestroyAd() {
    if (!m_rewardedAd) return;
    // The member is emptied before Destroy runs, so a callback that comes back into DestroyAd
    // finds nothing, while the local keeps the object alive through the call.
    std::shared_ptr<AdmobRewardedAd> ad = std::move(m_rewardedAd);
    ad->Destroy();
}
