#pragma once
// AdPresenter: what a stand-in ad network puts on screen. In the window it
// is a modal panel with a countdown and a close button, and a strip at the
// bottom for the banner. Headless runs have none: the networks then follow
// their scripts without anything on screen.
//
// Every call and callback is on the main thread.

#include <functional>
#include <memory>
#include <string>

enum class AdFormat { Interstitial, Rewarded, AppOpen };

// How long the stand-in networks' ads run: a video pays only after its
// whole length.
constexpr float AdSecondsOf(AdFormat format) { return format == AdFormat::Rewarded ? 10.0f : 5.0f; }

struct AdPresentation {
    AdFormat format = AdFormat::Interstitial;
    std::string network;  // shown small on the panel ("first network", ...)
    std::string unitId;
    float seconds = 5.0f;  // the countdown
};

struct AdPresentationCallbacks {
    // The countdown reached zero; a rewarded video has earned its reward.
    std::function<void()> onWatched;
    // The player closed the panel (after or before the countdown's end).
    std::function<void()> onClosed;
};

class AdPresenter {
public:
    virtual ~AdPresenter() = default;

    // Opens the panel over everything; one at a time (false when one is up).
    virtual bool Present(const AdPresentation& presentation, AdPresentationCallbacks callbacks) = 0;
    virtual bool IsPresenting() const = 0;

    virtual void ShowBanner(const std::string& network, const std::string& unitId) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerVisible() const = 0;

    // None by default (headless); the window run sets the panel presenter.
    // A fresh engine world puts none back.
    static std::shared_ptr<AdPresenter> Current();
    static void SetCurrent(std::shared_ptr<AdPresenter> presenter);
};
