#pragma once
// StartCmdLevelTipDialog: the replay tip for a completed level. Declared
// with its entry point, which keeps the level and shows it; the puzzle
// screens build out the rest.

#include "shell/hub_dialog.h"

class StartCmdLevelTipDialog : public HubDialog {
    ENGINE_COMPONENT(StartCmdLevelTipDialog)

public:
    void OpenDialog(int level, int index) {
        m_level = level;
        m_index = index;
        ShowDialog();
    }

    int m_level = 0, m_index = 0;
};
