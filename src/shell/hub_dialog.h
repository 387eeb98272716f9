#pragma once
// HubDialog: the least a feature dialog of the main scene does until its
// own subsystem builds it out: its entry point shows its object (and, for
// the dialogs the back key closes, puts it in the hub's shown-dialog
// slot); closing hides it and empties the slot when it holds this dialog.

#include "engine/core/component.h"

class HubDialog : public engine::Component {
    ENGINE_COMPONENT(HubDialog)

public:
    void CloseDialog();
    int OpenCount() const { return openCount_; }

protected:
    void ShowDialog(bool takesHubSlot);
    bool WantsUpdates() const override { return false; }

private:
    int openCount_ = 0;
};
