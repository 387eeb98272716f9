#include "ads/ad_show_facade.h"

#include "ads/ads_manager.h"

void AdShowFacade::HideBanner() {
    if (AdsManager* ads = AdsManager::GetInstance()) ads->HideBanner();
}

bool AdShowFacade::ShowHomeButtonInterstitial(int lastCompletedLevelNumber, AdPlacement placement) {
    if (lastCompletedLevelNumber <= 0) return false;
    AdsManager* ads = AdsManager::GetInstance();
    if (!ads) return false;
    if (ads->ShowInterstitial(placement)) return true;
    ads->RequestInterstitialAds();
    return false;
}
