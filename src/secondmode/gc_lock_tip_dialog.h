#pragma once
// GcLockTipDialog: the tip shown when a category is finished and the next one is still locked.

#include "shell/hub_dialog.h"

class GcLockTipDialog : public HubDialog {
    ENGINE_COMPONENT(GcLockTipDialog)

public:
    void LoadData(int openLevel);
};
