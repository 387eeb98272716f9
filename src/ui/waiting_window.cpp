/*
 * Update polls the resource manager until m_isReady is set, then hands the stored panel to the hub
 * and deactivates the object.
 */
#include "ui/waiting_window.h"

#include "data/resource_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/game_screen_dialog.h"

void WaitingWindow::OpenDialog(GameConstants::HomePanelType panel) {
    GetGameObject()->SetActive(true);
    // Stays set after an earlier run, so without this a reopened window would skip its wait.
    m_isReady = false;
    m_panelType = panel;
}

void WaitingWindow::UpdateDelayShowWaiting() {
    ResourceManager* resources = ResourceManager::GetInstance();
    // With no resource manager the flag stays false and the window keeps waiting.
    if (resources && resources->m_isImageLoaded) m_isReady = true;
}

void WaitingWindow::Update() {
    if (!m_isReady) {
        UpdateDelayShowWaiting();
        return;
    }
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->LoadPanelDialog(m_panelType);
    else engine::Log::Warning("[WaitingWindow] No main screen hub to open the panel; the window closes without it.");
    GetGameObject()->SetActive(false);
}
