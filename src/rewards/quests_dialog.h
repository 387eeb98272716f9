#pragma once
// QuestsDialog: the quests list of the old home UI. Declared with its entry
// point, which only shows it and takes the hub's shown-dialog slot; the
// rewards subsystem builds out the rest.

#include "shell/hub_dialog.h"

class QuestsDialog : public HubDialog {
    ENGINE_COMPONENT(QuestsDialog)

public:
    void LoadData() { ShowDialog(); }
};
