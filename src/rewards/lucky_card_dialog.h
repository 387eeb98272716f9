#pragma once
// LuckyCardDialog: the lucky card game. Declared with its entry point, which
// only shows it for now; the rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class LuckyCardDialog : public HubDialog {
    ENGINE_COMPONENT(LuckyCardDialog)

public:
    void OpenDialog() { ShowDialog(); }
};
