#pragma once
// DialogueGuideDialog: the guide's speech bubble. Declared with its entry
// point, which keeps the arguments and shows it, and a way on: after the
// first level the bubble stands where the tap-to-continue window would, so
// continuing shows the level-complete popup with the kept data. The
// tutorials subsystem builds out the rest.

#include "shell/hub_dialog.h"
#include "ui/popup.h"

class DialogueGuideDialog : public HubDialog {
    ENGINE_COMPONENT(DialogueGuideDialog)

public:
    void OpenDialog(int textId, int a, int b, const Qev::PopupData& data) {
        m_textId = textId;
        m_argA = a;
        m_argB = b;
        m_data = data;
        ShowDialog();
    }

    // Hides the bubble; with level-complete data, that popup follows.
    void OnClickContinue();
    // The bubble is the finished level's way on: back continues too.
    void OnBackKey() override { OnClickContinue(); }

    int m_textId = 0, m_argA = 0, m_argB = 0;
    Qev::PopupData m_data;
};
