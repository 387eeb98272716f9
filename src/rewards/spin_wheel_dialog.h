#pragma once
// SpinWheelDialog: the spin wheel. Declared with its entry point, which only
// shows it for now; the rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class SpinWheelDialog : public HubDialog {
    ENGINE_COMPONENT(SpinWheelDialog)

public:
    void OpenDialog() { ShowDialog(); }
};
