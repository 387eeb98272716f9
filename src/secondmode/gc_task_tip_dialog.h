#pragma once
// GcTaskTipDialog: the task tip on the map before a level (its name, its bee target, Play).

#include "shell/hub_dialog.h"

class GcTaskTipDialog : public HubDialog {
    ENGINE_COMPONENT(GcTaskTipDialog)

public:
    void LoadData(int cateIndex, int levelNum);
};
