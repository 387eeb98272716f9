// Stand-in bodies until the idle adapters land.
#include "ads/idle_ad_adapters.h"

void MaxAdAdapter::Init(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                        std::string_view) {}
void MaxAdAdapter::ReloadAdIds(std::string_view, std::string_view, std::string_view, std::string_view,
                               std::string_view) {}
bool MaxAdAdapter::ShowNativeAd(NativeAdsPanel*) { return false; }
void MaxAdAdapter::CloseNativeAd(int) {}
