#pragma once
// FreeGlowwormDialog: the free-glowworm offer. Declared with its entry
// point, which only shows it and takes the hub's shown-dialog slot; the
// rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class FreeGlowwormDialog : public HubDialog {
    ENGINE_COMPONENT(FreeGlowwormDialog)

public:
    void LoadData() { ShowDialog(); }
};
