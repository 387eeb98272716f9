/*
 * Carries one loaded ad through its single show. Present marks the ad as used, then either opens
 * the presenter's panel, whose callbacks report the reward and the close, or, with no presenter,
 * plays the load's script over later frames. Deferred events pass through Later, which drops them
 * once the ad is destroyed or gone.
 */
#include "platform/admob_full_screen_ad.h"

#include "platform/admob_sdk.h"

namespace {
constexpr const char* kNetworkName = "first network";
}

AdmobFullScreenAd::AdmobFullScreenAd(AdFormat format, std::string unitId, AdScript script,
                                     std::weak_ptr<AdmobSdk> sdk)
    : format_(format), unitId_(std::move(unitId)), script_(std::move(script)), sdk_(std::move(sdk)) {}

bool AdmobFullScreenAd::CanShow() const { return !destroyed_ && !shown_ && script_.canShow; }

void AdmobFullScreenAd::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Emptying the handlers also lets go of whatever they captured.
    OnAdFullScreenContentOpened = nullptr;
    OnAdFullScreenContentClosed = nullptr;
    OnAdFullScreenContentFailed = nullptr;
    if (auto sdk = sdk_.lock()) sdk->NoteReleased();
}

void AdmobFullScreenAd::Present(std::function<void(const AdmobReward&)> onReward) {
    if (destroyed_) return;
    if (shown_) {
        Later([](AdmobFullScreenAd& ad) { ad.Failed("The ad has already been shown."); });
        return;
    }
    // Set before the outcome is known, so a show that fails still uses up the ad and CanShow turns
    // false.
    shown_ = true;
    if (script_.showFails) {
        Later([](AdmobFullScreenAd& ad) { ad.Failed("The ad failed to show."); });
        return;
    }
    if (std::shared_ptr<AdPresenter> presenter = AdPresenter::Current()) {
        PresentOnPanel(*presenter, std::move(onReward));
    } else {
        FollowScript(std::move(onReward));
    }
}

void AdmobFullScreenAd::PresentOnPanel(AdPresenter& presenter, std::function<void(const AdmobReward&)> onReward) {
    AdPresentation presentation;
    presentation.format = format_;
    presentation.network = kNetworkName;
    presentation.unitId = unitId_;
    presentation.seconds = AdSecondsOf(format_);
    // Weak, so that callbacks held by the presenter do not keep the ad alive.
    std::weak_ptr<AdmobFullScreenAd> self = weak_from_this();
    AdPresentationCallbacks callbacks;
    // The player watched it: the reward belongs to the show, whatever became of the ad.
    if (onReward) callbacks.onWatched = [onReward] { onReward(AdmobReward{}); };
    callbacks.onClosed = [self] {
        if (auto ad = self.lock(); ad && !ad->destroyed_) ad->Closed();
    };
    if (!presenter.Present(presentation, std::move(callbacks))) {
        Later([](AdmobFullScreenAd& ad) { ad.Failed("Another ad is on screen."); });
        return;
    }
    Opened();
}

void AdmobFullScreenAd::FollowScript(std::function<void(const AdmobReward&)> onReward) {
    AdRewardTiming timing = script_.reward;
    std::weak_ptr<AdmobSdk> sdk = sdk_;
    // Opening and closing sit in two nested Later calls, so they land on different frames. With
    // BeforeClose the reward comes between them, right after the open event.
    Later([timing, onReward, sdk](AdmobFullScreenAd& ad) {
        ad.Opened();
        if (timing == AdRewardTiming::BeforeClose && onReward) onReward(AdmobReward{});
        ad.Later([timing, onReward, sdk](AdmobFullScreenAd& ad) {
            ad.Closed();
            // With Never the show just ends here, and with BeforeClose the reward has already been
            // paid.
            if (timing != AdRewardTiming::AfterClose || !onReward) return;
            // A late reward comes after the close, released ad or not.
            if (auto network = sdk.lock()) network->Schedule(0, [onReward] { onReward(AdmobReward{}); });
        });
    });
}

void AdmobFullScreenAd::Later(std::function<void(AdmobFullScreenAd&)> event) {
    auto sdk = sdk_.lock();
    // With the SDK gone nothing can run the event, so it is dropped.
    if (!sdk) return;
    std::weak_ptr<AdmobFullScreenAd> self = weak_from_this();
    sdk->Schedule(0, [self, event = std::move(event)] {
        // Held for the event: its handlers may drop the last other owner.
        if (auto ad = self.lock(); ad && !ad->destroyed_) event(*ad);
    });
}

void AdmobFullScreenAd::Opened() {
    if (OnAdFullScreenContentOpened) OnAdFullScreenContentOpened();
}

void AdmobFullScreenAd::Closed() {
    // The handler may destroy the ad, which empties this member, so a copy is what runs.
    if (auto handler = OnAdFullScreenContentClosed) handler();
}

void AdmobFullScreenAd::Failed(const std::string& message) {
    if (auto handler = OnAdFullScreenContentFailed) handler(AdmobAdError{message});
}
