/*
 * Routes the end of an ad to the listener that should hear of it, with one table per listener
 * kind, keyed by placement. A caller can bind a listener when it asks for an ad, keep the returned
 * Ref, and pass it to the dispatch once the ad completes; the dispatch overloads without a Ref
 * look the listener up at that moment instead. The tables hold Refs that are tested before use, so
 * a listener may go away while still registered.
 */
#include "ads/ad_listener_registry.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

template <class Listener>
using Table = std::map<AdPlacement, engine::Ref<Listener>>;

// Each listener type gets its own table and its own hook, both made on first use. The hook empties
// the table on a world reset, so registrations do not carry over.
template <class Listener>
Table<Listener>& TableOf() {
    static Table<Listener> table;
    static const bool hooked = (engine::World::AddResetHook([] { table.clear(); }), true);
    (void)hooked;
    return table;
}

// Matches by address over the whole table, so a listener registered for two placements loses both
// entries. erase returns the next entry, which keeps the loop valid.
template <class Listener>
void Unregister(Table<Listener>& table, Listener* listener) {
    for (auto it = table.begin(); it != table.end();)
        it = it->second.Get() == listener ? table.erase(it) : ++it;
}

// The placement's listener, its entry dropped when the listener is gone.
template <class Listener>
engine::Ref<Listener> Registered(Table<Listener>& table, AdPlacement placement) {
    auto it = table.find(placement);
    if (it == table.end()) return nullptr;
    // Dead entries are dropped as they are looked up, so even the Has queries can change the
    // table.
    if (!it->second) {
        table.erase(it);
        return nullptr;
    }
    return it->second;
}

// For a placement of value 3, Named(\"video\", placement) gives \"video of placement 3\".
std::string Named(const char* kind, AdPlacement placement) {
    return std::string(kind) + " of placement " + std::to_string(static_cast<int>(placement));
}

}  // namespace

AdListenerRegistry::Table<IRewardVideoListener>& AdListenerRegistry::RewardListeners() {
    return TableOf<IRewardVideoListener>();
}
AdListenerRegistry::Table<IInterstitialListener>& AdListenerRegistry::InterstitialListeners() {
    return TableOf<IInterstitialListener>();
}

// A placement holds one listener; registering again replaces the earlier one.
void AdListenerRegistry::RegisterRewardListener(AdPlacement placement, IRewardVideoListener* listener) {
    RewardListeners()[placement] = listener;
}

void AdListenerRegistry::RegisterInterstitialListener(AdPlacement placement, IInterstitialListener* listener) {
    InterstitialListeners()[placement] = listener;
}

void AdListenerRegistry::UnregisterRewardListener(IRewardVideoListener* listener) {
    Unregister(RewardListeners(), listener);
}

void AdListenerRegistry::UnregisterInterstitialListener(IInterstitialListener* listener) {
    Unregister(InterstitialListeners(), listener);
}

// The asker wins over the registered listener. The choice is fixed here: a later registration for
// the placement does not change the Ref already returned. With neither present the Ref is empty.
engine::Ref<IRewardVideoListener> AdListenerRegistry::BindReward(AdPlacement placement,
                                                                 IRewardVideoListener* asker) {
    return asker ? engine::Ref<IRewardVideoListener>(asker) : Registered(RewardListeners(), placement);
}

engine::Ref<IInterstitialListener> AdListenerRegistry::BindInterstitial(AdPlacement placement,
                                                                       IInterstitialListener* asker) {
    return asker ? engine::Ref<IInterstitialListener>(asker) : Registered(InterstitialListeners(), placement);
}

void AdListenerRegistry::DispatchRewardComplete(AdPlacement placement,
                                                const engine::Ref<IRewardVideoListener>& bound) {
    if (placement == AdPlacement::ATD_NONE) return;
    // The bound listener may have gone since the ad was asked for, so it is fetched and tested at
    // the moment of the call.
    if (IRewardVideoListener* listener = bound.Get()) {
        listener->OnRewardVideoComplete(placement);
        return;
    }
    // A lost reward is logged because a player may be owed it; the interstitial dispatch passes
    // over a missing listener silently.
    engine::Log::Warning("[Ads] The reward " + Named("video", placement) +
                         " has no living listener; nobody is paid.");
}

void AdListenerRegistry::DispatchInterstitialComplete(AdPlacement placement,
                                                      const engine::Ref<IInterstitialListener>& bound) {
    if (placement == AdPlacement::ATD_NONE) return;
    if (IInterstitialListener* listener = bound.Get()) listener->OnInterstitialComplete(placement);
}

// For callers holding no Ref: whoever is registered when the ad completes is told.
void AdListenerRegistry::DispatchRewardComplete(AdPlacement placement) {
    DispatchRewardComplete(placement, Registered(RewardListeners(), placement));
}

void AdListenerRegistry::DispatchInterstitialComplete(AdPlacement placement) {
    DispatchInterstitialComplete(placement, Registered(InterstitialListeners(), placement));
}

// True only while the registered listener is alive, not merely because an entry exists.
bool AdListenerRegistry::HasRewardListener(AdPlacement placement) {
    return Registered(RewardListeners(), placement) != nullptr;
}

bool AdListenerRegistry::HasInterstitialListener(AdPlacement placement) {
    return Registered(InterstitialListeners(), placement) != nullptr;
}
