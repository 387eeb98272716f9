#pragma once
// GcTaskShowDialog: the bee-target banner shown as a level starts; it closes itself after 3 s and lets the bees fly.

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class GcTaskShowDialog : public HubDialog {
    ENGINE_COMPONENT(GcTaskShowDialog)

public:
    static constexpr float kShowSeconds = 3;

    void LoadData();
    // Hides the banner and starts the bees.
    void CloseDialog();
    // It has no button: the back key waits for it like the player does.
    void OnBackKey() override {}

    // Set in the scene.
    engine::Ref<engine::Image> m_bgImg;
    engine::Ref<engine::Text> m_numText;
    engine::Ref<engine::Text> m_contentText;

    // What the close starts; the controller's moves when unset.
    std::function<void()> m_startMoves;
};
