#pragma once
// GetCompleteGifPrizeDialog: the gift after a completed level. Declared with
// its entry point, which keeps the level, marks the way to the next level
// and shows it, and its way on, which ends where the gift's flow ends: at
// the hub's home story step. The rewards subsystem builds out the gift rule
// and its flow.

#include "shell/hub_dialog.h"

class GetCompleteGifPrizeDialog : public HubDialog {
    ENGINE_COMPONENT(GetCompleteGifPrizeDialog)

public:
    void OpenDialog(int levelNumber);
    // Hides the dialog and goes on through the hub's home story step.
    void OnClickNext();

    int m_levelNumber = 0;
};
