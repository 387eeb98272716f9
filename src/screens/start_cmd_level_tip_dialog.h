#pragma once
// StartCmdLevelTipDialog: the replay tip for a completed level. Declared
// with its entry point, which keeps the level and where it was opened from,
// and its close button; the puzzle screens build out the rest.

#include "shell/hub_dialog.h"

class StartCmdLevelTipDialog : public HubDialog {
    ENGINE_COMPONENT(StartCmdLevelTipDialog)

public:
    // The level's 0-based index in its category; a from-popup flag of 1
    // when the level-complete popup's Replay opened it.
    void OpenDialog(int levelIndex, int fromCompletePopup) {
        m_replayLevelIndex = levelIndex;
        m_fromCompletePopup = fromCompletePopup != 0;
        ShowDialog();
    }
    // Hides the tip; opened from the popup, gives the popup its content back.
    void OnClickClose();

    int m_replayLevelIndex = 0;
    bool m_fromCompletePopup = false;
};
