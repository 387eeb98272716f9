#pragma once
// AdPanelPresenter: the window run's ad presenter. An ad shows as a modal
// panel over every canvas of the game, kept across scene switches: it takes
// every tap beneath it, counts down on unscaled time (so a paused game does
// not stop it), and closes on its close button or on the back key, which
// then never reaches the game. The banner is a strip along the bottom.

#include "platform/ad_banner_view.h"
#include "platform/ad_panel_view.h"
#include "platform/ad_presenter.h"

class AdPanelPresenter : public AdPresenter {
public:
    AdPanelPresenter();
    ~AdPanelPresenter() override;
    AdPanelPresenter(const AdPanelPresenter&) = delete;
    AdPanelPresenter& operator=(const AdPanelPresenter&) = delete;

    bool Present(const AdPresentation& presentation, AdPresentationCallbacks callbacks) override;
    bool IsPresenting() const override;

    void ShowBanner(const std::string& network, const std::string& unitId) override;
    void HideBanner() override;
    bool IsBannerVisible() const override;

private:
    // Once a frame, in the input phase: before any component reads the
    // back key.
    void Tick();
    void Close();

    AdPanelView panel_;
    AdBannerView banner_;
    AdPresentationCallbacks callbacks_;
    bool presenting_ = false;
    bool watched_ = false;
    float total_ = 0;
    float remaining_ = 0;
    int hook_ = 0;
};
