/*
 * Holds at most one app-open ad and takes it through load, show and close. A load's answer stores
 * the ad with its expiry time, and a show is allowed only while that time has not come and the ad
 * itself agrees. Close and failed show both free the ad and send the same closed event, so a
 * waiting window continues either way. A show with nothing usable starts a load instead, for a
 * later attempt.
 */
#include "ads/admob_app_open_slot.h"

#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "foundation/debug_log_util.h"
#include "foundation/game_constants.h"
#include "foundation/game_event_manager.h"
#include "platform/admob_app_open_ad.h"
#include "platform/admob_sdk.h"

namespace {

void ClearAdsReturnGame() {
    if (UserDataContainer* user = UserDataContainer::GetInstance()) user->m_adsSetting.m_adsRetureGame = false;
}

}  // namespace

AdmobAppOpenSlot::~AdmobAppOpenSlot() { DestroyAd(); }

bool AdmobAppOpenSlot::RequestAppOpenAd() {
    if (DebugLogUtil::IsEditorPlatform()) return false;
    // Never while on screen: a new load would release the ad being shown,
    // and its close (the event the windows wait for) would never come.
    if (m_isShowing) return false;
    // The held ad goes before the new load answers, so none is available in between.
    DestroyAd();
    // The answer may come after the slot is gone; the expired token then stops it before this is
    // used.
    std::weak_ptr<bool> alive = alive_;
    AdmobSdk::Current()->LoadAppOpen(m_adUnitId.value_or(""), AdmobAdRequest{},
                                     [this, alive](std::shared_ptr<AdmobAppOpenAd> ad, const AdmobAdError* error) {
                                         if (!alive.expired()) OnAppOpenAdLoaded(std::move(ad), error);
                                     });
    m_isLoading = true;
    return true;
}

void AdmobAppOpenSlot::OnAppOpenAdLoaded(std::shared_ptr<AdmobAppOpenAd> ad, const AdmobAdError* error) {
    if (error) {
        DebugLogUtil::Log("admob open ads request error => " + error->message);
        if (ad) ad->Destroy();
        return;
    }
    if (!ad) return;
    // A load that answers while another ad is held replaces it.
    DestroyAd();
    m_appOpenAd = std::move(ad);
    // The span counts from the ad's arrival, not from the request: one arriving at 1,000 ms is
    // available until just before 14,401,000 ms.
    m_expireTime = engine::Clock::UtcNowMs() + m_expireSpan;
    m_isLoading = false;
    RegisterAdEvents(*m_appOpenAd);
}

void AdmobAppOpenSlot::RegisterAdEvents(AdmobAppOpenAd& ad) {
    ad.OnAdFullScreenContentOpened = [] {};
    ad.OnAdFullScreenContentClosed = [this] { OnAppOpenAdClosed(); };
    ad.OnAdFullScreenContentFailed = [this](const AdmobAdError& error) { OnAppOpenAdShowFailed(error); };
}

void AdmobAppOpenSlot::OnAppOpenAdClosed() {
    // Must be cleared before a new ad is asked for, since RequestAppOpenAd refuses while it is
    // set. The ad is also gone before listeners hear of the close.
    m_isShowing = false;
    DestroyAd();
    ClearAdsReturnGame();
    GameEventManager::Send(GameConstants::GameEventType::ERT_OPEN_SCREEN_ADS_CLOSED);
    if (AdsManager* manager = AdsManager::GetInstance()) manager->RequestOpenScreenAd();
}

// Asks for no new ad, unlike a close; the next ShowAppOpenAd finds none and starts the load.
void AdmobAppOpenSlot::OnAppOpenAdShowFailed(const AdmobAdError&) {
    m_isShowing = false;
    ClearAdsReturnGame();
    DestroyAd();
    // A window waiting for the close goes on all the same.
    GameEventManager::Send(GameConstants::GameEventType::ERT_OPEN_SCREEN_ADS_CLOSED);
}

bool AdmobAppOpenSlot::IsAppOpenAdAvailable() const {
    if (m_isShowing || !m_appOpenAd) return false;
    return engine::Clock::UtcNowMs() < m_expireTime && m_appOpenAd->CanShow();
}

bool AdmobAppOpenSlot::ShowAppOpenAd() {
    if (DebugLogUtil::IsEditorPlatform()) return false;
    if (!IsAppOpenAdAvailable()) {
        RequestAppOpenAd();
        return false;
    }
    // Set before Show, so that a failure reported during the call can still clear it.
    m_isShowing = true;
    m_appOpenAd->Show();
    return true;
}

void AdmobAppOpenSlot::DestroyAd() {
    if (!m_appOpenAd) return;
    // The member is emptied first, so a call that re-enters during Destroy finds nothing to
    // destroy twice.
    std::shared_ptr<AdmobAppOpenAd> ad = std::move(m_appOpenAd);
    ad->Destroy();
}
