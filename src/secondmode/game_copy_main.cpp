#include "secondmode/game_copy_main.h"

#include <string>

#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "puzzle/game_controller.h"
#include "shell/game_screen_dialog.h"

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

bool GameCopyMain::CheckStartNextCateInfo(int& openLevel) const {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return false;
    const int next = user->m_gameCopySaveData.m_cateIndexLast + 1;
    if (next > 5) return false;
    // The category opens at the lowest main level of its rows.
    bool found = false;
    for (const auto& [id, row] : user->m_gameCopyItemTable) {
        if (row.m_categoryId != next || (found && row.m_level >= openLevel)) continue;
        openLevel = row.m_level;
        found = true;
    }
    GameController* game = GameController::Instance();
    return found && game && game->LastCompletedLevelNumber() >= openLevel;
}

void GameCopyMain::ShowGcIconHand() {
    engine::GameObject* hand = m_gameCopyIcon ? m_gameCopyIcon->Child(2) : nullptr;
    if (hand) hand->SetActive(true);
}

void GameCopyMain::ShowLoadingDialog() {
    if (m_gcLoadingDialog) m_gcLoadingDialog->SetActive(true);
}

void GameCopyMain::StartGcLevel(int levelNumber) {
    if (UserDataContainer* user = UserDataContainer::Instance())
        user->m_gameCopyData.m_copyLevelIndex = levelNumber - 1;
    m_playLevelIndex = levelNumber - 1;
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPlayWindow(1);
    if (m_settngIconObj) m_settngIconObj->SetActive(false);
}

void GameCopyMain::LoadGcLevel() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPropsBtnUI();
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_contnyWordNum = 0;
}

// Stand-ins until the controller is built.
void GameCopyMain::Start() {}
void GameCopyMain::OnClickStartGameCopy() {}
void GameCopyMain::LoadGcCategoryLevelText() {}
void GameCopyMain::GetGcCategoryLevelDatas() {}
void GameCopyMain::ShowGcMapDialog() {}
void GameCopyMain::StartNextCategory() {}
bool GameCopyMain::CheckHeartInfo() { return false; }
void GameCopyMain::ShowGcTaskTipDialog(int, int) {}
void GameCopyMain::ShowUnLockTipDialog() {}
void GameCopyMain::ShowTaskShowDialog() {}
void GameCopyMain::StartMoveEffect() {}
void GameCopyMain::UpdateCollect() {}
void GameCopyMain::ShowCoolDialog() {}
void GameCopyMain::HideCoolDialog() {}
void GameCopyMain::ShowGcSettlementDialog() {}
void GameCopyMain::UpdateLevelIndex() {}
void GameCopyMain::CloseGcGame() {}
bool GameCopyMain::CheckBoardCellByIndex(Cell) const { return false; }
void GameCopyMain::CheckCollectMarkInfo(int, int) {}
engine::GameObject* GameCopyMain::GetMoveBoardByIndex(int, int) const { return nullptr; }
const std::vector<std::shared_ptr<GcLevelDataEx>>* GameCopyMain::LevelDataExs() const { return nullptr; }
bool GameCopyMain::MapShown() const { return m_gcMapDialog && m_gcMapDialog->ActiveInHierarchy(); }
