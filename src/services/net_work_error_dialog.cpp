/*
 * OK hides the dialog's game object only when a network manager exists and reports a connection.
 */
#include "services/net_work_error_dialog.h"

#include "engine/core/game_object.h"
#include "services/network_manager.h"

void NetWorkErrorDialog::OnClickOK() {
    NetworkManager* network = NetworkManager::GetInstance();
    if (network && network->IsNetworkConnect()) GetGameObject()->SetActive(false);
}
