/*
 * Runs the game's ads over four network adapters. Interstitials and rewarded videos each have an
 * ordered list of placement keys; GetNetworkOfKey picks the adapter for a key, and a reported load
 * failure moves the search on to a later key. Closes and rewards only set flags and placements,
 * which Update turns into listener calls and fade changes after it has drained the reports queued
 * by other threads. Awake has to load the ids before Start hands them to the adapters.
 */
#include "ads/ads_manager.h"

#include <deque>
#include <mutex>
#include <type_traits>

#include "ads/ad_show_facade.h"
#include "ads/ads_id_config.h"
#include "ads/admob_ad_adapter.h"
#include "ads/idle_ad_adapters.h"
#include "ads/topon_ad_adapter.h"
#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "foundation/debug_log_util.h"
#include "guide/tip_manager.h"
#include "platform/phone_activity.h"
#include "puzzle/game_controller.h"
#include "services/analysis_event_manager.h"

using Network = GameConstants::AdNetworkType;

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

struct QueuedReport {
    AdsManager::Report report;
    std::string key;
};

// Reports from a network's own thread wait here for the main thread.
struct ReportQueue {
    std::mutex mutex;
    std::deque<QueuedReport> reports;
};

// The queue and its reset hook are made together, once. The hook empties the queue when the world
// resets, so that reports meant for the old world do not run in the next one.
ReportQueue& Queue() {
    static ReportQueue queue;
    static const bool hooked = (engine::World::AddResetHook([] {
                                    std::lock_guard lock(queue.mutex);
                                    queue.reports.clear();
                                }),
                                true);
    (void)hooked;
    return queue;
}

// Made before main, on the main thread: a network's first report from its
// own thread must not be the one that adds the world hook.
[[maybe_unused]] const bool kQueueMade = (Queue(), true);

// Does nothing while there is no user data, so the show methods need not check for it.
void SetAdsReturnGame(bool value) {
    if (UserDataContainer* user = UserDataContainer::GetInstance()) user->m_adsSetting.m_adsRetureGame = value;
}

constexpr float kNotReadyTipSeconds = 2.0f;

}  // namespace

// ---- Life ----

void AdsManager::Awake() {
    SetInstance();
    // Start reads these ids for MaxAdAdapter::Init, so they have to be in place by then.
    AdsIDConfig::GetInstance()->LoadDefaultIds();
}

void AdsManager::Start() {
    AdsStartHook::Notify(1);
    AdmobAdAdapter::GetInstance()->Init(m_admobTestDeviceID);
    AdsIDConfig* ids = AdsIDConfig::GetInstance();
    MaxAdAdapter::GetInstance()->Init(AdsIDConfig::MAX_SDK_KEY,
                                      ids->GetAdUnitId(AdsIDConfig::MAX_BANNER_NAME).value_or(""),
                                      ids->GetAdUnitId(AdsIDConfig::MAX_INTERSTITIAL_NAME).value_or(""),
                                      ids->GetAdUnitId(AdsIDConfig::MAX_REWARD_VIDEO_NAME).value_or(""), "",
                                      ids->GetAdUnitId(AdsIDConfig::MAX_NATIVE_NAME).value_or(""));
    IronSourceAdAdapter::GetInstance()->Init();
    TopOnAdAdapter::GetInstance()->Init();
    // This manager owns the networks' start-up notice.
    GameEventManager::Register(GameConstants::GameEventType::ERT_ADMOB_ADS_INITIALIZE_COMPLETE, this);
    // The editor stops here: the show limit is cleared, and neither the ads config nor an ad-id
    // update is requested.
    if (DebugLogUtil::IsEditorPlatform()) {
        m_adsShowLimit = false;
        return;
    }
    if (UserDataContainer* data = UserDataContainer::GetInstance()) {
        data->RequestAdsConfig();
        data->RequestUpdateAdsId();
    }
    // The phone side's native-ad code; native ads are off, so its answer is not needed.
    if (PhoneActivity* activity = PhoneActivity::Current()) (void)activity->Call("InitializeNativeAds");
}

void AdsManager::OnEvent(GameConstants::GameEventType kind, const GameEventManager::EventArgs&) {
    using Kind = GameConstants::GameEventType;
    if (kind != Kind::ERT_MAX_ADS_INITIALIZE_COMPLETE && kind != Kind::ERT_ADMOB_ADS_INITIALIZE_COMPLETE) return;
    // The four requests keep their own guards: with m_removeAdsFlag set, the interstitial and the
    // banner are skipped, while the app-open ad and the rewarded video are still asked for.
    RequestInterstitialAds();
    RequestBanner();
    RequestOpenScreenAd();
    RequestRewardVideo();
}

void AdsManager::OnApplicationPause(bool paused) { IronSourceAdAdapter::GetInstance()->SetPaused(paused); }

void AdsManager::OnDestroy() {
    AdmobAdAdapter::GetInstance()->Destroy();
    MaxAdAdapter::GetInstance()->Destroy();
}

// Compares the key's whole text with the known ones. The three MAIN tier keys are in no group and
// give AAT_NONE, which the waterfalls pass over; in a key list the first network's interstitials
// go by ADMOB_INTERSTITIAL_PLACEMENT.
AdsManager::AdNetworkType AdsManager::GetNetworkOfKey(std::string_view key) {
    using C = AdsIDConfig;
    for (std::string_view k : {C::ADMOB_INTERSTITIAL_PLACEMENT, C::ADMOB_BANNER_PLACEMENT,
                               C::ADMOB_REWARD_VIDEO_PLACEMENT, C::ADMOB_NATIVE_1ST_PLACEMENT,
                               C::ADMOB_NATIVE_2ND_PLACEMENT, C::ADMOB_OPEN_SCREEN_PLACEMENT})
        if (key == k) return Network::AAT_ADMOB;
    for (std::string_view k : {C::MAX_INTERSTITIAL_NAME, C::MAX_REWARD_VIDEO_NAME, C::MAX_BANNER_NAME,
                               C::MAX_NATIVE_NAME})
        if (key == k) return Network::AAT_MAX;
    for (std::string_view k : {C::IS_INTERSTITIAL_NAME, C::IS_BANNER_NAME, C::IS_REWARD_VIDEO_NAME})
        if (key == k) return Network::AAT_IRONSOURCE;
    for (std::string_view k : {C::TOP_ON_INTERSTITIAL_PLACEMENT, C::TOP_ON_BANNER_PLACEMENT,
                               C::TOP_ON_REWARD_VIDEO_PLACEMENT, C::TOP_ON_NATIVE_PLACEMENT,
                               C::TOP_ON_OPENADS_PLACEMENT})
        if (key == k) return Network::ATT_TOP_ON;
    return Network::AAT_NONE;
}

// ---- Per-network steps of the waterfalls ----

namespace {

// Runs `op` on the adapter of `network`; `otherwise` for a key of no network.
template <class Op>
bool OnNetwork(Network network, Op op, bool otherwise = false) {
    // `op` is compiled for all four adapter types, so a method it calls must exist on each of
    // them, whichever network the key picks at run time.
    switch (network) {
        case Network::AAT_ADMOB: return op(*AdmobAdAdapter::GetInstance());
        case Network::AAT_MAX: return op(*MaxAdAdapter::GetInstance());
        case Network::AAT_IRONSOURCE: return op(*IronSourceAdAdapter::GetInstance());
        case Network::ATT_TOP_ON: return op(*TopOnAdAdapter::GetInstance());
        // AAT_NONE ends here; the default false reads as not accepted, not ready or not shown.
        default: return otherwise;
    }
}

// The first network's ad operations name the waterfall key; the others' do not.
template <class Adapter>
constexpr bool kTakesKey = std::is_same_v<std::remove_cvref_t<Adapter>, AdmobAdAdapter>;

// Makes a generic lambda that captures the `key` of the enclosing method, so it works only where a
// variable of that name is in scope. The choice is made with `if constexpr`, which keeps the call
// form that the adapter does not offer from being compiled.
#define DOVIK_KEYED_CALL(method)                                                   \
    [key](auto& adapter) {                                                         \
        if constexpr (kTakesKey<decltype(adapter)>) return adapter.method(key);    \
        else return adapter.method();                                              \
    }

}  // namespace

bool AdsManager::RequestInterstitialOn(std::string_view key, std::string_view ironSourceLine,
                                       std::string_view admobLine) {
    const Network network = GetNetworkOfKey(key);
    bool accepted = OnNetwork(network, DOVIK_KEYED_CALL(RequestInterstitial));
    // Only two networks have a caption. The others leave the line empty and log nothing, and so
    // does a caller that passes empty captions, as LoadInterstitialAdsFalse does.
    std::string_view line = network == Network::AAT_ADMOB ? admobLine
                            : network == Network::AAT_IRONSOURCE ? ironSourceLine
                                                                 : std::string_view();
    if (!line.empty()) DebugLogUtil::Log(std::string(line) + TrueFalse(accepted));
    return accepted;
}

bool AdsManager::IsInterstitialReadyOn(std::string_view key) {
    const Network network = GetNetworkOfKey(key);
    bool ready = OnNetwork(network, DOVIK_KEYED_CALL(IsInterstitialReady));
    if (network == Network::ATT_TOP_ON)
        DebugLogUtil::Log(std::string("Check topon IsInterstitialReady() = ") + TrueFalse(ready));
    return ready;
}

bool AdsManager::ShowInterstitialOn(std::string_view key) {
    return OnNetwork(GetNetworkOfKey(key), DOVIK_KEYED_CALL(ShowInterstitial));
}

bool AdsManager::RequestRewardVideoOn(std::string_view key) {
    return OnNetwork(GetNetworkOfKey(key), DOVIK_KEYED_CALL(RequestRewardVideo));
}

bool AdsManager::IsRewardVideoReadyOn(std::string_view key) {
    return OnNetwork(GetNetworkOfKey(key), DOVIK_KEYED_CALL(IsRewardVideoReady));
}

bool AdsManager::ShowRewardVideoOn(std::string_view key) {
    return OnNetwork(GetNetworkOfKey(key), DOVIK_KEYED_CALL(ShowRewardVideo));
}

#undef DOVIK_KEYED_CALL

// ---- Interstitials ----

bool AdsManager::HasReadyAdmobInterstitial() {
    // Looks at the first network's keys alone: a ready ad of another network does not keep
    // RequestInterstitialFrom from asking the first key again.
    for (const std::string& key : m_interstitialKeys)
        if (GetNetworkOfKey(key) == Network::AAT_ADMOB && AdmobAdAdapter::GetInstance()->IsInterstitialReady(key))
            return true;
    return false;
}

void AdsManager::RequestInterstitialAds() {
    // Counted before the guards, so a refused ask counts as well.
    ++interstitialAsks_;
    if (m_removeAdsFlag || m_adsShowLimit) return;
    RequestInterstitialFrom(false);
}

void AdsManager::RequestInterstitialAdsIgnoreLimit() {
    ++interstitialAsks_;
    // m_adsShowLimit is passed over here, but m_removeAdsFlag still holds.
    if (m_removeAdsFlag) return;
    RequestInterstitialFrom(true);
}

void AdsManager::RequestInterstitialFrom(bool ignoreLimit) {
    if (!HasReadyAdmobInterstitial() && !m_interstitialKeys.empty()) {
        DebugLogUtil::Log(ignoreLimit ? "RequestInterstitialAdsIgnoreLimit()" : "RequestInterstitialAds()");
        // Each new round starts at the front of the list, however far the last one got.
        m_interstitialIndex = 0;
        const std::string& key = m_interstitialKeys.front();
        bool accepted = RequestInterstitialOn(key,
                                              ignoreLimit ? "Request  IsAdapter InterstitialAds "
                                                          : "Request  IsAdapter InterstitialAds",
                                              ignoreLimit ? "Request  AdmobAdapter InterstitialAds "
                                                          : "Request  AdmobAdapter InterstitialAds");
        // A refusal counts as a failed load, so the search goes on at once. For AAT_MAX it goes on
        // even after an accepted request: with a MAX key at 0 and an ADMOB key at 1, the call
        // raises the index from 0 to 1 and asks the ADMOB key in the same pass.
        if (!accepted || GetNetworkOfKey(key) == Network::AAT_MAX) LoadInterstitialAdsFalse(key);
    }
    // This adapter is asked on each pass, whatever its place in the key list and even when a
    // first-network ad is ready.
    TopOnAdAdapter::GetInstance()->RequestInterstitial();
}

// The key of the failed load is ignored: the place in the list comes from m_interstitialIndex,
// which goes up by one per report. Once the list is used up nothing more is asked until
// RequestInterstitialFrom starts a new round.
void AdsManager::LoadInterstitialAdsFalse(std::string_view) {
    ++m_interstitialIndex;
    DebugLogUtil::Log("AdsManager::LoadInterstitialAdsFalse called, load next index = " +
                      std::to_string(m_interstitialIndex));
    // The max keeps a negative index from turning into a huge size_t, which would skip the whole
    // list.
    for (size_t i = static_cast<size_t>(std::max(m_interstitialIndex, 0)); i < m_interstitialKeys.size(); ++i) {
        const std::string& key = m_interstitialKeys[i];
        if (GetNetworkOfKey(key) == Network::AAT_NONE) continue;
        if (RequestInterstitialOn(key, {}, {})) return;
    }
}

bool AdsManager::IsInterstitialReady() {
    if (m_removeAdsFlag) return false;
    for (const std::string& key : m_interstitialKeys)
        if (IsInterstitialReadyOn(key)) return true;
    return false;
}

bool AdsManager::ShowInterstitial(AdPlacement placement, IInterstitialListener* listener) {
    if (m_removeAdsFlag) return false;
    // Registered before the readiness check, so the placement has its listener even when this call
    // shows nothing.
    if (listener) AdListenerRegistry::RegisterInterstitialListener(placement, listener);
    if (!IsInterstitialReady()) return false;
    bool shown = false;
    // A ready ad may still fail to show, so the walk goes on until an adapter answers true;
    // placement, listener and fade are touched only after that.
    for (const std::string& key : m_interstitialKeys) {
        if (GetNetworkOfKey(key) == Network::AAT_NONE) continue;
        if ((shown = ShowInterstitialOn(key))) break;
    }
    if (!shown) return false;
    // Setting this after the show is enough even if the close is reported from inside it:
    // HandleInterstitialClosed only raises a flag, and HandleInterstitialStep reads the placement
    // later.
    m_interstitialPlacement = placement;
    interstitialListener_ = AdListenerRegistry::BindInterstitial(placement, listener);
    SetFadeScreen(true);
    SetAdsReturnGame(true);
    if (UserDataContainer* user = UserDataContainer::GetInstance(); user && !user->m_hasShowMoveAdsMark)
        user->m_showMoveAdsMark = true;
    AnalysisEventManager::Send("InterstitialShow");
    return true;
}

void AdsManager::HandleInterstitialClosed() {
    DebugLogUtil::Log("HandleInterstitialClosed() called");
    // The listener call and the end of the fade wait for HandleInterstitialStep; only the request
    // for the next ad goes out now.
    m_isInterstitialClosed = true;
    RequestInterstitialAds();
}

// ---- Rewarded videos ----

bool AdsManager::HasReadyAdmobReward() {
    for (const std::string& key : m_rewardKeys) {
        if (GetNetworkOfKey(key) == Network::AAT_ADMOB && AdmobAdAdapter::GetInstance()->IsRewardVideoReady(key)) {
            // This check has a side effect: an ad in hand ends the loading state, which would
            // otherwise keep later requests out.
            m_isRewardLoading = false;
            return true;
        }
    }
    return false;
}

void AdsManager::RequestRewardVideo() {
    if (HasReadyAdmobReward() || m_isRewardLoading) return;
    m_rewardIndex = 0;
    if (m_rewardKeys.empty()) return;
    const std::string& key = m_rewardKeys.front();
    if (GetNetworkOfKey(key) == Network::AAT_NONE) return;
    // A refusal is only noted: the next key is not tried here, that happens in
    // LoadRewardVideoAdsFalse after a reported failure. With the flag down, a later request starts
    // again at the first key.
    m_isRewardLoading = RequestRewardVideoOn(key);
}

void AdsManager::LoadRewardVideoAdsFalse(std::string_view) {
    // Cleared before the search, so that when no later key accepts, the next RequestRewardVideo is
    // free to start over.
    m_isRewardLoading = false;
    ++m_rewardIndex;
    for (size_t i = static_cast<size_t>(std::max(m_rewardIndex, 0)); i < m_rewardKeys.size(); ++i) {
        const std::string& key = m_rewardKeys[i];
        if (GetNetworkOfKey(key) == Network::AAT_NONE) continue;
        if (RequestRewardVideoOn(key)) {
            m_isRewardLoading = true;
            return;
        }
    }
}

bool AdsManager::IsRewardVideoReady() {
    for (const std::string& key : m_rewardKeys) {
        if (IsRewardVideoReadyOn(key)) {
            // As in HasReadyAdmobReward, a ready ad of whichever network ends the loading state.
            m_isRewardLoading = false;
            return true;
        }
    }
    return false;
}

bool AdsManager::ShowRewardVideoAds(AdPlacement placement, IRewardVideoListener* listener) {
    AnalysisEventManager::Send("RequestRewardAd");
    if (listener) AdListenerRegistry::RegisterRewardListener(placement, listener);
    if (!IsRewardVideoReady()) return false;
    // Placement, listener and rewardPaid_ are set before the show because the reward can be
    // reported from inside it. AdmobRewardedSlot does so in the editor, and
    // OnRewardedUserEarnedReward drops a reward that finds ATD_NONE here.
    m_rewardPlacement = placement;
    rewardListener_ = AdListenerRegistry::BindReward(placement, listener);
    rewardPaid_ = false;
    SetFadeScreen(true);
    bool shown = false;
    for (const std::string& key : m_rewardKeys) {
        if (GetNetworkOfKey(key) == Network::AAT_NONE) continue;
        if ((shown = ShowRewardVideoOn(key))) {
            if (key == AdsIDConfig::ADMOB_REWARD_VIDEO_PLACEMENT) {
                AnalysisEventManager::Send("RewardHigh");
                AnalysisEventManager::Send("HighUser");
            }
            break;
        }
    }
    if (shown) {
        AnalysisEventManager::Send("RewardVideoShow");
        SetAdsReturnGame(true);
        DataStorageManager::SaveUserData();
    } else {
        AnalysisEventManager::Send("RewardVideoFalse");
        if (TipManager* tips = TipManager::GetInstance()) tips->ShowTips("Ads is not ready!", kNotReadyTipSeconds);
        // The fade went up before the attempt and must come down here: with the placement reset
        // below, a later close report would leave HandleRewardStep nothing to act on.
        SetFadeScreen(false);
        // Nothing is on screen: nothing may be paid for this show.
        m_rewardPlacement = AdPlacement::ATD_NONE;
        rewardListener_ = nullptr;
    }
    if (DebugLogUtil::IsEditorPlatform()) SetAdsReturnGame(false);
    return shown;
}

void AdsManager::OnRewardedUserEarnedReward() {
    if (m_rewardPlacement == AdPlacement::ATD_NONE) {
        engine::Log::Warning("[Ads] A reward arrived with no video on screen; it is dropped.");
        return;
    }
    // The placement is copied, not moved: m_rewardPlacement stays set after a close, so a reward
    // that comes later than the close still finds its placement. The payment itself waits for
    // HandleRewardStep.
    m_rewardEarnedPlacement = m_rewardPlacement;
    m_hasRewardResult = true;
}

void AdsManager::OnRewardedClosed() {
    // Must come before RequestRewardVideo, which returns early while the flag is up.
    m_isRewardLoading = false;
    m_hasRewardResult = true;
    m_rewardClosedPlacement = m_rewardPlacement;
    RequestRewardVideo();
}

// ---- Reports from other threads ----

void AdsManager::QueueReport(Report report, std::string_view key) {
    ReportQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    // The key is copied into a string, as the text behind the caller's view need not last until
    // the main thread gets to it.
    queue.reports.push_back({report, std::string(key)});
}

size_t AdsManager::QueuedReportCount() {
    ReportQueue& queue = Queue();
    std::lock_guard lock(queue.mutex);
    return queue.reports.size();
}

void AdsManager::RunQueuedReports() {
    // The reports are swapped into a local under the lock and run without it. A handler that came
    // back into QueueReport would otherwise lock the same mutex twice, and network threads would
    // wait for the listeners' work. What is added meanwhile stays for the next run.
    std::deque<QueuedReport> reports;
    {
        ReportQueue& queue = Queue();
        std::lock_guard lock(queue.mutex);
        reports.swap(queue.reports);
    }
    // Reports run in the order they came, so a reward queued before its close is noted first.
    for (const QueuedReport& queued : reports) {
        switch (queued.report) {
            case Report::InterstitialLoaded: LoadInterstitialAdsSuccess(); break;
            case Report::InterstitialLoadFailed: LoadInterstitialAdsFalse(queued.key); break;
            case Report::InterstitialClosed: HandleInterstitialClosed(); break;
            case Report::RewardLoaded: LoadRewardVideoAdsSuccess(); break;
            case Report::RewardLoadFailed: LoadRewardVideoAdsFalse(queued.key); break;
            case Report::RewardEarned: OnRewardedUserEarnedReward(); break;
            case Report::RewardClosed: OnRewardedClosed(); break;
        }
    }
}

// ---- Per frame ----

void AdsManager::SetFadeScreen(bool shown) {
    // The fade object is optional; m_isFadeScreenShow keeps the state with or without it.
    if (m_fadeScreen) m_fadeScreen->SetActive(shown);
    m_isFadeScreenShow = shown;
}

void AdsManager::Update() {
    // Drained first, so that closes and rewards from other threads reach the two steps below in
    // the same frame.
    RunQueuedReports();
    HandleInterstitialStep();
    HandleRewardStep();
}

void AdsManager::HandleInterstitialStep() {
    if (!m_isInterstitialClosed) return;
    SetFadeScreen(false);
    // Placement and listener are copied out and the members cleared before the dispatch: a
    // listener that shows another interstitial from its callback sets them anew, and clearing them
    // afterwards would lose that show's close.
    AdPlacement placement = m_interstitialPlacement;
    engine::Ref<IInterstitialListener> listener = interstitialListener_;
    m_interstitialPlacement = AdPlacement::ATD_NONE;
    m_isInterstitialClosed = false;
    interstitialListener_ = nullptr;
    AdListenerRegistry::DispatchInterstitialComplete(placement, listener);
}

void AdsManager::HandleRewardStep() {
    if (!m_hasRewardResult) return;
    // Cleared before the dispatch, so a result that the listener's own calls bring about is kept
    // for the next step.
    m_hasRewardResult = false;
    // Reward and close are handled apart, as they may come in different frames. With the reward in
    // frame 1 and the close in frame 2, frame 1 pays and lowers the fade, and frame 2 only lowers
    // it again. A close without a reward skips this branch and pays nothing.
    if (m_rewardEarnedPlacement != AdPlacement::ATD_NONE) {
        AdPlacement placement = m_rewardEarnedPlacement;
        m_rewardEarnedPlacement = AdPlacement::ATD_NONE;
        // A network that reports the reward twice for one show pays once.
        if (!rewardPaid_) {
            // Raised before the dispatch: a listener that starts the next show resets it to false,
            // and raising it afterwards would withhold that show's reward.
            rewardPaid_ = true;
            AdListenerRegistry::DispatchRewardComplete(placement, rewardListener_);
        } else {
            engine::Log::Warning("[Ads] A second reward for one video is dropped.");
        }
        SetFadeScreen(false);
    }
    if (m_rewardClosedPlacement != AdPlacement::ATD_NONE) {
        SetFadeScreen(false);
        m_rewardClosedPlacement = AdPlacement::ATD_NONE;
    }
}

// ---- Banner ----

// Banner calls go to the one network of the banner key; any other key does
// nothing and answers false.
template <class Op>
bool AdsManager::OnBannerNetwork(Op op) {
    return OnNetwork(GetNetworkOfKey(m_bannerKey), op);
}

void AdsManager::RequestBanner() {
    ++bannerAsks_;
    if (m_removeAdsFlag) return;
    // The comma makes the lambda answer true whatever the adapter's method returns, since
    // OnNetwork needs a bool; the answer is not used.
    OnBannerNetwork([](auto& adapter) { return adapter.RequestBanner(), true; });
}

void AdsManager::ShowBanner() {
    if (m_removeAdsFlag) return;
    OnBannerNetwork([](auto& adapter) { return adapter.ShowBanner(), true; });
}

void AdsManager::HideBanner() {
    // Has no m_removeAdsFlag guard, unlike ShowBanner: SetRemoveAdsFlag sets the flag first and
    // then relies on this call to take the banner down.
    OnBannerNetwork([](auto& adapter) { return adapter.HideBanner(), true; });
}

void AdsManager::ResumeBanner() {
    OnBannerNetwork([](auto& adapter) { return adapter.ResumeBanner(), true; });
}

void AdsManager::DestroyBanner() {
    OnBannerNetwork([](auto& adapter) { return adapter.DestroyBanner(), true; });
}

bool AdsManager::IsBannerShow() {
    return OnBannerNetwork([](auto& adapter) { return adapter.IsBannerShowing(); });
}

bool AdsManager::IsBannerReady() {
    if (m_removeAdsFlag) return false;
    return OnBannerNetwork([](auto& adapter) { return adapter.IsBannerReady(); });
}

// ---- App-open ad ----

bool AdsManager::RequestOpenScreenAd() {
    // App-open ads come from the first network alone, so there is no key list and no next key
    // after a failure.
    DebugLogUtil::Log("ads::RequestOpenScreenAd");
    return AdmobAdAdapter::GetInstance()->RequestAppOpenAd();
}

bool AdsManager::IsOpenScreenAdReady() {
    AdmobAdAdapter* admob = AdmobAdAdapter::GetInstance();
    if (admob->IsAppOpenAdAvailable()) return true;
    // A miss asks for an ad and still answers false, so a caller that checks again later may find
    // one.
    admob->RequestAppOpenAd();
    return false;
}

bool AdsManager::ShowOpenScreenAds() {
    if (!AdmobAdAdapter::GetInstance()->ShowAppOpenAd()) return false;
    SetAdsReturnGame(true);
    return true;
}

// ---- Switches ----

void AdsManager::SetRemoveAdsFlag(bool flag) {
    m_removeAdsFlag = flag;
    // Clearing the flag does not bring the banner back; that takes a new ShowBanner. Interstitials
    // already loaded are not destroyed, but IsInterstitialReady and ShowInterstitial answer false
    // while the flag is set.
    if (flag) HideBanner();
}

void AdsManager::ReloadAdsID() {
    // AdsIDConfig has to hold the new ids before this call, as the ones for MaxAdAdapter are read
    // from it here and passed on.
    AdmobAdAdapter::GetInstance()->ReloadAdIds();
    AdsIDConfig* ids = AdsIDConfig::GetInstance();
    MaxAdAdapter::GetInstance()->ReloadAdIds(ids->GetAdUnitId(AdsIDConfig::MAX_BANNER_NAME).value_or(""),
                                             ids->GetAdUnitId(AdsIDConfig::MAX_INTERSTITIAL_NAME).value_or(""),
                                             ids->GetAdUnitId(AdsIDConfig::MAX_REWARD_VIDEO_NAME).value_or(""), "",
                                             ids->GetAdUnitId(AdsIDConfig::MAX_NATIVE_NAME).value_or(""));
    TopOnAdAdapter::GetInstance()->ReloadAdIds();
}

// ---- Banner keeper ----

void AdsControlUpdate::Update() {
    // Time adds up until m_checkInterval is reached, and the excess is dropped by the reset to
    // zero. With an interval of 1 s and frames of 0.3 s, the sums run 0.3, 0.6, 0.9, 1.2, so the
    // check comes on the fourth frame.
    m_elapsed += engine::Time::DeltaTime();
    if (m_elapsed < m_checkInterval) return;
    m_elapsed = 0.0f;
    UserDataContainer* user = UserDataContainer::GetInstance();
    AdsManager* ads = AdsManager::GetInstance();
    // Goes on only when the user data wants a banner and none is showing, so a banner that is gone
    // is asked for again at the next check. The timer is already reset, so an early return waits a
    // full interval.
    if (!user || !ads || !user->m_bannerShowMark || ads->IsBannerShow()) return;
    GameController* game = GameController::Instance();
    // Without a game controller the level number passed on is 0.
    AdShowFacade::GetInstance()->ShowBanner(game ? game->LastCompletedLevelNumber() : 0);
}
