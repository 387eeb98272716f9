#include "ads/ads_manager.h"

#include "data/user_data_container.h"
#include "foundation/debug_log_util.h"

void AdsManager::Start() {
    if (DebugLogUtil::IsEditorPlatform()) return;
    if (UserDataContainer* data = UserDataContainer::GetInstance()) {
        data->RequestUpdateAdsId();
        data->RequestAdsConfig();
    }
}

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
