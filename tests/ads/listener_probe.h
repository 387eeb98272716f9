/*
 * Appends the placement of each completed reward video and each completed interstitial to its own
 * list, in call order, so a test can compare whole lists and notice a repeated, missing or
 * misplaced callback.
 */
#pragma once
// A feature's stand-in that records which ads ended for it.

#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace adstest {

class ListenerProbe : public engine::Component, public IRewardVideoListener, public IInterstitialListener {
    ENGINE_COMPONENT(ListenerProbe)

public:
    static ListenerProbe* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<ListenerProbe>();
    }
    void OnRewardVideoComplete(AdPlacement placement) override { rewards.push_back(placement); }
    void OnInterstitialComplete(AdPlacement placement) override { closes.push_back(placement); }

    std::vector<AdPlacement> rewards;
    std::vector<AdPlacement> closes;
};

}  // namespace adstest
