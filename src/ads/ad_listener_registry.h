#pragma once
// AdListenerRegistry: whom the ad manager tells that an ad has finished.
// Features register for their placement when they start; a later
// registration for a placement replaces the earlier one.
//
// A show binds its ad to a listener: the one that asked, or the placement's
// listener at that moment. The ad's end goes to that listener alone, so a
// dialog registering later for the same placement is never paid for a video
// another one started. Listeners are held by liveness handle: a destroyed one
// is never called and its entry goes.

#include <map>

#include "engine/core/ref.h"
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
    AdListenerRegistry() = delete;

    static void RegisterRewardListener(AdPlacement placement, IRewardVideoListener* listener);
    static void RegisterInterstitialListener(AdPlacement placement, IInterstitialListener* listener);
    // Drops every entry of `listener` (a dialog that goes before its scene).
    static void UnregisterRewardListener(IRewardVideoListener* listener);
    static void UnregisterInterstitialListener(IInterstitialListener* listener);

    // The listener a show of `placement` binds to: `asker` when given, else
    // the placement's registered one (none when it is gone).
    static engine::Ref<IRewardVideoListener> BindReward(AdPlacement placement, IRewardVideoListener* asker);
    static engine::Ref<IInterstitialListener> BindInterstitial(AdPlacement placement, IInterstitialListener* asker);

    // Calls the bound listener with the placement; a dead or empty binding,
    // or placement ATD_NONE, is logged and dropped.
    static void DispatchRewardComplete(AdPlacement placement, const engine::Ref<IRewardVideoListener>& bound);
    static void DispatchInterstitialComplete(AdPlacement placement,
                                             const engine::Ref<IInterstitialListener>& bound);

    // The registered listeners' calls, for a placement without a show: a
    // test, or a feature that finishes its own ad.
    static void DispatchRewardComplete(AdPlacement placement);
    static void DispatchInterstitialComplete(AdPlacement placement);

    static bool HasRewardListener(AdPlacement placement);
    static bool HasInterstitialListener(AdPlacement placement);

private:
    template <class Listener>
    using Table = std::map<AdPlacement, engine::Ref<Listener>>;
    static Table<IRewardVideoListener>& RewardListeners();
    static Table<IInterstitialListener>& InterstitialListeners();
};
