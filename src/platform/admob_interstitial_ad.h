#pragma once
// AdmobInterstitialAd: a loaded interstitial of the first network's stand-in.

#include "platform/admob_full_screen_ad.h"

class AdmobInterstitialAd : public AdmobFullScreenAd {
public:
    using AdmobFullScreenAd::AdmobFullScreenAd;
    void Show() { Present({}); }
};
