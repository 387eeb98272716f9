#pragma once
// LoadingWindow: what the main scene's full-screen loading windows share:
// the loading picture the splash fetched, a bar paced from the frame it
// opens on, its percent figure, and a back key that waits.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/hub_dialog.h"

class LoadingWindow : public HubDialog {
    ENGINE_COMPONENT(LoadingWindow)

public:
    // The window stands for something loading under it; going back would
    // leave that half done, so the key waits until the window hides.
    void OnBackKey() override {}

    engine::Ref<engine::Image> m_loadbar;
    engine::Ref<engine::Text> m_loadingText;
    engine::Ref<engine::Image> m_background;
    float m_barStep = 0;
    bool m_barDone = false;

protected:
    void Awake() override;
    bool WantsUpdates() const override { return true; }

    // Shows the window with an empty bar, paced to be full after `seconds`
    // at the frame rate of this frame.
    void StartBar(float seconds);
    // The bar's fill after one more step, not past 1.
    float NextFill() const;
    // Sets the bar and its figure, the fill in whole percent.
    void ShowFill(float fill);
};
