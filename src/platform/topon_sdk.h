#pragma once
// TopOnSdk: the stand-in of the mediation network's SDK. It loads its
// interstitials and rewarded videos itself (auto-load: a placement is loaded
// when it is added and again after each show or failed load), and loads,
// shows, hides and removes banners when asked.
//
// Like the real one it answers on a thread of its own: every event handler
// is called on the SDK's worker, never on the caller's thread. A show opens
// the presenter's panel on the main thread (through the main-thread
// dispatcher) and the panel's watched and closed callbacks come back to the
// worker, which then calls the handlers; with no presenter (headless) a show
// follows the unit's script on the worker. Loads and shows are scripted per
// placement id through Scripts().
//
// Current() is the instance of this engine world; a fresh world makes a new
// one. Destroying it stops the worker within one task: no handler runs
// after. Every operation is safe from any thread; Current() and the
// presenter are used on the main thread only.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ad_presenter.h"
#include "platform/ad_script.h"
#include "platform/sdk_worker.h"

// What a handler is told: the placement it is about and, for failures, why.
struct TopOnAdEvent {
    std::string placementId;
    std::string errorMessage;
};

class TopOnSdk : public std::enable_shared_from_this<TopOnSdk> {
public:
    using Handler = std::function<void(const TopOnAdEvent&)>;
    struct InterstitialHandlers {
        Handler onLoaded, onLoadFailed, onClosed, onShowFailed;
    };
    struct RewardedHandlers {
        Handler onLoaded, onLoadFailed, onPlayFailed, onReward, onClosed;
    };
    struct BannerHandlers {
        Handler onLoaded, onLoadFailed;
    };

    // Banner loading extras: keys and the orientation values.
    using Extras = std::map<std::string, std::string, std::less<>>;
    static constexpr std::string_view kExtraBannerSize = "banner_size";  // "<width>x<height>"
    static constexpr std::string_view kExtraAdaptiveWidth = "inline_adaptive_width";
    static constexpr std::string_view kExtraAdaptiveOrientation = "inline_adaptive_orientation";
    static constexpr std::string_view kOrientationCurrent = "0";
    static constexpr std::string_view kOrientationPortrait = "1";
    static constexpr std::string_view kOrientationLandscape = "2";

    enum class BannerPosition { Bottom, Top };

    static std::shared_ptr<TopOnSdk> Current();

    TopOnSdk() = default;
    TopOnSdk(const TopOnSdk&) = delete;
    TopOnSdk& operator=(const TopOnSdk&) = delete;
    ~TopOnSdk();

    void SetDebugLog(bool on);
    // Refused (with a warning) for an empty app id or key; placements added
    // before the start begin loading with it.
    void Start(const std::string& appId, const std::string& appKey);

    // Attaching again replaces the earlier handlers.
    void SetInterstitialHandlers(InterstitialHandlers handlers);
    void AddInterstitialAutoLoadPlacements(const std::vector<std::string>& placementIds);
    bool HasInterstitialReady(const std::string& placementId) const;
    void ShowInterstitial(const std::string& placementId);

    void SetRewardedHandlers(RewardedHandlers handlers);
    void AddRewardedAutoLoadPlacements(const std::vector<std::string>& placementIds);
    bool HasRewardedReady(const std::string& placementId) const;
    void ShowRewarded(const std::string& placementId);

    void SetBannerHandlers(BannerHandlers handlers);
    void LoadBanner(const std::string& placementId, const Extras& extras);
    void ShowBanner(const std::string& placementId, BannerPosition position);
    // Shows it again where it was last placed (at the bottom if never).
    void ShowBannerAgain(const std::string& placementId);
    void HideBanner(const std::string& placementId);
    void RemoveBanner(const std::string& placementId);

    AdScriptBook& Scripts() { return scripts_; }
    // After a failed (or empty) auto-load, the next try waits this long.
    void SetAutoLoadRetry(std::chrono::milliseconds delay);

    // ---- For tests and diagnostics ----
    bool IsStarted() const;
    bool IsDebugLogOn() const;
    std::vector<std::string> AutoLoadPlacements(AdFormat format) const;
    std::optional<Extras> BannerExtras(const std::string& placementId) const;
    bool IsBannerVisible(const std::string& placementId) const;

private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        UnitState state = UnitState::Idle;
        AdScript script;        // of the ad loaded (or loading)
        uint64_t ticket = 0;    // of the load in flight
        bool rewardPaid = false;
    };
    enum class BannerState { None, Loading, Loaded };
    struct Banner {
        BannerState state = BannerState::None;
        uint64_t ticket = 0;
        Extras extras;
        bool visible = false;
        BannerPosition position = BannerPosition::Bottom;
    };
    enum class UnitEvent { Loaded, LoadFailed, ShowFailed, Reward, Closed };

    std::map<std::string, Unit>& UnitsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded_ : interstitials_; }
    const std::map<std::string, Unit>& UnitsOf(AdFormat format) const {
        return format == AdFormat::Rewarded ? rewarded_ : interstitials_;
    }
    void AddAutoLoad(AdFormat format, const std::vector<std::string>& placementIds);
    bool HasReady(AdFormat format, const std::string& placementId) const;
    void Show(AdFormat format, const std::string& placementId);

    // Under the lock.
    void LoadLocked(AdFormat format, const std::string& placementId);
    void RetryLocked(AdFormat format, const std::string& placementId);
    void PresentBannerLocked(const std::string& placementId, const Banner& banner);

    // On the main thread: the panel, whose answers go back to the worker.
    void PresentOnMain(AdFormat format, const std::string& placementId);
    static void BackToWorker(const std::weak_ptr<TopOnSdk>& weak, std::function<void(TopOnSdk&)> step);

    // On the worker.
    void FinishLoad(AdFormat format, const std::string& placementId, uint64_t ticket);
    void RunShow(AdFormat format, const std::string& placementId, bool onPresenter);
    void ShowWatched(AdFormat format, const std::string& placementId);
    // The ad left the screen, or failed to get on it.
    void ShowEnded(AdFormat format, const std::string& placementId, std::optional<std::string> failure);
    void Fire(AdFormat format, UnitEvent event, TopOnAdEvent args);
    void FireBanner(bool loaded, TopOnAdEvent args);
    void Trace(const std::string& line) const;

    mutable std::mutex mutex_;
    bool debugLog_ = false;
    bool started_ = false;
    std::chrono::milliseconds retry_{3000};
    uint64_t nextTicket_ = 0;
    InterstitialHandlers interstitialHandlers_;
    RewardedHandlers rewardedHandlers_;
    BannerHandlers bannerHandlers_;
    std::map<std::string, Unit> interstitials_;
    std::map<std::string, Unit> rewarded_;
    std::map<std::string, Banner> banners_;
    AdScriptBook scripts_;
    // Last member: it stops first, while everything its tasks use is alive.
    SdkWorker worker_;
};
