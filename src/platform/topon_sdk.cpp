/*
 * Acts out an ad SDK from scripts, one taken per load, which decide the outcome, the delay and how
 * a show goes. An auto-loaded unit goes from Idle through Loading and Ready to Showing, and the
 * end of a show starts its next load. Loads and shows run as worker tasks; presenting hops to the
 * main thread and its callbacks hop back. One mutex guards units, banners and handlers: functions
 * ending in Locked expect it held, while handlers are called without it.
 */
#include "platform/topon_sdk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "platform/service_slot.h"

namespace {

constexpr const char* kNetworkLabel = "mediation network";
constexpr const char* kNotReadyMessage = "No ad is ready for this placement.";
constexpr const char* kNotStartedMessage = "The SDK has not been started.";
constexpr const char* kPanelBusyMessage = "Another ad is on screen.";

// Negative seconds count as zero and fractions round to the nearest millisecond: 0.0126 gives
// 12.6, so 13 ms.
std::chrono::milliseconds Delay(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(std::llround(std::max(seconds, 0.0) * 1000.0)));
}

}  // namespace

std::shared_ptr<TopOnSdk> TopOnSdk::Current() { return platform_detail::ServiceSlot<TopOnSdk, TopOnSdk>(); }

// Stopping comes first, while the mutex, units and handlers still exist, because queued tasks use
// a plain this pointer.
TopOnSdk::~TopOnSdk() { worker_.Stop(); }

// ---- Start ----

void TopOnSdk::SetDebugLog(bool on) {
    std::lock_guard lock(mutex_);
    debugLog_ = on;
}

void TopOnSdk::Start(const std::string& appId, const std::string& appKey) {
    // Returns before started_ is set, so a later call with both values can still start the SDK.
    if (appId.empty() || appKey.empty()) {
        engine::Log::Warning("[TopOnSdk] Start needs an app id and an app key; the SDK stays off and loads nothing.");
        return;
    }
    std::lock_guard lock(mutex_);
    if (started_) return;
    started_ = true;
    // Placements added before Start were only registered; their loads begin here. LoadLocked looks
    // up a key that already exists, so it does not disturb this iteration.
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        for (auto& [id, unit] : UnitsOf(format))
            if (unit.state == UnitState::Idle) LoadLocked(format, id);
}

bool TopOnSdk::IsStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

bool TopOnSdk::IsDebugLogOn() const {
    std::lock_guard lock(mutex_);
    return debugLog_;
}

void TopOnSdk::SetAutoLoadRetry(std::chrono::milliseconds delay) {
    std::lock_guard lock(mutex_);
    // Applies to retries queued from now on; those already waiting keep their old delay.
    retry_ = delay;
}

void TopOnSdk::Trace(const std::string& line) const {
    // Reads debugLog_ without locking, so the caller must hold the mutex.
    if (debugLog_) engine::Log::Info("[TopOnSdk] " + line);
}

// ---- Interstitials and rewarded videos ----

void TopOnSdk::SetInterstitialHandlers(InterstitialHandlers handlers) {
    std::lock_guard lock(mutex_);
    interstitialHandlers_ = std::move(handlers);
}

void TopOnSdk::SetRewardedHandlers(RewardedHandlers handlers) {
    std::lock_guard lock(mutex_);
    rewardedHandlers_ = std::move(handlers);
}

void TopOnSdk::AddInterstitialAutoLoadPlacements(const std::vector<std::string>& ids) {
    AddAutoLoad(AdFormat::Interstitial, ids);
}
void TopOnSdk::AddRewardedAutoLoadPlacements(const std::vector<std::string>& ids) {
    AddAutoLoad(AdFormat::Rewarded, ids);
}
bool TopOnSdk::HasInterstitialReady(const std::string& id) const { return HasReady(AdFormat::Interstitial, id); }
bool TopOnSdk::HasRewardedReady(const std::string& id) const { return HasReady(AdFormat::Rewarded, id); }
void TopOnSdk::ShowInterstitial(const std::string& id) { Show(AdFormat::Interstitial, id); }
void TopOnSdk::ShowRewarded(const std::string& id) { Show(AdFormat::Rewarded, id); }

std::vector<std::string> TopOnSdk::AutoLoadPlacements(AdFormat format) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    for (const auto& [id, unit] : UnitsOf(format)) ids.push_back(id);
    return ids;
}

void TopOnSdk::AddAutoLoad(AdFormat format, const std::vector<std::string>& ids) {
    std::lock_guard lock(mutex_);
    for (const std::string& id : ids) {
        // An existing unit is left untouched, whatever its state. Before Start a new one is stored
        // without loading.
        auto [it, added] = UnitsOf(format).try_emplace(id);
        // A placement added twice keeps its one auto-load.
        if (added && started_) LoadLocked(format, id);
    }
}

bool TopOnSdk::HasReady(AdFormat format, const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = UnitsOf(format).find(id);
    // A unit can be loaded and still not be ready, when its script forbids showing. RunShow
    // applies the same test.
    return it != UnitsOf(format).end() && it->second.state == UnitState::Ready && it->second.script.canShow;
}

// Starts a load with the mutex held. The script is taken now and kept in the unit, where the later
// show reads it too. The ticket ties the answer to this load: once a unit has moved on from ticket
// 7 to 8, an answer for 7 is ignored.
void TopOnSdk::LoadLocked(AdFormat format, const std::string& id) {
    Unit& unit = UnitsOf(format)[id];
    unit.state = UnitState::Loading;
    unit.script = scripts_.TakeForLoad(id);
    unit.ticket = ++nextTicket_;
    Trace("loading " + id);
    // With no task posted the unit stays in Loading, and no retry follows, since retries act on
    // Idle units.
    if (unit.script.load == AdLoadOutcome::NeverAnswers) return;
    // Posting under the mutex cannot deadlock with a running task, because the worker releases its
    // own lock before it runs one.
    worker_.Post(Delay(unit.script.answerSeconds),
                 [this, format, id, ticket = unit.ticket] { FinishLoad(format, id, ticket); });
}

void TopOnSdk::RetryLocked(AdFormat format, const std::string& id) {
    // The state is checked again when the delay is over, since the unit was unlocked in the
    // meantime.
    worker_.Post(retry_, [this, format, id] {
        std::lock_guard lock(mutex_);
        auto it = UnitsOf(format).find(id);
        if (it != UnitsOf(format).end() && it->second.state == UnitState::Idle) LoadLocked(format, id);
    });
}

// Settles the unit under the lock and copies out what the event needs, so the handler is called
// after the lock is gone.
void TopOnSdk::FinishLoad(AdFormat format, const std::string& id, uint64_t ticket) {
    AdLoadOutcome outcome;
    std::string message;
    {
        std::lock_guard lock(mutex_);
        auto it = UnitsOf(format).find(id);
        if (it == UnitsOf(format).end() || it->second.ticket != ticket || it->second.state != UnitState::Loading)
            return;
        Unit& unit = it->second;
        outcome = unit.script.load;
        message = unit.script.failMessage;
        if (outcome == AdLoadOutcome::Loads) {
            unit.state = UnitState::Ready;
        } else {
            // The SDK keeps auto-loading after a failure.
            unit.state = UnitState::Idle;
            // This only queues the retry. FinishLoad itself runs as a worker task, so LoadFailed
            // reaches its handler before the next attempt starts, even with a zero delay.
            RetryLocked(format, id);
        }
    }
    if (outcome == AdLoadOutcome::Loads) Fire(format, UnitEvent::Loaded, {id, ""});
    if (outcome == AdLoadOutcome::Fails) Fire(format, UnitEvent::LoadFailed, {id, message});
}

void TopOnSdk::Show(AdFormat format, const std::string& id) {
    // Read here: the presenter belongs to the main thread, which shows ads.
    const bool onPresenter = AdPresenter::Current() != nullptr;
    // The show is queued, not run, so readiness is decided in RunShow and may differ from what the
    // caller saw a moment earlier.
    worker_.Post([this, format, id, onPresenter] { RunShow(format, id, onPresenter); });
}

// Claims the unit by moving it from Ready to Showing under the lock. Of two shows queued in a row,
// the first takes the ad and the second normally finds Showing and gets ShowFailed.
void TopOnSdk::RunShow(AdFormat format, const std::string& id, bool onPresenter) {
    std::optional<AdScript> taken;
    {
        std::lock_guard lock(mutex_);
        auto it = UnitsOf(format).find(id);
        if (it != UnitsOf(format).end() && it->second.state == UnitState::Ready && it->second.script.canShow) {
            it->second.state = UnitState::Showing;
            it->second.rewardPaid = false;
            // Copied because ShowEnded starts the next load, which overwrites the unit's script.
            taken = it->second.script;
        }
    }
    if (!taken) {
        // Nothing is taken: a unit still loading or on screen goes on as it was.
        Fire(format, UnitEvent::ShowFailed, {id, kNotReadyMessage});
        return;
    }
    // The unit is already Showing at this point, so the failure goes through ShowEnded, which also
    // starts the next load.
    if (taken->showFails) {
        ShowEnded(format, id, taken->failMessage);
        return;
    }
    if (onPresenter) {
        PresentOnMain(format, id);
        return;
    }
    // Headless: the script plays the show out at once.
    const bool rewarded = format == AdFormat::Rewarded;
    // ShowWatched works only while the unit is Showing, so it has to run before ShowEnded.
    if (rewarded && taken->reward == AdRewardTiming::BeforeClose) ShowWatched(format, id);
    ShowEnded(format, id, std::nullopt);
    // Fired directly: ShowEnded has already moved the unit to Loading, and ShowWatched would
    // refuse it.
    if (rewarded && taken->reward == AdRewardTiming::AfterClose) Fire(format, UnitEvent::Reward, {id, ""});
}

// Brings a presenter callback back to the worker. The weak pointer lets a callback outlive the SDK
// and then do nothing. The queued task holds a raw pointer so that it does not keep alive the SDK
// that owns its queue.
void TopOnSdk::BackToWorker(const std::weak_ptr<TopOnSdk>& weak, std::function<void(TopOnSdk&)> step) {
    std::shared_ptr<TopOnSdk> sdk = weak.lock();
    if (!sdk) return;
    TopOnSdk* raw = sdk.get();
    // The worker's tasks never outlive the SDK: it stops before it goes.
    sdk->worker_.Post([raw, step = std::move(step)] { step(*raw); });
}

void TopOnSdk::PresentOnMain(AdFormat format, const std::string& id) {
    std::weak_ptr<TopOnSdk> weak = weak_from_this();
    engine::MainThreadDispatcher::Post([weak, format, id] {
        // The SDK may have been replaced while this task waited for the main thread.
        if (weak.expired()) return;
        AdPresentation presentation;
        presentation.format = format;
        presentation.network = kNetworkLabel;
        presentation.unitId = id;
        presentation.seconds = AdSecondsOf(format);
        AdPresentationCallbacks callbacks{
            [weak, format, id] { BackToWorker(weak, [=](TopOnSdk& sdk) { sdk.ShowWatched(format, id); }); },
            [weak, format, id] {
                BackToWorker(weak, [=](TopOnSdk& sdk) { sdk.ShowEnded(format, id, std::nullopt); });
            }};
        std::shared_ptr<AdPresenter> presenter = AdPresenter::Current();
        // The presenter is looked up again because it may have changed since Show tested for one.
        // If it is gone or refuses, the unit would stay Showing forever without this ShowEnded,
        // which reports ShowFailed and loads the next ad.
        if (!presenter || !presenter->Present(presentation, std::move(callbacks)))
            BackToWorker(weak, [=](TopOnSdk& sdk) { sdk.ShowEnded(format, id, std::string(kPanelBusyMessage)); });
    });
}

// Pays the reward at most once per show: the flag is set under the lock before the event fires,
// and RunShow clears it for the next show. Interstitials are ignored.
void TopOnSdk::ShowWatched(AdFormat format, const std::string& id) {
    {
        std::lock_guard lock(mutex_);
        auto it = UnitsOf(format).find(id);
        if (format != AdFormat::Rewarded || it == UnitsOf(format).end() ||
            it->second.state != UnitState::Showing || it->second.rewardPaid)
            return;
        it->second.rewardPaid = true;
    }
    Fire(format, UnitEvent::Reward, {id, ""});
}

// Leaving Showing under the lock makes a repeated ending of the same show return early, so it
// yields either Closed or ShowFailed, not both. The next load is already under way when the
// handler runs.
void TopOnSdk::ShowEnded(AdFormat format, const std::string& id, std::optional<std::string> failure) {
    {
        std::lock_guard lock(mutex_);
        auto it = UnitsOf(format).find(id);
        if (it == UnitsOf(format).end() || it->second.state != UnitState::Showing) return;
        // The ad is used up either way: the auto-load fetches the next one.
        LoadLocked(format, id);
    }
    if (failure)
        Fire(format, UnitEvent::ShowFailed, {id, *failure});
    else
        Fire(format, UnitEvent::Closed, {id, ""});
}

// Copies the handler under the lock and calls the copy, so replacing the handlers meanwhile does
// not affect a call in progress. An unset handler is skipped.
void TopOnSdk::Fire(AdFormat format, UnitEvent event, TopOnAdEvent args) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (format == AdFormat::Rewarded) {
            const RewardedHandlers& h = rewardedHandlers_;
            handler = event == UnitEvent::Loaded       ? h.onLoaded
                      : event == UnitEvent::LoadFailed ? h.onLoadFailed
                      : event == UnitEvent::ShowFailed ? h.onPlayFailed
                      : event == UnitEvent::Reward     ? h.onReward
                                                       : h.onClosed;
        } else {
            const InterstitialHandlers& h = interstitialHandlers_;
            // Interstitials have no reward handler, so a Reward event ends in an empty Handler and
            // is dropped.
            handler = event == UnitEvent::Loaded       ? h.onLoaded
                      : event == UnitEvent::LoadFailed ? h.onLoadFailed
                      : event == UnitEvent::ShowFailed ? h.onShowFailed
                      : event == UnitEvent::Closed     ? h.onClosed
                                                       : Handler();
        }
    }
    // Unlocked: a handler may call the SDK again.
    if (handler) handler(args);
}

// ---- Banner ----

void TopOnSdk::SetBannerHandlers(BannerHandlers handlers) {
    std::lock_guard lock(mutex_);
    bannerHandlers_ = std::move(handlers);
}

void TopOnSdk::LoadBanner(const std::string& id, const Extras& extras) {
    std::lock_guard lock(mutex_);
    if (!started_) {
        // Posted because FireBanner locks the mutex that is held here; the caller also gets the
        // failure later, as with a real load.
        worker_.Post([this, id] { FireBanner(false, {id, kNotStartedMessage}); });
        return;
    }
    // Loading the same id again keeps its position and visibility, while the new ticket makes an
    // earlier load's answer stale.
    Banner& banner = banners_[id];
    banner.state = BannerState::Loading;
    banner.ticket = ++nextTicket_;
    banner.extras = extras;
    AdScript script = scripts_.TakeForLoad(id);
    Trace("loading banner " + id);
    if (script.load == AdLoadOutcome::NeverAnswers) return;
    // The script travels with the task, since a banner entry does not store it.
    worker_.Post(Delay(script.answerSeconds), [this, id, ticket = banner.ticket, script] {
        {
            std::lock_guard lock(mutex_);
            auto it = banners_.find(id);
            if (it == banners_.end() || it->second.ticket != ticket || it->second.state != BannerState::Loading) return;
            it->second.state = script.load == AdLoadOutcome::Loads ? BannerState::Loaded : BannerState::None;
            // Serves a ShowBanner that came before the load finished: the banner appears now if it
            // loaded, and after a failure the presenter is told to hide.
            if (it->second.visible) PresentBannerLocked(id, it->second);
        }
        if (script.load == AdLoadOutcome::Loads) FireBanner(true, {id, ""});
        if (script.load == AdLoadOutcome::Fails) FireBanner(false, {id, script.failMessage});
    });
}

void TopOnSdk::ShowBanner(const std::string& id, BannerPosition position) {
    std::lock_guard lock(mutex_);
    // Creates the entry when the id is new, so the wish to be visible is remembered until a load
    // succeeds.
    Banner& banner = banners_[id];
    banner.position = position;
    banner.visible = true;
    PresentBannerLocked(id, banner);
}

// Makes the banner visible with the position it already has.
void TopOnSdk::ShowBannerAgain(const std::string& id) {
    std::lock_guard lock(mutex_);
    Banner& banner = banners_[id];
    banner.visible = true;
    PresentBannerLocked(id, banner);
}

void TopOnSdk::HideBanner(const std::string& id) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    // The loaded state stays, so ShowBannerAgain can bring the banner back without another load.
    it->second.visible = false;
    PresentBannerLocked(id, it->second);
}

void TopOnSdk::RemoveBanner(const std::string& id) {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    // Read before the erase, which invalidates the iterator.
    bool wasVisible = it->second.visible;
    // A load still in flight finds no banner and ends quietly.
    banners_.erase(it);
    if (wasVisible) PresentBannerLocked(id, Banner{});
}

// Decides under the mutex and sends the result by value, so the main-thread task needs no lock. A
// banner that is wanted but still Loading gives shown = false, and so a HideBanner call.
void TopOnSdk::PresentBannerLocked(const std::string& id, const Banner& banner) {
    // A banner is on screen while it is loaded and meant to be visible.
    const bool shown = banner.visible && banner.state == BannerState::Loaded;
    engine::MainThreadDispatcher::Post([weak = weak_from_this(), id, shown] {
        if (weak.expired()) return;
        std::shared_ptr<AdPresenter> presenter = AdPresenter::Current();
        if (!presenter) return;
        if (shown)
            presenter->ShowBanner(kNetworkLabel, id);
        else
            presenter->HideBanner();
    });
}

void TopOnSdk::FireBanner(bool loaded, TopOnAdEvent args) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Copied out so that the handler runs unlocked and may load or show a banner itself.
        handler = loaded ? bannerHandlers_.onLoaded : bannerHandlers_.onLoadFailed;
    }
    if (handler) handler(args);
}

std::optional<TopOnSdk::Extras> TopOnSdk::BannerExtras(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(id);
    // Extras are reported while the banner is loading or loaded; an unknown id or a failed load
    // gives none.
    if (it == banners_.end() || it->second.state == BannerState::None) return std::nullopt;
    return it->second.extras;
}

bool TopOnSdk::IsBannerVisible(const std::string& id) const {
    std::lock_guard lock(mutex_);
    auto it = banners_.find(id);
    // This is the SDK's own state, which can be ahead of the screen until the posted main-thread
    // task has run.
    return it != banners_.end() && it->second.visible && it->second.state == BannerState::Loaded;
}
