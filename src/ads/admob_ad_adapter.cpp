// Stand-in bodies until the first network's adapter lands.
#include "ads/admob_ad_adapter.h"

class AdmobInterstitialLoader {};
class AdmobRewardedSlot {};
class AdmobAppOpenSlot {};
class AdmobBannerSlot {};
class NativeAdSlot {};

AdmobAdAdapter::AdmobAdAdapter() = default;
AdmobAdAdapter::~AdmobAdAdapter() = default;
void AdmobAdAdapter::Init(const std::string&) {}
bool AdmobAdAdapter::RequestInterstitial(std::string_view) { return false; }
bool AdmobAdAdapter::IsInterstitialReady(std::string_view) { return false; }
bool AdmobAdAdapter::ShowInterstitial(std::string_view) { return false; }
bool AdmobAdAdapter::RequestRewardVideo(std::string_view) { return false; }
bool AdmobAdAdapter::IsRewardVideoReady(std::string_view) { return false; }
bool AdmobAdAdapter::ShowRewardVideo(std::string_view) { return false; }
void AdmobAdAdapter::RequestBanner() {}
void AdmobAdAdapter::ShowBanner() {}
void AdmobAdAdapter::ResumeBanner() {}
void AdmobAdAdapter::HideBanner() {}
void AdmobAdAdapter::DestroyBanner() {}
bool AdmobAdAdapter::IsBannerReady() const { return false; }
bool AdmobAdAdapter::IsBannerShowing() const { return false; }
bool AdmobAdAdapter::RequestAppOpenAd() { return false; }
bool AdmobAdAdapter::IsAppOpenAdAvailable() { return false; }
bool AdmobAdAdapter::ShowAppOpenAd() { return false; }
void AdmobAdAdapter::ReloadAdIds() {}
void AdmobAdAdapter::Destroy() {}
