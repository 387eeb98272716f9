// Stand-in bodies until the mediation network's adapter lands.
#include "ads/topon_ad_adapter.h"

TopOnAdAdapter::TopOnAdAdapter() = default;
TopOnAdAdapter::~TopOnAdAdapter() = default;
void TopOnAdAdapter::Init() {}
void TopOnAdAdapter::ReloadAdIds() {}
bool TopOnAdAdapter::RequestInterstitial() { return true; }
bool TopOnAdAdapter::IsInterstitialReady() { return false; }
bool TopOnAdAdapter::ShowInterstitial() { return false; }
bool TopOnAdAdapter::RequestRewardVideo() { return true; }
bool TopOnAdAdapter::IsRewardVideoReady() { return false; }
bool TopOnAdAdapter::ShowRewardVideo() { return false; }
void TopOnAdAdapter::RequestBanner() {}
void TopOnAdAdapter::ShowBanner() {}
void TopOnAdAdapter::ResumeBanner() {}
void TopOnAdAdapter::HideBanner() {}
void TopOnAdAdapter::DestroyBanner() {}
