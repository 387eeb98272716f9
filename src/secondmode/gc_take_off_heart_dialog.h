#pragma once
// GcTakeOffHeartDialog: the dialog after a lost level: it names the level and offers a retry.

#include "shell/hub_dialog.h"

class GcTakeOffHeartDialog : public HubDialog {
    ENGINE_COMPONENT(GcTakeOffHeartDialog)

public:
    void LoadData(int levelNum);
};
