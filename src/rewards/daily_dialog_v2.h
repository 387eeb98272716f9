#pragma once
// DailyDialogV2: the daily calendar of the new home UI. Declared with its
// entry point, which only shows it and takes the hub's shown-dialog slot;
// the rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class DailyDialogV2 : public HubDialog {
    ENGINE_COMPONENT(DailyDialogV2)

public:
    void LoadData() { ShowDialog(); }
};
