#pragma once
// HubDialog: the least a feature dialog of the main scene does until its
// own subsystem builds it out: its entry point shows its object and puts it
// in the hub's shown-dialog slot; closing hides it and gives the slot up.

#include "engine/core/component.h"

class HubDialog : public engine::Component {
    ENGINE_COMPONENT(HubDialog)

public:
    void CloseDialog();
    // The back key on this dialog: it closes it.
    virtual void OnBackKey() { CloseDialog(); }
    int OpenCount() const { return openCount_; }

protected:
    void ShowDialog();
    bool WantsUpdates() const override { return false; }

private:
    int openCount_ = 0;
};
