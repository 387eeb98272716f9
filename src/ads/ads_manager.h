#pragma once
// AdsManager: the ad manager's registered instance. Declared here with the
// request of a level load; the advertising subsystem builds it out.

#include "foundation/t_single_behaviour.h"

class AdsManager : public TSingleBehaviour<AdsManager> {
    ENGINE_COMPONENT(AdsManager)

public:
    // Asks for an interstitial whatever the show limit; remove-ads still blocks it.
    void RequestInterstitialAdsIgnoreLimit() {}

protected:
    bool WantsUpdates() const override { return false; }
};
