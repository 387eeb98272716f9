#pragma once
// ResumeWindow: the window that welcomes the player back. Declared with its
// entry point, which only shows it for now; a later issue builds out the
// rest.

#include "shell/hub_dialog.h"

class ResumeWindow : public HubDialog {
    ENGINE_COMPONENT(ResumeWindow)

public:
    void OpenDialog() { ShowDialog(); }
};
