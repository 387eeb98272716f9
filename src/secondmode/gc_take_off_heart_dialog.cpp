/*
 * Shows the retry dialog for a level, fills its pictures and title, and sets the user's bee target
 * from that level's collect items. LoadData has to run first, because the m_levelNum it stores is
 * what a retry starts. Both buttons then hand control to the GameCopyMain controller, which may be
 * absent and is tested before use.
 */
#include "secondmode/gc_take_off_heart_dialog.h"

#include <string>

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"
#include "secondmode/gc_move_dialog.h"
#include "secondmode/gc_save_now.h"

using Id = GameConstants::ImageResId;

void GcTakeOffHeartDialog::LoadData(int levelNum) {
    ShowDialog();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (gc && gc->m_gcMoveDialog)
        if (auto* moves = gc->m_gcMoveDialog->GetComponent<GcMoveDialog>()) moves->CloseDialog();
    m_levelNum = levelNum;
    gc_end::SetPicture(m_bgImg, Id::UI_COMMON_PRIZEBG);
    gc_end::SetPicture(m_titleImg, Id::UI_COMMON_TITLE);
    gc_end::SetPicture(m_flowerImg1, Id::UI_COMMON_FLOWER_1);
    gc_end::SetPicture(m_flowerImg2, Id::UI_COMMON_FLOWER_2);
    gc_end::SetPicture(m_heartImg, Id::UI_GC_MAIN_HEART);
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    if (m_titleText)
        m_titleText->SetText("LEVEL " + std::to_string(user->m_gameCopyData.m_cateIndex) + "-" +
                             std::to_string(levelNum));
    // The bee target of a retry is the level's own.
    const auto* levels = gc ? gc->LevelDataExs() : nullptr;
    // Levels count from 1 and the list from 0, so level 3 reads element 2; the last test covers an
    // empty slot.
    if (levels && levelNum >= 1 && levelNum <= static_cast<int>(levels->size()) && (*levels)[levelNum - 1])
        user->m_gcLevelBeeNum = static_cast<int32_t>((*levels)[levelNum - 1]->m_collectItems.size());
    else
        engine::Log::Warning("GcTakeOffHeartDialog: no level " + std::to_string(levelNum) +
                             " in the category; the bee target stays " + std::to_string(user->m_gcLevelBeeNum));
}

void GcTakeOffHeartDialog::OnClickRetry() {
    CloseDialog();
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (!gc) return;
    // Tested before the start: with 0 hearts, or no user data to count them in, the player gets
    // the no-heart dialog instead of a level.
    if (!user || user->m_gameCopyData.m_heartCount <= 0) {
        gc->ShowNoEnoughHeartDialog();
        return;
    }
    gc->StartGcLevel(m_levelNum);
}

void GcTakeOffHeartDialog::OnClickClose() {
    // Cleared before CloseGcGame, so whatever that call reads finds the level not won.
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gameCopyData.m_levelWon = false;
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->CloseGcGame();
    CloseDialog();
}
