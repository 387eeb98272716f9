#pragma once
// PlayWindow: the window that starts a level of either mode. Declared with
// its entry point, which keeps the mode and shows it; the puzzle screens
// build out the rest.

#include "shell/hub_dialog.h"

class PlayWindow : public HubDialog {
    ENGINE_COMPONENT(PlayWindow)

public:
    void OpenDialog(int mode) {
        m_mode = mode;
        ShowDialog();
    }

    int m_mode = 0;
};
