#pragma once
// AdShowFacade: the front the features call to show ads; it puts the game's
// rules in front of the ad manager. Declared here with the calls the screen
// manager makes; the advertising subsystem adds the rest.

#include "foundation/ad_placement.h"
#include "foundation/plain_singleton.h"

class AdShowFacade : public PlainSingleton<AdShowFacade> {
public:
    // Hides the banner through the ad manager.
    void HideBanner();
    // The interstitial of the home button: false for level 0 or below; true
    // when the manager shows one for the placement; otherwise a load is
    // asked for and the answer is false.
    bool ShowHomeButtonInterstitial(int lastCompletedLevelNumber, AdPlacement placement);
    // The back button shows no ad in this build.
    bool ShowBackInterstitial(int /*lastCompletedLevelNumber*/, AdPlacement /*placement*/) { return false; }
    // An interstitial at the placement, unless the guide runs or the last
    // completed level is below 2 (the advertising subsystem adds the rules).
    // Whether one was shown; none is shown until the rules are added.
    bool ShowInterstitial(int /*placement*/) { return false; }
    // From level 1 on, the banner (requested when none is loaded).
    void ShowBanner(int /*lastCompletedLevel*/) {}
    // Levels 6 and 7 reached and a rewarded video ready; none is here yet.
    bool CanOfferFreeGlowworm(int /*lastCompletedLevel*/, int /*levelNumber*/) { return false; }
};
