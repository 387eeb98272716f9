#pragma once
// GcSettlementDialog: the settlement of a won level: a bee flight, the success group, the score badge and the count-up to the new game-point total.

#include "shell/hub_dialog.h"

class GcSettlementDialog : public HubDialog {
    ENGINE_COMPONENT(GcSettlementDialog)

public:
    void LoadData(int points);
};
