#pragma once
// UserGuideContinueDialog: the continue guide. Declared with its entry
// point, which only shows it for now; the tutorials subsystem builds out the
// rest.

#include "shell/hub_dialog.h"

class UserGuideContinueDialog : public HubDialog {
    ENGINE_COMPONENT(UserGuideContinueDialog)

public:
    void OpenDiaolg() { ShowDialog(); }
};
