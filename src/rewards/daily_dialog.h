#pragma once
// DailyDialog: the daily calendar of the old home UI. Declared with its
// entry point, which only shows it and takes the hub's shown-dialog slot;
// the rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class DailyDialog : public HubDialog {
    ENGINE_COMPONENT(DailyDialog)

public:
    void LoadData() { ShowDialog(); }
};
