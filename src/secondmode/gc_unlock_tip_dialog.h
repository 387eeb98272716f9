#pragma once
// GcUnlockTipDialog: the tip that the next category is open; Play goes on to it.

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "shell/hub_dialog.h"

class GcUnlockTipDialog : public HubDialog {
    ENGINE_COMPONENT(GcUnlockTipDialog)

public:
    void LoadData();
    void OnClickPlay();
    void OnClickBack();
    void OnBackKey() override { OnClickBack(); }

    // Set in the scene.
    engine::Ref<engine::Image> m_imgflower1;
    engine::Ref<engine::Image> m_imgflower2;

    // Where Play goes; the controller's operations when unset.
    std::function<void()> m_startNextCategory;
    std::function<void()> m_showLoading;
};
