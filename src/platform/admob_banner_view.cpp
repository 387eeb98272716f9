/*
 * Runs banner loads by the unit's script through the SDK's scheduler, and puts the banner on the
 * current presenter's strip. A destroyed view ignores loads, shows and hides. The SDK is held
 * weakly, so a view that outlives it no longer loads.
 */
#include "platform/admob_banner_view.h"

#include "platform/ad_presenter.h"
#include "platform/admob_sdk.h"

AdmobBannerView::AdmobBannerView(std::string unitId, AdmobAdSize size, AdmobAdPosition position,
                                 std::weak_ptr<AdmobSdk> sdk)
    : unitId_(std::move(unitId)), size_(size), position_(position), sdk_(std::move(sdk)) {}

void AdmobBannerView::LoadAd(const AdmobAdRequest&) {
    auto sdk = sdk_.lock();
    if (!sdk || destroyed_) return;
    sdk->NoteLoadRequest(unitId_);
    AdScript script = sdk->Scripts().TakeForLoad(unitId_);
    if (script.load == AdLoadOutcome::NeverAnswers) return;
    std::weak_ptr<bool> alive = alive_;
    sdk->Schedule(script.answerSeconds, [this, alive, script] {
        // The flag dies with the view, so it is tested first: destroyed_ is read through this.
        if (alive.expired() || destroyed_) return;
        if (script.load == AdLoadOutcome::Loads) {
            // Called through a copy, since the handler may call Destroy, which empties the member.
            if (auto handler = OnBannerAdLoaded) handler();
            return;
        }
        AdmobAdError error{script.load == AdLoadOutcome::Fails ? script.failMessage : "No fill."};
        if (auto handler = OnBannerAdLoadFailed) handler(error);
    });
}

void AdmobBannerView::Show() {
    if (destroyed_) return;
    visible_ = true;
    if (auto presenter = AdPresenter::Current()) presenter->ShowBanner("first network", unitId_);
}

void AdmobBannerView::Hide() {
    if (destroyed_) return;
    bool wasVisible = visible_;
    visible_ = false;
    if (auto presenter = AdPresenter::Current(); presenter && wasVisible) presenter->HideBanner();
}

void AdmobBannerView::Destroy() {
    if (destroyed_) return;
    // Hide does nothing once destroyed_ is set, so it has to come first.
    Hide();
    destroyed_ = true;
    OnBannerAdLoaded = nullptr;
    OnBannerAdLoadFailed = nullptr;
    if (auto sdk = sdk_.lock()) sdk->NoteReleased();
}
