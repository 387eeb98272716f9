#pragma once
// GcLeaveLevelDialog: asked before a second-mode level is left by its back
// button or the back key, since leaving costs a heart. Stay (and the back
// key) goes on with the level; Leave takes the heart and goes to the map.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcLeaveLevelDialog : public HubDialog {
    ENGINE_COMPONENT(GcLeaveLevelDialog)

public:
    // Set in the scene.
    engine::Ref<engine::Text> m_titleText;

    // Opens over the level named by its category and number.
    void LoadData(int cateIndex, int levelNum);
    void OnClickStay();
    void OnClickLeave();
    void OnBackKey() override { OnClickStay(); }
};
