/*
 * Starts the network once and then routes calls by placement key to the loader or slot that owns
 * the ad. Until the start callback succeeds, requests, shows and readiness queries answer false or
 * do nothing. Interstitial loaders and rewarded slots are made on the first request for their key,
 * while the banner and app-open slots are made when the network is up. A successful interstitial
 * show raises the stored show count, from which the loaders then choose their next list of unit
 * ids.
 */
#include "ads/admob_ad_adapter.h"

#include "ads/admob_app_open_slot.h"
#include "ads/admob_banner_slot.h"
#include "ads/admob_interstitial_loader.h"
#include "ads/admob_rewarded_slot.h"
#include "ads/ads_id_config.h"
#include "ads/native_ad_slot.h"
#include "foundation/debug_log_util.h"
#include "foundation/game_constants.h"
#include "foundation/game_event_manager.h"
#include "foundation/prefs_date_util.h"
#include "platform/admob_sdk.h"

namespace {

// A key without a configured id gives an empty string, which the banner setup and the rewarded
// request below take as a reason to make no slot.
std::string UnitIdOf(std::string_view key) { return AdsIDConfig::GetInstance()->GetAdUnitId(key).value_or(""); }

}  // namespace

// Constructor and destructor are defined here because the unique_ptr members need the complete
// slot types, which the header only declares.
AdmobAdAdapter::AdmobAdAdapter() = default;
AdmobAdAdapter::~AdmobAdAdapter() = default;

void AdmobAdAdapter::Init(const std::string& testDeviceId) {
    std::shared_ptr<AdmobSdk> sdk = AdmobSdk::Current();
    sdk->SetiOSAppPauseOnBackground(true);
    AdmobRequestConfiguration configuration;
    if (!testDeviceId.empty()) configuration.testDeviceIds.push_back(testDeviceId);
    sdk->SetRequestConfiguration(std::move(configuration));
    // The adapter and its slots keep plain flags without locks, so the network's events have to
    // arrive on the main thread.
    sdk->SetRaiseAdEventsOnMainThread(true);
    // The callback holds a raw this. The token dies with the adapter, so an expired one means that
    // this must not be touched.
    std::weak_ptr<bool> alive = alive_;
    sdk->Initialize([this, alive](const AdmobInitStatus* status) {
        if (!alive.expired()) OnInitializationComplete(status);
    });
    // A device with no stored count starts at 0, which puts new loaders in the first tier.
    m_interShowCount = PrefsDateUtil::GetInt(GameConstants::PrefKeys::ADMOB_INTER_SHOW_COUNT, 0);
}

// A null status means the start failed; m_isInitialized then stays false and keeps the other calls
// shut.
void AdmobAdAdapter::OnInitializationComplete(const AdmobInitStatus* status) {
    if (!status) {
        DebugLogUtil::LogError("Admob ads SDK initialization failed.");
        return;
    }
    m_isInitialized = true;
    SetupAdSlots();
}

// Runs after m_isInitialized is set, so whoever hears the event sent at the end can request ads at
// once. A banner without an id loses its slot, and later banner calls do nothing; the app-open
// slot stays even when its id is absent.
void AdmobAdAdapter::SetupAdSlots() {
    m_bannerSlot = std::make_unique<AdmobBannerSlot>();
    if (!m_bannerSlot->Init(UnitIdOf(AdsIDConfig::ADMOB_BANNER_PLACEMENT))) m_bannerSlot.reset();
    m_appOpenSlot = std::make_unique<AdmobAppOpenSlot>();
    m_appOpenSlot->m_adUnitId = AdsIDConfig::GetInstance()->GetAdUnitId(AdsIDConfig::ADMOB_OPEN_SCREEN_PLACEMENT);
    GameEventManager::Send(GameConstants::GameEventType::ERT_ADMOB_ADS_INITIALIZE_COMPLETE);
}

// The pointer belongs to the vector's unique_ptr. It survives later push_backs, which move only
// the owners, but not Destroy, which clears the vector.
AdmobInterstitialLoader* AdmobAdAdapter::FindLoader(std::string_view key) {
    for (auto& loader : m_interLoaders)
        if (loader->GetPlacementKey() == key) return loader.get();
    return nullptr;
}

AdmobRewardedSlot* AdmobAdAdapter::FindSlot(std::string_view key) {
    for (auto& slot : m_rewardedSlots)
        if (slot->GetPlacementKey() == key) return slot.get();
    return nullptr;
}

// ---- Interstitials ----

bool AdmobAdAdapter::RequestInterstitial(std::string_view key) {
    if (!m_isInitialized || IsInterstitialReady(key)) return false;
    DebugLogUtil::Log("AdmobAdapter try to create & load admob inter ads.");
    AdmobInterstitialLoader* loader = FindLoader(key);
    if (!loader) {
        // An empty key never creates a loader.
        if (key.empty()) return false;
        auto made = std::make_unique<AdmobInterstitialLoader>();
        made->Init(std::string(key));
        loader = made.get();
        m_interLoaders.push_back(std::move(made));
    }
    // False means that no load began, for instance because one is already under way or the
    // loader's ids have run out for this round.
    return loader->RequestInterstitial();
}

bool AdmobAdAdapter::IsInterstitialReady(std::string_view key) {
    if (!m_isInitialized) return false;
    AdmobInterstitialLoader* loader = FindLoader(key);
    return loader && loader->IsInterstitialReady();
}

bool AdmobAdAdapter::ShowInterstitial(std::string_view key) {
    if (!m_isInitialized) return false;
    for (auto& loader : m_interLoaders) {
        if (loader->GetPlacementKey() != key || !loader->IsInterstitialReady() || !loader->ShowInterstitial()) continue;
        // Only a show that succeeded counts. The count must rise before ReloadAdIds, which reads
        // it to pick the tier: a show at count 2 makes it 3, and the loader moves to the second
        // tier at once.
        ++m_interShowCount;
        PrefsDateUtil::SetInt(GameConstants::PrefKeys::ADMOB_INTER_SHOW_COUNT, m_interShowCount);
        loader->ReloadAdIds();
        return true;
    }
    return false;
}

// ---- Rewarded videos ----

bool AdmobAdAdapter::RequestRewardVideo(std::string_view key) {
    if (!m_isInitialized || key.empty() || IsRewardVideoReady(key)) return false;
    AdmobRewardedSlot* slot = FindSlot(key);
    if (!slot) {
        // The id is looked up only when the slot is made. Without one nothing is stored, so a
        // later request for the key looks it up again.
        std::string unitId = UnitIdOf(key);
        if (unitId.empty()) return false;
        auto made = std::make_unique<AdmobRewardedSlot>();
        made->Init(std::string(key), unitId);
        slot = made.get();
        m_rewardedSlots.push_back(std::move(made));
    }
    return slot->RequestRewardVideo();
}

bool AdmobAdAdapter::IsRewardVideoReady(std::string_view key) {
    if (!m_isInitialized) return false;
    AdmobRewardedSlot* slot = FindSlot(key);
    return slot && slot->IsRewardVideoReady();
}

bool AdmobAdAdapter::ShowRewardVideo(std::string_view key) {
    if (!m_isInitialized) return false;
    for (auto& slot : m_rewardedSlots)
        if (slot->GetPlacementKey() == key && slot->IsRewardVideoReady()) return slot->ShowRewardVideo();
    return false;
}

// ---- Banner ----

void AdmobAdAdapter::RequestBanner() {
    if (m_isInitialized && m_bannerSlot) m_bannerSlot->RequestBanner();
}

void AdmobAdAdapter::ShowBanner() {
    if (m_isInitialized && m_bannerSlot) m_bannerSlot->ShowBanner();
}

void AdmobAdAdapter::ResumeBanner() {
    if (m_isInitialized && m_bannerSlot) m_bannerSlot->ResumeBanner();
}

void AdmobAdAdapter::HideBanner() {
    if (m_isInitialized && m_bannerSlot) m_bannerSlot->HideBanner();
}

void AdmobAdAdapter::DestroyBanner() {
    if (m_isInitialized && m_bannerSlot) m_bannerSlot->DestroyBanner();
}

bool AdmobAdAdapter::IsBannerReady() const { return m_isInitialized && m_bannerSlot && m_bannerSlot->IsLoaded(); }

bool AdmobAdAdapter::IsBannerShowing() const { return m_isInitialized && m_bannerSlot && m_bannerSlot->IsShowing(); }

// ---- App-open ad ----

bool AdmobAdAdapter::RequestAppOpenAd() { return m_isInitialized && m_appOpenSlot && m_appOpenSlot->RequestAppOpenAd(); }

bool AdmobAdAdapter::IsAppOpenAdAvailable() {
    return m_isInitialized && m_appOpenSlot && m_appOpenSlot->IsAppOpenAdAvailable();
}

bool AdmobAdAdapter::ShowAppOpenAd() { return m_isInitialized && m_appOpenSlot && m_appOpenSlot->ShowAppOpenAd(); }

// ---- Ids and teardown ----

void AdmobAdAdapter::ReloadAdIds() {
    // Callable before the network is up: the app-open slot is then null and the two vectors are
    // empty.
    AdsIDConfig* ids = AdsIDConfig::GetInstance();
    if (m_appOpenSlot) m_appOpenSlot->m_adUnitId = ids->GetAdUnitId(AdsIDConfig::ADMOB_OPEN_SCREEN_PLACEMENT);
    for (auto& loader : m_interLoaders) loader->ReloadAdIds();
    std::string rewardId = UnitIdOf(AdsIDConfig::ADMOB_REWARD_VIDEO_PLACEMENT);
    for (auto& slot : m_rewardedSlots) slot->SetAdUnitId(rewardId);
}

// Gives the ads back but leaves the adapter started: the flag, the banner slot and the app-open
// slot remain, and later requests build new loaders and rewarded slots.
void AdmobAdAdapter::Destroy() {
    if (!m_isInitialized) return;
    if (m_bannerSlot) m_bannerSlot->DestroyBanner();
    for (std::unique_ptr<NativeAdSlot>* native : {&m_shownNativeAd, &m_loadingNativeAd}) {
        if (*native) (*native)->Destroy();
        native->reset();
    }
    for (auto& loader : m_interLoaders) loader->DestroyAd();
    m_interLoaders.clear();
    for (auto& slot : m_rewardedSlots) slot->DestroyAd();
    m_rewardedSlots.clear();
    if (m_appOpenSlot) m_appOpenSlot->DestroyAd();
}
