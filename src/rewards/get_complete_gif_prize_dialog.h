#pragma once
// GetCompleteGifPrizeDialog: the gift after a completed level. Declared with
// its entry point, which keeps the level and shows it; the rewards
// subsystem builds out the gift rule and its flow.

#include "shell/hub_dialog.h"

class GetCompleteGifPrizeDialog : public HubDialog {
    ENGINE_COMPONENT(GetCompleteGifPrizeDialog)

public:
    void OpenDialog(int levelNumber) {
        m_levelNumber = levelNumber;
        ShowDialog(false);
    }

    int m_levelNumber = 0;
};
