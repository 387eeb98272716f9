#pragma once
// GcUnlockTipDialog: the tip that the next category is open; Play goes on to it.

#include "shell/hub_dialog.h"

class GcUnlockTipDialog : public HubDialog {
    ENGINE_COMPONENT(GcUnlockTipDialog)

public:
    void LoadData();
};
