#pragma once
// StartGameCopyDialog: the second mode's entry dialog, once it unlocks: OK flies a bee to the mode's home icon and lays the guide over it.

#include "shell/hub_dialog.h"

class StartGameCopyDialog : public HubDialog {
    ENGINE_COMPONENT(StartGameCopyDialog)

public:
    void OnClickOK();
};
