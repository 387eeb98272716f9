#pragma once
// UserGuideChatDialog: the chat-style guide. Declared with its spotlight
// step's entry, which only counts the start for now; the tutorials
// subsystem builds out the rest.

#include "shell/hub_dialog.h"

class UserGuideChatDialog : public HubDialog {
    ENGINE_COMPONENT(UserGuideChatDialog)

public:
    void StartGuide() { ++m_guideStarts; }

    int m_guideStarts = 0;
};
