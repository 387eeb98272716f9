/*
 * Titles the dialog with category and level, such as LEVEL 2-5, and closes on either answer; Leave
 * then has GameCopyMain, if present, leave the level.
 */
#include "secondmode/gc_leave_level_dialog.h"

#include <string>

#include "secondmode/game_copy_main.h"

void GcLeaveLevelDialog::LoadData(int cateIndex, int levelNum) {
    ShowDialog();
    if (m_titleText) m_titleText->SetText("LEVEL " + std::to_string(cateIndex) + "-" + std::to_string(levelNum));
}

void GcLeaveLevelDialog::OnClickStay() { CloseDialog(); }

void GcLeaveLevelDialog::OnClickLeave() {
    CloseDialog();
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->LeaveGcLevel();
}
