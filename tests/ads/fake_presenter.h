/*
 * Present stores the ad's data and callbacks and returns at once, leaving the panel open until the
 * test calls Close.
 */
#pragma once
// A presenter the test drives by hand: it keeps the open panel's callbacks
// and the banner strip's state.

#include <string>

#include "platform/ad_presenter.h"

namespace adstest {

class FakePresenter : public AdPresenter {
public:
    bool Present(const AdPresentation& presentation, AdPresentationCallbacks callbacks) override {
        // A second panel is refused before anything is stored, so the open one keeps its data and
        // callbacks.
        if (presenting_) return false;
        presenting_ = true;
        last = presentation;
        callbacks_ = std::move(callbacks);
        return true;
    }
    bool IsPresenting() const override { return presenting_; }
    void ShowBanner(const std::string&, const std::string&) override { bannerVisible_ = true; }
    void HideBanner() override { bannerVisible_ = false; }
    bool IsBannerVisible() const override { return bannerVisible_; }

    void Watch() {
        if (callbacks_.onWatched) callbacks_.onWatched();
    }
    void Close() {
        // The flag drops and the callback is copied first, so onClosed may present the next ad,
        // which overwrites callbacks_, without destroying the function being run.
        presenting_ = false;
        if (auto closed = callbacks_.onClosed) closed();
    }

    AdPresentation last;

private:
    bool presenting_ = false;
    bool bannerVisible_ = false;
    AdPresentationCallbacks callbacks_;
};

}  // namespace adstest
