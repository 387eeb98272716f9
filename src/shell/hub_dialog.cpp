/*
 * Showing activates the object before offering it to the hub, closing hides it before giving the
 * slot up, and both work without a hub.
 */
#include "shell/hub_dialog.h"

#include "shell/game_screen_dialog.h"

void HubDialog::ShowDialog() {
    ++openCount_;
    GetGameObject()->SetActive(true);
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->TakeShowDialog(GetGameObject());
}

void HubDialog::CloseDialog() {
    GetGameObject()->SetActive(false);
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ReleaseShowDialog(GetGameObject());
}
