#pragma once
// GiftBoxDialog: the gift box that trades a rewarded video for a few coins.
// Declared here with its opener; the rewards subsystem adds the video and
// the buttons.

#include "engine/core/component.h"
#include "foundation/ad_placement.h"

class GiftBoxDialog : public engine::Component {
    ENGINE_COMPONENT(GiftBoxDialog)

public:
    // Keeps the placement for the video and shows the box.
    void OpenDialog(AdPlacement placement) {
        m_adsPlacement = placement;
        GetGameObject()->SetActive(true);
    }

    AdPlacement m_adsPlacement = AdPlacement::ATD_NONE;

protected:
    bool WantsUpdates() const override { return false; }
};
