#include "ads/ads_manager.h"

void AdsManager::Awake() {
    // A second manager never replaces the first.
    if (!instance_) instance_ = this;
}

void AdsManager::RequestInterstitialAds() {
    if (m_removeAdsFlag || interstitialReady_) return;
    interstitialRequested_ = true;
}

bool AdsManager::IsInterstitialReady() const { return interstitialReady_ && !m_removeAdsFlag; }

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
