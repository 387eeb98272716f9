/*
 * Turns the open and close requests left in m_state into calls on the ad facade, made from Update.
 * The banner is hidden only after the facade has shown an ad, so a refused show leaves it as it
 * was.
 */
#include "ads/native_ads_panel.h"

#include "ads/ad_show_facade.h"
#include "puzzle/game_controller.h"

int NativeAdsPanel::Level() {
    GameController* game = GameController::Instance();
    return game ? game->LastCompletedLevelNumber() : 0;
}

void NativeAdsPanel::SetShown(bool shown) { GetGameObject()->SetActive(shown); }

void NativeAdsPanel::OpenNativeAds() {
    if (!AdShowFacade::GetInstance()->IsNativeReady(Level())) {
        SetShown(false);
        return;
    }
    // An open while another is pending or an ad is showing changes nothing; only a waiting panel
    // can start.
    if (m_state != NativeAdPanelState::RS_WAITING) return;
    m_state = NativeAdPanelState::RS_OPEN_PANEL;
    SetShown(true);
}

void NativeAdsPanel::CloseNativeAds() {
    // A hidden panel ignores the close: its state stays, and no close or banner resume reaches the
    // facade.
    if (GetGameObject()->ActiveSelf()) m_state = NativeAdPanelState::RS_CLOSE_PANEL;
}

void NativeAdsPanel::Update() {
    AdShowFacade* facade = AdShowFacade::GetInstance();
    switch (m_state) {
        case NativeAdPanelState::RS_CLOSE_PANEL:
            facade->CloseNativeAd(Level(), 1);
            facade->ResumeBanner();
            SetShown(false);
            m_state = NativeAdPanelState::RS_WAITING;
            break;
        case NativeAdPanelState::RS_OPEN_PANEL:
            if (!facade->IsNativeReady(Level())) break;  // wait for it
            if (facade->ShowNativeAd(Level(), this)) {
                facade->HideBanner();
                m_state = NativeAdPanelState::RS_ADS_SHOWING;
            } else {
                SetShown(false);
                m_state = NativeAdPanelState::RS_WAITING;
            }
            break;
        case NativeAdPanelState::RS_WAITING:
        case NativeAdPanelState::RS_ADS_SHOWING: break;
    }
}
