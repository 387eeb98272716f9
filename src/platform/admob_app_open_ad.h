#pragma once
// AdmobAppOpenAd: a loaded app-open ad of the first network's stand-in.

#include "platform/admob_full_screen_ad.h"

class AdmobAppOpenAd : public AdmobFullScreenAd {
public:
    using AdmobFullScreenAd::AdmobFullScreenAd;
    void Show() { Present({}); }
};
