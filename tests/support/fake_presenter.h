#pragma once
// A presenter the test drives by hand: a shown ad stays up until the test
// watches it to the end or closes it for the player. Read on the main thread.

#include <string>
#include <thread>

#include "platform/ad_presenter.h"

namespace testsupport {

class FakePresenter : public AdPresenter {
public:
    bool Present(const AdPresentation& presentation, AdPresentationCallbacks callbacks) override {
        presentThread = std::this_thread::get_id();
        if (refuse || presenting) return false;
        presenting = true;
        last = presentation;
        callbacks_ = std::move(callbacks);
        return true;
    }
    bool IsPresenting() const override { return presenting; }
    void ShowBanner(const std::string&, const std::string& unitId) override { banner = unitId; }
    void HideBanner() override { banner.clear(); }
    bool IsBannerVisible() const override { return !banner.empty(); }

    void Watch() {
        if (callbacks_.onWatched) callbacks_.onWatched();
    }
    void Close() {
        presenting = false;
        if (auto closed = callbacks_.onClosed) closed();
    }

    bool refuse = false;     // every Present answers false
    bool presenting = false;
    AdPresentation last;     // the ad shown last
    std::string banner;      // the banner's unit id while it shows
    std::thread::id presentThread;

private:
    AdPresentationCallbacks callbacks_;
};

}  // namespace testsupport
