/*
 * Loads interstitials for one placement by trying the unit ids of a tier in order until one brings
 * an ad, and reports success, failure and close to the ad manager. The tier follows the adapter's
 * show count. An ad being shown is held in m_adOnScreen as well as m_interstitialAd, so the next
 * load can begin during the show without destroying it. In the editor, request and show report
 * success to the manager at once without an ad.
 */
#include "ads/admob_interstitial_loader.h"

#include "ads/admob_ad_adapter.h"
#include "ads/ads_id_config.h"
#include "ads/ads_manager.h"
#include "engine/app/application.h"
#include "foundation/debug_log_util.h"
#include "platform/admob_interstitial_ad.h"
#include "platform/admob_sdk.h"
#include "services/analysis_event_manager.h"

namespace {

// Few shows get the first tier, frequent viewers the second and third. The
// loader's first pick and its later re-picks draw the lines one show apart.
std::string_view TierKey(int showCount, bool atInit) {
    // At count 3 a first pick still gives the first tier, but a re-pick gives the second; at count
    // 10 they give the second and the third.
    int secondFrom = atInit ? 4 : 3;
    int thirdFrom = atInit ? 11 : 10;
    if (showCount >= thirdFrom) return AdsIDConfig::ADMOB_INTERSTITIAL_3RD_PLACEMENT_MAIN;
    if (showCount >= secondFrom) return AdsIDConfig::ADMOB_INTERSTITIAL_2ND_PLACEMENT_MAIN;
    return AdsIDConfig::ADMOB_INTERSTITIAL_1ST_PLACEMENT_MAIN;
}

std::shared_ptr<const std::vector<std::string>> TierIds(bool atInit) {
    return AdsIDConfig::GetInstance()->GetInterstitialTierIds(
        TierKey(AdmobAdAdapter::GetInstance()->GetInterShowCount(), atInit));
}

bool IsWindowsEditor() { return engine::Application::PlatformName() == DebugLogUtil::kWindowsEditor; }

}  // namespace

// Both members may hold the same ad. The first call then only lets go of its reference and the
// second destroys the ad, so it is destroyed once.
AdmobInterstitialLoader::~AdmobInterstitialLoader() {
    ReleaseAd();
    ReleaseAdOnScreen();
}

void AdmobInterstitialLoader::Init(const std::string& key) {
    m_placementKey = key;
    m_adUnitIds = TierIds(true);
    m_nextIdIndex = 0;
}

void AdmobInterstitialLoader::ReloadAdIds() {
    DebugLogUtil::Log("UpdateAdsID()::showCount = " +
                      std::to_string(AdmobAdAdapter::GetInstance()->GetInterShowCount()));
    // Only the list and the position change: a loaded ad stays usable, and the next load begins at
    // the front of the new list.
    m_adUnitIds = TierIds(false);
    m_nextIdIndex = 0;
}

// Walks the list one id per call. With two ids, successive calls give the first, the second, an
// empty id, then the first again; the empty turn marks the end of a round.
void AdmobInterstitialLoader::TakeNextAdUnitId() {
    // An empty tier must not load the id left from an earlier list again.
    if (!m_adUnitIds || m_adUnitIds->empty()) {
        m_adUnitId = "";
        m_nextIdIndex = 0;
    } else if (m_nextIdIndex < m_adUnitIds->size()) {
        m_adUnitId = (*m_adUnitIds)[m_nextIdIndex];
        ++m_nextIdIndex;
    } else {
        m_adUnitId = "";
        m_nextIdIndex = 0;
    }
}

bool AdmobInterstitialLoader::RequestInterstitial() {
    if (DebugLogUtil::IsEditorPlatform()) {
        DebugLogUtil::Log("Admob request intersititial ads success.");
        if (AdsManager* manager = AdsManager::GetInstance()) manager->LoadInterstitialAdsSuccess();
        // False although the manager has just been told of success, because no load was started.
        return false;
    }
    if (m_isLoading || IsInterstitialReady()) return false;
    TakeNextAdUnitId();
    // The list is used up or empty. The position is back at 0, so a later request starts a new
    // round.
    if (!m_adUnitId || m_adUnitId->empty()) return false;
    DebugLogUtil::Log("Admob::RequestInterstitialAds called, id = " + *m_adUnitId);
    // The network may answer after this loader is destroyed; the token lets the callback notice.
    std::weak_ptr<bool> alive = alive_;
    AdmobSdk::Current()->LoadInterstitial(*m_adUnitId, AdmobAdRequest{},
                                          [this, alive](std::shared_ptr<AdmobInterstitialAd> ad,
                                                        const AdmobAdError* error) {
                                              if (!alive.expired()) OnInterstitialLoaded(std::move(ad), error);
                                          });
    // An earlier ad that can no longer show goes back to the network.
    ReleaseAd();
    m_isLoading = true;
    m_isLoaded = false;
    return true;
}

void AdmobInterstitialLoader::OnInterstitialLoaded(std::shared_ptr<AdmobInterstitialAd> ad,
                                                   const AdmobAdError* error) {
    if (error || !ad) {
        // Cleared before the retry below, because RequestInterstitial refuses while a load is
        // marked as running.
        m_isLoading = false;
        m_isLoaded = false;
        // An ad that came with an error is of no use: hand it back.
        if (ad) ad->Destroy();
        RetryNextAdUnit();
        DebugLogUtil::Log(error ? "admob inter load fail: " + error->message
                                : std::string("admob inter load fail, reason ad is null"));
        return;
    }
    DebugLogUtil::Log("admob inter load SUCCESS!");
    m_interstitialAd = std::move(ad);
    m_isLoading = false;
    m_isLoaded = true;
    if (AdsManager* manager = AdsManager::GetInstance()) manager->LoadInterstitialAdsSuccess();
    RegisterAdEvents(*m_interstitialAd);
}

// Moves on to the next id after a failure. With three ids the position is 1 after the first load,
// so two more are tried; at 3 the round ends, the position returns to 0 and the manager is told
// that this placement failed.
void AdmobInterstitialLoader::RetryNextAdUnit() {
    if (m_adUnitIds && !m_adUnitIds->empty() && m_nextIdIndex < m_adUnitIds->size() && RequestInterstitial()) return;
    m_nextIdIndex = 0;
    if (AdsManager* manager = AdsManager::GetInstance()) manager->LoadInterstitialAdsFalse(m_placementKey);
}

void AdmobInterstitialLoader::RegisterAdEvents(AdmobInterstitialAd& ad) {
    // Used only for comparing identity, so an event from an earlier ad cannot clear the one that
    // replaced it.
    const AdmobInterstitialAd* which = &ad;
    ad.OnAdFullScreenContentOpened = [] {};
    ad.OnAdFullScreenContentClosed = [this, which] { OnInterstitialClosed(which); };
    // A show that failed counts as a close.
    ad.OnAdFullScreenContentFailed = [this, which](const AdmobAdError&) { OnInterstitialClosed(which); };
}

void AdmobInterstitialLoader::OnInterstitialClosed(const AdmobInterstitialAd* which) {
    std::shared_ptr<AdmobInterstitialAd> closed;
    // If no load began during the show, both members hold this ad: both are emptied and it is
    // destroyed once. If one did, m_interstitialAd is null or holds the newer ad, and its flags
    // stay as they are.
    if (m_adOnScreen.get() == which) closed = std::move(m_adOnScreen);
    // A load started during the show, and the ad it brought, are the next
    // show's: they stay.
    if (m_interstitialAd.get() == which) {
        closed = std::move(m_interstitialAd);
        m_isLoaded = false;
        m_isLoading = false;
    }
    if (closed) closed->Destroy();
    // Sent even if neither member held the ad, so the manager still learns that the show is over.
    if (AdsManager* manager = AdsManager::GetInstance()) manager->HandleInterstitialClosed();
}

bool AdmobInterstitialLoader::IsInterstitialReady() const {
    if (DebugLogUtil::IsEditorPlatform()) {
        DebugLogUtil::Log("Admob IsIntersititial ads success.");
        return true;
    }
    // The ad is asked as well, since one that has loaded may no longer be able to show.
    return m_interstitialAd && m_isLoaded && m_interstitialAd->CanShow();
}

bool AdmobInterstitialLoader::ShowInterstitial() {
    if (DebugLogUtil::IsEditorPlatform()) {
        DebugLogUtil::Log("Admob show itersititial ads success.");
        if (AdsManager* manager = AdsManager::GetInstance()) manager->HandleInterstitialClosed();
        return true;
    }
    if (!IsInterstitialReady()) return false;
    // Frees an ad left from an earlier show whose close never arrived, before its place is taken.
    ReleaseAdOnScreen();
    // Must be set before Show, so that a close or failure reported during the call finds the ad
    // here.
    m_adOnScreen = m_interstitialAd;
    m_interstitialAd->Show();
    // Holds when the id last taken is the first of the current list. The adapter reloads that list
    // only after this method returns.
    if (m_adUnitIds && !m_adUnitIds->empty() && m_adUnitId == m_adUnitIds->front()) {
        DebugLogUtil::Log("Send high user event");
        AnalysisEventManager::Send("InterHigh");
        AnalysisEventManager::Send("HighUser");
    }
    // The next load starts again from the front of the list.
    m_nextIdIndex = 0;
    return true;
}

void AdmobInterstitialLoader::DestroyAd() {
    if (IsWindowsEditor()) {
        DebugLogUtil::Log("Admob destroy intersititial ads success.");
        return;
    }
    ReleaseAd();
    ReleaseAdOnScreen();
}

void AdmobInterstitialLoader::ReleaseAd() {
    if (!m_interstitialAd) return;
    // Release first: the handlers hold this loader.
    std::shared_ptr<AdmobInterstitialAd> ad = std::move(m_interstitialAd);
    // One on screen goes at its close, which the manager waits for.
    if (ad != m_adOnScreen) ad->Destroy();
}

void AdmobInterstitialLoader::ReleaseAdOnScreen() {
    if (!m_adOnScreen) return;
    // An ad that m_interstitialAd still holds is not destroyed here; it remains that member's to
    // release.
    std::shared_ptr<AdmobInterstitialAd> ad = std::move(m_adOnScreen);
    if (ad != m_interstitialAd) ad->Destroy();
}
