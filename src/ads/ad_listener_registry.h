#pragma once
// AdListenerRegistry: who hears that an interstitial of a placement ended.
// One listener per placement; a listener unregisters before it goes.

#include <map>

#include "foundation/ad_placement.h"

class IInterstitialListener {
public:
    virtual ~IInterstitialListener() = default;
    virtual void OnInterstitialComplete(AdPlacement placement) = 0;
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

private:
    static std::map<AdPlacement, IInterstitialListener*>& Listeners() {
        static std::map<AdPlacement, IInterstitialListener*> listeners;
        return listeners;
    }
};
