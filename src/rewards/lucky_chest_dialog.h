#pragma once
// LuckyChestDialog: the lucky chest game. Declared with its entry point,
// which only shows it for now; the rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class LuckyChestDialog : public HubDialog {
    ENGINE_COMPONENT(LuckyChestDialog)

public:
    void OpenDialog() { ShowDialog(); }
};
