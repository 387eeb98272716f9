#pragma once
// GetFreeCoinsDialog: the free-coins offer, one rewarded video for coins.
// The hub pays for the placement every opener uses; the dialog itself pays
// for the store-close placement.

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/ad_placement.h"
#include "shell/hub_dialog.h"

class GetFreeCoinsDialog : public HubDialog, public IRewardVideoListener {
    ENGINE_COMPONENT(GetFreeCoinsDialog)

public:
    // Keeps the placement, clears the watched mark, shows the offer (in the
    // hub's shown-dialog slot) with its watch button usable and asks for an
    // interstitial to be loaded.
    void OpenDialog(AdPlacement placement);
    // The watch button: a rewarded video on the placement; once it starts the
    // button is spent until the next opening.
    void OnClickFreeCoin();
    // The close button: an interstitial when no video was watched, then hide.
    void OnClickFreeClose();
    // Pays an opening on APD_GET_GOLD_STORE_CLOSE_ADS: closes, then grants
    // the coins.
    void OnRewardVideoComplete(AdPlacement placement) override;

    static constexpr int kVideoCoins = 100;

    engine::Ref<engine::GameObject> m_getBtnObj;
    AdPlacement m_adsPlacement = AdPlacement::ATD_NONE;
    bool m_isWatchedAds = false;

protected:
    void Awake() override {
        AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_GOLD_STORE_CLOSE_ADS, this);
    }
};
