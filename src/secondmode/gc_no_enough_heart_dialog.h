#pragma once
// GcNoEnoughHeartDialog: the heart refill: three hearts for 280 coins, with the countdown to the next free one.

#include "shell/hub_dialog.h"

class GcNoEnoughHeartDialog : public HubDialog {
    ENGINE_COMPONENT(GcNoEnoughHeartDialog)

public:
    void LoadData();
};
