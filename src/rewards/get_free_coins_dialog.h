#pragma once
// GetFreeCoinsDialog: the free-coins offer, one rewarded video for coins.
// Declared here with its opener; the rewards subsystem adds the video, the
// buttons and the listener.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/ad_placement.h"
#include "shell/hub_dialog.h"

class GetFreeCoinsDialog : public HubDialog {
    ENGINE_COMPONENT(GetFreeCoinsDialog)

public:
    // Keeps the placement, clears the watched mark, shows the offer (in the
    // hub's shown-dialog slot) with its watch button usable and asks for an
    // interstitial to be loaded.
    void OpenDialog(AdPlacement placement);

    engine::Ref<engine::GameObject> m_getBtnObj;
    AdPlacement m_adsPlacement = AdPlacement::ATD_NONE;
    bool m_isWatchedAds = false;
};
