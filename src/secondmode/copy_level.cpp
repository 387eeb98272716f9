#include "secondmode/copy_level.h"

#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "secondmode/game_copy_main.h"

void CopyLevel::OnClickSelect() {
    if (!m_filled) {
        engine::Log::Warning("[CopyLevel] This node has no row of the level table; it does nothing.");
        return;
    }
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (gc && user && gc->CheckHeartInfo()) gc->ShowGcTaskTipDialog(user->m_gameCopyData.m_cateIndex, m_level);
    if (user) {
        user->m_gameCopyData.m_copyLevel = m_level;
        user->m_gameCopyData.m_copyLevelIndex = m_index;
    }
}
