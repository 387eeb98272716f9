/*
 * Takes ids without keeping them and passes the two native-ad calls on to the shared
 * MaxNativeAdHelper, whose show answers false and whose close does nothing.
 */
#include "ads/idle_ad_adapters.h"

#include "ads/max_native_ad_helper.h"

// The idle network takes its ids and starts nothing.
void MaxAdAdapter::Init(std::string_view, std::string_view, std::string_view, std::string_view, std::string_view,
                        std::string_view) {}
void MaxAdAdapter::ReloadAdIds(std::string_view, std::string_view, std::string_view, std::string_view,
                               std::string_view) {}

bool MaxAdAdapter::ShowNativeAd(NativeAdsPanel* panel) { return MaxNativeAdHelper::GetInstance()->ShowNativeAd(panel); }
void MaxAdAdapter::CloseNativeAd(int state) { MaxNativeAdHelper::GetInstance()->CloseNativeAd(state); }
