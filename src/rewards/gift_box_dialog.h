#pragma once
// GiftBoxDialog: the gift box that trades a rewarded video for a few coins.
// The hub pays for the video (placement APD_GET_GOLD_RANDOM_ADS).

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

    // Plays the video and hides the box, whether the video started or not;
    // one that did not start lets the hub count toward the next box.
    void OnClickOpenBtn();
    // Hides the box unpaid: the hub counts toward the next one.
    void OnClickCloseBtn();
    void OnBackKey() override { OnClickCloseBtn(); }

    AdPlacement m_adsPlacement = AdPlacement::ATD_NONE;
};
