#pragma once
// AdShowFacade: the front the features call to show ads, with the game's
// rules in front of the ad manager. Declared here with the calls of a level
// load; the advertising subsystem adds the rest.

#include "foundation/plain_singleton.h"

class AdShowFacade : public PlainSingleton<AdShowFacade> {
public:
    // An interstitial at the placement, unless the guide runs or the last
    // completed level is below 2.
    void ShowInterstitial(int /*placement*/) {}
    // From level 1 on, the banner (requested when none is loaded).
    void ShowBanner(int /*lastCompletedLevel*/) {}
    // Levels 6 and 7 reached and a rewarded video ready; none is here.
    bool CanOfferFreeGlowworm(int /*lastCompletedLevel*/, int /*levelNumber*/) { return false; }
};
