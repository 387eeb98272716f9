#pragma once
// ContnyEffectDialog: the combo praise popup's content. Declared with its
// entry point, which only shows it for now; the puzzle screens build out the
// rest.

#include "shell/hub_dialog.h"

class ContnyEffectDialog : public HubDialog {
    ENGINE_COMPONENT(ContnyEffectDialog)

public:
    void LoadData() { ShowDialog(false); }
};
