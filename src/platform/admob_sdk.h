#pragma once
// AdmobSdk: the stand-in of the first ad network's SDK. It starts, loads
// interstitials, rewarded videos and app-open ads per unit id, and makes
// banner views. Every answer comes on the main thread after the unit's
// script delay (a pump task re-posted once a frame while anything waits).
//
// Tests script units through Scripts() and read back the options, the
// load requests and the ad objects still unreleased. A fresh engine world
// gives a fresh SDK.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ad_script.h"
#include "platform/main_thread_timer.h"
#include "platform/admob_sdk_types.h"

class AdmobInterstitialAd;
class AdmobRewardedAd;
class AdmobAppOpenAd;
class AdmobBannerView;

class AdmobSdk : public std::enable_shared_from_this<AdmobSdk> {
public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const AdmobAdError* error)>;
    using StartCallback = std::function<void(const AdmobInitStatus* status)>;

    static std::shared_ptr<AdmobSdk> Current();

    AdScriptBook& Scripts() { return scripts_; }

    // ---- Start ----
    void SetiOSAppPauseOnBackground(bool on) { pauseOnBackground_ = on; }
    void SetRequestConfiguration(AdmobRequestConfiguration configuration) {
        configuration_ = std::move(configuration);
    }
    void SetRaiseAdEventsOnMainThread(bool on) { eventsOnMainThread_ = on; }
    void Initialize(StartCallback onComplete);

    bool PausesOnBackground() const { return pauseOnBackground_; }
    const AdmobRequestConfiguration& RequestConfiguration() const { return configuration_; }
    bool RaisesEventsOnMainThread() const { return eventsOnMainThread_; }
    // Scripting the start: a failed start answers with no status.
    void SetStartFails(bool fails) { startFails_ = fails; }
    void SetStartSeconds(double seconds) { startSeconds_ = seconds; }
    int StartCalls() const { return startCalls_; }

    // ---- Ads ----
    void LoadInterstitial(const std::string& unitId, const AdmobAdRequest& request,
                          LoadCallback<AdmobInterstitialAd> onLoaded);
    void LoadRewarded(const std::string& unitId, const AdmobAdRequest& request,
                      LoadCallback<AdmobRewardedAd> onLoaded);
    void LoadAppOpen(const std::string& unitId, const AdmobAdRequest& request, LoadCallback<AdmobAppOpenAd> onLoaded);
    std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                      AdmobAdPosition position);
    AdmobAdSize AnchoredAdaptiveBannerSize(int screenWidth) const;

    // Every unit id asked for, in order (full-screen loads and banner loads).
    const std::vector<std::string>& LoadRequests() const { return loadRequests_; }
    // Ad objects and banner views handed out and not yet released.
    int LiveObjects() const { return created_ - released_; }
    int ReleasedObjects() const { return released_; }

    // ---- For the ad objects ----
    // Runs `call` on the main thread once `seconds` of unscaled time passed,
    // at the earliest on the next frame.
    void Schedule(double seconds, std::function<void()> call);
    size_t PendingCount() const { return timer_.PendingCount(); }
    void NoteCreated() { ++created_; }
    void NoteReleased() { ++released_; }
    void NoteLoadRequest(const std::string& unitId) { loadRequests_.push_back(unitId); }

private:
    template <class Ad>
    void Load(int format, const std::string& unitId, LoadCallback<Ad> onLoaded);

    AdScriptBook scripts_;
    bool pauseOnBackground_ = false;
    AdmobRequestConfiguration configuration_;
    bool eventsOnMainThread_ = false;
    bool startFails_ = false;
    double startSeconds_ = 0.2;
    int startCalls_ = 0;
    std::vector<std::string> loadRequests_;
    int created_ = 0;
    int released_ = 0;
    MainThreadTimer timer_;
};
