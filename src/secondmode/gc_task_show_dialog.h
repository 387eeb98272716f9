#pragma once
// GcTaskShowDialog: the bee-target banner shown as a level starts; it closes itself after 3 s and lets the bees fly.

#include "shell/hub_dialog.h"

class GcTaskShowDialog : public HubDialog {
    ENGINE_COMPONENT(GcTaskShowDialog)

public:
    void LoadData();
};
