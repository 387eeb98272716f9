#include "ads/ads_manager.h"

void AdsManager::RequestInterstitialAds() {
    if (removeAds_ || m_showLimitFlag || interstitialReady_) return;
    interstitialRequested_ = true;
}

bool AdsManager::ShowInterstitial(AdPlacement placement) {
    if (!IsInterstitialReady()) return false;
    interstitialReady_ = false;
    m_interstitialPlacement = placement;
    return true;
}

void AdsManager::LoadInterstitialAdsSuccess() {
    interstitialRequested_ = false;
    interstitialReady_ = true;
}
