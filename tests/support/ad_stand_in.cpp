/*
 * Prepares the ad layer in two steps: the ids and the presenter, then the networks' scripts and
 * the manager that runs on them.
 */
#include "support/ad_stand_in.h"

#include "engine/core/game_object.h"
#include "support/ad_fill.h"
#include "support/shipped_ad_ids.h"

namespace testsupport {

std::shared_ptr<FakePresenter> UseFakeAdPresenter() {
    UseShippedAdIds();
    auto presenter = std::make_shared<FakePresenter>();
    AdPresenter::SetCurrent(presenter);
    return presenter;
}

AdsManager* StartAdsManager(bool filled) {
    // The scripts come first, so the manager never runs on the networks' own defaults.
    if (filled) QuickAdFill();
    else NoAdFill();
    AdsManager* ads = engine::GameObject::Create("ads")->AddComponent<AdsManager>();
    ads->SetAdsShowLimit(false);
    return ads;
}

}  // namespace testsupport
