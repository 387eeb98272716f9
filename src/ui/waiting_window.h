#pragma once
// WaitingWindow: a waiting panel that stays up until the image archive has
// been read, then opens a home panel of the main screen and hides itself.
// The panel opens on the frame after the one in which the images were
// found loaded.

#include "engine/core/component.h"
#include "foundation/game_constants.h"

class WaitingWindow : public engine::Component {
    ENGINE_COMPONENT(WaitingWindow)

public:
    // Shows the window and waits again, for `panel` this time.
    void OpenDialog(GameConstants::HomePanelType panel);
    // Marks the window ready once the images are loaded.
    void UpdateDelayShowWaiting();

    bool m_isReady = false;
    GameConstants::HomePanelType m_panelType = static_cast<GameConstants::HomePanelType>(0);

protected:
    void Update() override;
};
