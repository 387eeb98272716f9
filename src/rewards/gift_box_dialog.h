#pragma once
// GiftBoxDialog: the gift box that trades a rewarded video for a few coins.
// Declared here with its opener; the rewards subsystem adds the video and
// the buttons.

#include "foundation/ad_placement.h"
#include "shell/hub_dialog.h"

class GiftBoxDialog : public HubDialog {
    ENGINE_COMPONENT(GiftBoxDialog)

public:
    // Keeps the placement for the video and shows the box in the hub's
    // shown-dialog slot.
    void OpenDialog(AdPlacement placement) {
        m_adsPlacement = placement;
        ShowDialog();
    }

    AdPlacement m_adsPlacement = AdPlacement::ATD_NONE;
};
