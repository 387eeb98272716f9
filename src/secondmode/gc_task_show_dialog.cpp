/*
 * Shows the bee target stored in the user data for kShowSeconds, then closes and starts the moves
 * through m_startMoves or the controller.
 */
#include "secondmode/gc_task_show_dialog.h"

#include <string>

#include "data/user_data_container.h"
#include "secondmode/game_copy_main.h"

void GcTaskShowDialog::LoadData() {
    ShowDialog();
    const UserDataContainer* user = UserDataContainer::Instance();
    const std::string beeNum = std::to_string(user ? user->m_gcLevelBeeNum : 0);
    if (m_numText) m_numText->SetText("x" + beeNum);
    if (m_contentText) m_contentText->SetText("Collect " + beeNum + " Bees");
    // A second opening before the close still starts the moves once.
    CancelInvoke("CloseDialog");
    Invoke("CloseDialog", [this] { CloseDialog(); }, kShowSeconds);
}

void GcTaskShowDialog::CloseDialog() {
    // Drops the pending timer, so a close before the 3 seconds are up does not lead to a second
    // close and a second start.
    CancelInvoke("CloseDialog");
    HubDialog::CloseDialog();
    if (m_startMoves) m_startMoves();
    else if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->StartMoveEffect();
}
