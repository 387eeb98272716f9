#include "shell/hub_dialog.h"

#include "shell/game_screen_dialog.h"

void HubDialog::ShowDialog(bool takesHubSlot) {
    ++openCount_;
    GetGameObject()->SetActive(true);
    if (!takesHubSlot) return;
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->m_showDialog = GetGameObject();
}

void HubDialog::CloseDialog() {
    GetGameObject()->SetActive(false);
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (hub && hub->m_showDialog.Get() == GetGameObject()) hub->m_showDialog = nullptr;
}
