#pragma once
// AdListenerRegistry: who hears that an interstitial of a placement ended,
// and who is paid when a rewarded video of a placement completes.
// One listener per placement; a listener unregisters before it goes.

#include <map>

#include "foundation/ad_placement.h"

class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialComplete(AdPlacement placement) = 0;
};

class IRewardVideoListener {
public:
    virtual ~IRewardVideoListener() = default;
    virtual void OnRewardVideoComplete(AdPlacement placement) = 0;
};

class AdListenerRegistry {
public:
    static void RegisterInterstitialListener(AdPlacement placement, IInterstitialListener* listener) {
        Listeners()[placement] = listener;
    }
    static void UnregisterInterstitialListener(IInterstitialListener* listener) {
        for (auto it = Listeners().begin(); it != Listeners().end();)
            it = it->second == listener ? Listeners().erase(it) : ++it;
    }
    // Called by the ad module when an interstitial closes or fails.
    static void NotifyInterstitialComplete(AdPlacement placement) {
        auto it = Listeners().find(placement);
        if (it != Listeners().end() && it->second) it->second->OnInterstitialComplete(placement);
    }

    // A later registration for the placement replaces the earlier.
    static void RegisterRewardListener(AdPlacement placement, IRewardVideoListener* listener) {
        RewardListeners()[placement] = listener;
    }
    static void UnregisterRewardListener(IRewardVideoListener* listener) {
        for (auto it = RewardListeners().begin(); it != RewardListeners().end();)
            it = it->second == listener ? RewardListeners().erase(it) : ++it;
    }
    // Called by the ad module's per-frame work when a video has paid.
    static void NotifyRewardVideoComplete(AdPlacement placement) {
        auto it = RewardListeners().find(placement);
        if (it != RewardListeners().end() && it->second) it->second->OnRewardVideoComplete(placement);
    }

private:
    static std::map<AdPlacement, IRewardVideoListener*>& RewardListeners() {
        static std::map<AdPlacement, IRewardVideoListener*> listeners;
        return listeners;
    }
    static std::map<AdPlacement, IInterstitialListener*>& Listeners() {
        static std::map<AdPlacement, IInterstitialListener*> listeners;
        return listeners;
    }
};
