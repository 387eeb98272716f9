#include "secondmode/game_copy_main.h"

#include <string>

#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

void GameCopyMain::LoadGcIconText() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !m_gameCopyIcon) return;
    engine::GameObject* holder = m_gameCopyIcon->Child(1);
    engine::GameObject* label = holder ? holder->Child(0) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(user->m_gameCopySaveData.m_cateIndexLast) + " / " + "5");
}

void GameCopyMain::ShowHeartData() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    auto& run = user->m_gameCopyData;
    if (run.m_heartCount <= 0) {
        ShowNoEnoughHeartDialog();
        return;
    }
    if (m_gcTakeOffHeartDialog) m_gcTakeOffHeartDialog->SetActive(true);
    // The regain timer starts with the first heart lost from a full count.
    if (run.m_heartCount == 3) user->m_gameCopySaveData.m_heartTimeStart = engine::Clock::LocalNow();
    run.m_heartCount -= 1;
    user->m_gameCopySaveData.m_heartNum -= 1;
}

void GameCopyMain::ShowNoEnoughHeartDialog() {
    if (m_gcNoEnoughHeartDialog) m_gcNoEnoughHeartDialog->SetActive(true);
}
