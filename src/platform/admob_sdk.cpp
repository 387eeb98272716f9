/*
 * Simulates an ad network's SDK on one timer. Initialize and the load calls settle their result
 * when called, the loads by taking the unit's script, and deliver it later through Schedule. Ads
 * and banner views get a weak pointer back to the SDK, which they use to schedule their own events
 * and to report their release for the LiveObjects count.
 */
#include "platform/admob_sdk.h"

#include <algorithm>

#include "engine/core/world.h"
#include "platform/ad_presenter.h"
#include "platform/admob_app_open_ad.h"
#include "platform/admob_banner_view.h"
#include "platform/admob_interstitial_ad.h"
#include "platform/admob_rewarded_ad.h"

// A reset puts a new SDK in the slot; ads of the old one hold it weakly and can schedule nothing
// more once its last owner lets go.
std::shared_ptr<AdmobSdk> AdmobSdk::Current() {
    static std::shared_ptr<AdmobSdk> current = std::make_shared<AdmobSdk>();
    static const bool hooked = (engine::World::AddResetHook([] { current = std::make_shared<AdmobSdk>(); }), true);
    (void)hooked;
    return current;
}

void AdmobSdk::Initialize(StartCallback onComplete) {
    ++startCalls_;
    // Read now, so a later SetStartFails does not change a start already under way.
    bool fails = startFails_;
    Schedule(startSeconds_, [fails, onComplete = std::move(onComplete)] {
        if (!onComplete) return;
        if (fails) {
            onComplete(nullptr);
        } else {
            AdmobInitStatus status;
            // The status lives on the stack: a callback must copy what it wants to keep.
            onComplete(&status);
        }
    });
}

template <class Ad>
void AdmobSdk::Load(int format, const std::string& unitId, LoadCallback<Ad> onLoaded) {
    NoteLoadRequest(unitId);
    // The turn is used up at the request, not at the answer, even when the id is empty or no
    // answer ever comes.
    AdScript script = scripts_.TakeForLoad(unitId);
    // The network knows no unit by an empty id.
    if (unitId.empty()) {
        script.load = AdLoadOutcome::Fails;
        script.failMessage = "The ad unit id is empty.";
    }
    if (script.load == AdLoadOutcome::NeverAnswers) return;
    std::weak_ptr<AdmobSdk> self = weak_from_this();
    Schedule(script.answerSeconds, [self, format, unitId, script, onLoaded = std::move(onLoaded)] {
        auto sdk = self.lock();
        if (!sdk || !onLoaded) return;
        switch (script.load) {
            case AdLoadOutcome::Loads: {
                sdk->NoteCreated();
                onLoaded(std::make_shared<Ad>(static_cast<AdFormat>(format), unitId, script, self), nullptr);
                break;
            }
            case AdLoadOutcome::Fails: {
                AdmobAdError error{script.failMessage};
                onLoaded(nullptr, &error);
                break;
            }
            default: onLoaded(nullptr, nullptr); break;
        }
    });
}

void AdmobSdk::LoadInterstitial(const std::string& unitId, const AdmobAdRequest&,
                                LoadCallback<AdmobInterstitialAd> onLoaded) {
    Load<AdmobInterstitialAd>(static_cast<int>(AdFormat::Interstitial), unitId, std::move(onLoaded));
}

void AdmobSdk::LoadRewarded(const std::string& unitId, const AdmobAdRequest&, LoadCallback<AdmobRewardedAd> onLoaded) {
    Load<AdmobRewardedAd>(static_cast<int>(AdFormat::Rewarded), unitId, std::move(onLoaded));
}

void AdmobSdk::LoadAppOpen(const std::string& unitId, const AdmobAdRequest&, LoadCallback<AdmobAppOpenAd> onLoaded) {
    Load<AdmobAppOpenAd>(static_cast<int>(AdFormat::AppOpen), unitId, std::move(onLoaded));
}

std::shared_ptr<AdmobBannerView> AdmobSdk::CreateBannerView(const std::string& unitId, AdmobAdSize size,
                                                            AdmobAdPosition position) {
    NoteCreated();
    return std::make_shared<AdmobBannerView>(unitId, size, position, weak_from_this());
}

// A width of 640 gives a height of 80; 320 gives 40, raised to 50; 800 gives 100, cut to 90.
// Widths below 1 count as 1.
AdmobAdSize AdmobSdk::AnchoredAdaptiveBannerSize(int screenWidth) const {
    AdmobAdSize size;
    size.width = std::max(screenWidth, 1);
    // Adaptive banners keep roughly the standard banner's proportions, within bounds.
    size.height = std::clamp(size.width / 8, 50, 90);
    return size;
}

void AdmobSdk::Schedule(double seconds, std::function<void()> call) {
    // Weak, because the timer is a member: a strong pointer in a waiting call would keep its own
    // SDK alive.
    std::weak_ptr<AdmobSdk> self = weak_from_this();
    // The SDK stays while its answers run.
    timer_.After(seconds, [self, call = std::move(call)] {
        if (auto sdk = self.lock()) call();
    });
}
