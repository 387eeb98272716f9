// The level in play: its set-up on the "game" screen, the moves and bees
// counted after each found word, the win sequence and the lost heart.
#include <algorithm>
#include <string>

#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "puzzle/level_save_data.h"
#include "puzzle/word_board_grid.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_dialog_lookup.h"
#include "secondmode/gc_leave_level_dialog.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_move_dialog.h"
#include "secondmode/gc_settlement_dialog.h"
#include "secondmode/gc_task_show_dialog.h"
#include "secondmode/gc_take_off_heart_dialog.h"
#include "shell/game_screen_dialog.h"
#include "ui/screen_manager.h"

using gc_lookup::On;
using ImageId = GameConstants::ImageResId;

namespace {

void Warn(const std::string& text) { engine::Log::Warning("[GameCopyMain] " + text); }

void SetImage(engine::GameObject* go, ImageId id) {
    auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
    ResourceManager* resources = ResourceManager::GetInstance();
    if (image && resources) image->SetSprite(resources->GetImageResource(id));
}

engine::GameObject* ChildOf(engine::GameObject* go, int index) { return go ? go->Child(index) : nullptr; }

// Slides the banner's panel along x, keeping its y and z.
void SlideX(engine::GameObject* panel, float x, std::function<void()> done) {
    // The tween's callbacks test the Ref, so a panel destroyed during the slide is left alone. The
    // panel is also the tween's target, which is what lets ShowCoolDialog stop a running slide
    // with Kill.
    engine::Ref<engine::GameObject> moved = panel;
    auto get = [moved] { return moved ? moved->GetTransform()->LocalPosition().x : 0.0f; };
    auto set = [moved](float value) {
        if (!moved) return;
        engine::Vec3 p = moved->GetTransform()->LocalPosition();
        p.x = value;
        moved->GetTransform()->SetLocalPosition(p);
    };
    engine::Tweens::To(get, set, x, 0.5f).SetTarget(panel).OnComplete(std::move(done));
}

}  // namespace

// Only checks the level and keeps its index, level 1 as index 0; the play window then calls
// LoadGcLevel for the set-up. Refusing here keeps the player on the map instead of opening a
// window with nothing to show.
void GameCopyMain::StartGcLevel(int levelNumber) {
    GcLevelDataEx* ex = LevelDataEx(levelNumber - 1);
    if (!ex || !ex->IsPlayable()) {
        Warn("level " + std::to_string(levelNumber) + " of the category cannot be played" +
             (ex ? ": " + ex->RefusalReason() : std::string(": the category has no such level")));
        return;
    }
    m_playLevelIndex = levelNumber - 1;
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPlayWindow(1);
    if (m_settngIconObj) m_settngIconObj->SetActive(false);
}

void GameCopyMain::LoadGcLevel() {
    UserDataContainer* user = UserDataContainer::Instance();
    const auto* list = LevelDataExs();
    std::shared_ptr<GcLevelDataEx> ex;
    // Taken as a shared pointer, not through LevelDataEx, because the active level has to share
    // ownership of it.
    if (list && m_playLevelIndex >= 0 && size_t(m_playLevelIndex) < list->size()) ex = (*list)[size_t(m_playLevelIndex)];
    if (!user || !ex || !ex->IsPlayable()) {
        Warn("level index " + std::to_string(m_playLevelIndex) + " cannot be set up; back to the map");
        CloseGcGame();
        return;
    }
    // These flags are reset before the level is built, because the set-up ends in
    // RefreshCollectState, which reads them. A settled flag left from the last run would make it
    // return early, and this run could then be neither won nor lost.
    user->m_isGameCopyLevel = true;
    user->m_contnyWordNum = 0;
    user->m_gameCopyData.m_levelWon = false;
    m_levelSettled = false;
    if (m_gcMapDialog) m_gcMapDialog->SetActive(false);
    SetBackEnabled(true);
    // Set before the build, which shows the task banner: StartMoveEffect sends no bees while this
    // is false.
    m_levelOpen = true;
    BuildGcActiveLevel(m_gcPackInfo, m_gcPackInfo->m_gcCategoryInfo, ex->m_levelData, ex);
    Qev::ScreenManager::WithInstance("showing a second-mode level", [](Qev::ScreenManager& s) { s.Show("game"); });
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPropsBtnUI();
    LoadGcTopBarUI();
}

// TakeKeptLevel must run before the collected count is set, since it fills m_startCollected and
// m_startMoves, or clears them when no kept level fits. Both starts then share the same path: a
// fresh level simply begins with 0 moves and 0 bees.
void GameCopyMain::BuildGcActiveLevel(std::shared_ptr<DataStruct::GcPackInfo> pack,
                                      std::shared_ptr<DataStruct::GcCategoryInfo> category,
                                      std::shared_ptr<LevelData> level, std::shared_ptr<GcLevelDataEx> ex) {
    auto active = std::make_shared<DataStruct::GcActiveLevel>();
    active->m_gcPackInfo = std::move(pack);
    active->m_gcCategoryInfo = std::move(category);
    active->m_gcLevelData = level;
    active->m_gclevelDataEx = ex;
    // The bee target is the level's own item count, whichever way it started.
    if (UserDataContainer* user = UserDataContainer::Instance())
        user->m_gcLevelBeeNum = static_cast<int32_t>(ex->m_collectItems.size());
    // A level closed in play goes on where it was; any other start is on an
    // empty board.
    active->m_gcLevelSaveData = TakeKeptLevel(*ex, m_playLevelIndex + 1);
    if (!active->m_gcLevelSaveData) {
        active->m_gcLevelSaveData = std::make_shared<LevelSaveData>(*level);
        active->m_gcLevelSaveData->GcLevelMark = true;
    }
    // The entry belongs to the category's list and is used again on a replay, so the count from
    // the last attempt has to be overwritten here.
    ex->m_collectedNum = static_cast<int>(m_startCollected.size());
    SetupGcLevel(active);
}

void GameCopyMain::SetupGcLevel(const std::shared_ptr<DataStruct::GcActiveLevel>& level) {
    m_gcCurrentActiveLevel = level;
    // Must come before RefreshCollectState, which works out the moves left from this count. With
    // 10 moves allowed and an old count of 10 still here, the new level would be lost during its
    // set-up.
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gameCopyData.m_moveCount = m_startMoves;
    FindPlayParts();
    if (wordBoardGrid) wordBoardGrid->SetupGc(*level);
    if (letterWheel) letterWheel->Setup(*level);
    UIController::WithInstance("starting a second-mode level", [](UIController& ui) { ui.OnNewLevelStarted(); });
    RefreshCollectState(*level);
    ShowTaskShowDialog();
}

// Fills only the parts that are still null, so one set in the scene is kept and repeated calls
// change nothing.
void GameCopyMain::FindPlayParts() {
    GameController* game = GameController::Instance();
    if (!game) return;
    if (!wordBoardGrid) wordBoardGrid = game->wordBoardGrid.Get();
    if (!letterWheel) letterWheel = game->letterWheel.Get();
    if (!selectedLetters) selectedLetters = game->selectedLetters.Get();
}

void GameCopyMain::LoadGcTopBarUI() {
    if (!m_gcTopBarObj) return;
    SetImage(m_gcTopBarObj.Get(), ImageId::UI_GC_MAIN_TOPBAR);
    SetImage(ChildOf(ChildOf(m_gcTopBarObj.Get(), 1), 0), ImageId::UI_GC_MAIN_BEE);
    m_gcTopBarObj->SetActive(true);
}

void GameCopyMain::StartMoveEffect() {
    // A level left while its banner showed sends no bees over the map.
    if (!m_gcCurrentActiveLevel || !m_levelOpen) return;
    if (auto* moves = On<GcMoveDialog>(m_gcMoveDialog, "m_gcMoveDialog", "StartMoveEffect"))
        moves->MoveStart(*m_gcCurrentActiveLevel, m_startCollected);
}

// ---- Level in play ----

void GameCopyMain::UpdateCollect() {
    if (m_gcCurrentActiveLevel) RefreshCollectState(*m_gcCurrentActiveLevel);
}

// Redraws both counters, then decides the run. With 12 moves allowed and 9 used it shows 3; at 12
// used the run is lost unless all bees are in. The floor of 0 keeps an overrun from showing as a
// negative number.
void GameCopyMain::RefreshCollectState(DataStruct::GcActiveLevel& level) {
    UserDataContainer* user = UserDataContainer::Instance();
    GcLevelDataEx* ex = level.m_gclevelDataEx.get();
    if (!user || !ex) return;
    ex->m_usedStep = user->m_gameCopyData.m_moveCount;
    const int left = std::max(0, ex->m_maxStep - ex->m_usedStep);
    if (m_gcMovesContentText) m_gcMovesContentText->SetText(std::to_string(left));
    if (m_gcCollectContentText)
        m_gcCollectContentText->SetText(std::to_string(ex->m_collectedNum) + "/" + std::to_string(user->m_gcLevelBeeNum));
    // A run is settled once: a later bee landing or word must neither start
    // the win sequence again nor take a second heart.
    if (m_levelSettled) return;
    // The win comes first: the word that uncovers the last bee may use the last move.
    if (ex->m_collectedNum >= user->m_gcLevelBeeNum) {
        // Settled before anything else happens, so that Save no longer offers this level as one to
        // resume.
        m_levelSettled = true;
        user->m_gameCopyData.m_levelWon = true;
        SetBackEnabled(false);
        ShowCoolDialog();
    } else if (left <= 0 && !user->m_gameCopyData.m_levelWon) {
        // Has to be set before ShowHeartData: taking the heart writes the puzzle save at once, and
        // an unsettled level would be kept in it as still in play.
        m_levelSettled = true;
        SetBackEnabled(false);
        ShowHeartData();
    }
}

// Starts the win sequence, in which each step is begun by the end of the one before: 0.5 s sliding
// in, 1 s standing, 0.5 s sliding out, then all words shown for 2 s before the settlement dialog,
// about 4 s in all. The back button stays off meanwhile, so the player can't leave halfway.
void GameCopyMain::ShowCoolDialog() {
    if (!m_gcCoolTipDialog) return;
    engine::GameObject* panel = m_gcCoolTipDialog->Child(0);
    if (!panel) return;
    SetImage(panel, ImageId::UI_COOL_COOLBG);
    SetImage(ChildOf(panel, 0), ImageId::UI_COOL_COOL);
    const float z = m_gcCoolTipDialog->GetTransform()->LocalPosition().z;
    // Placed at its starting point before the banner is switched on, so it does not flash up where
    // the last slide left it.
    panel->GetTransform()->SetLocalPosition({1000, 0, z});
    m_gcCoolTipDialog->SetActive(true);
    engine::TweenManager::Instance().Kill(panel);
    SlideX(panel, 0, [this] { OnCoolShown(); });
}

void GameCopyMain::OnCoolShown() { Invoke("HideCoolDialog", [this] { HideCoolDialog(); }, 1.0f); }

void GameCopyMain::HideCoolDialog() {
    engine::GameObject* panel = m_gcCoolTipDialog ? m_gcCoolTipDialog->Child(0) : nullptr;
    if (!panel) return;
    SlideX(panel, -1000, [this] { OnCoolHidden(); });
}

void GameCopyMain::OnCoolHidden() { ShowAllWordsThenSettle(); }

void GameCopyMain::ShowAllWordsThenSettle() {
    FindPlayParts();
    if (wordBoardGrid && m_gcCurrentActiveLevel) wordBoardGrid->ShowAllWords(*m_gcCurrentActiveLevel);
    Invoke("ShowGcSettlementDialog", [this] { ShowGcSettlementDialog(); }, 2.0f);
}

void GameCopyMain::ShowGcSettlementDialog() {
    if (m_gcCoolTipDialog) m_gcCoolTipDialog->SetActive(false);
    GameController* game = GameController::Instance();
    const int points = game && m_gcCurrentActiveLevel ? game->CalculateGamePointsAwardedForLevel(*m_gcCurrentActiveLevel) : 0;
    // The dialog is loaded before UpdateLevelIndex, while the run-time record still holds the
    // place just played.
    if (auto* d = On<GcSettlementDialog>(m_gcSettlementDialog, "m_gcSettlementDialog", "ShowGcSettlementDialog"))
        d->LoadData(points);
    UpdateLevelIndex();
}

// Moves the run-time place one step and lets the saved place follow, but never back. On a path of
// 10, place 4 with 4 saved becomes 5 in both; replaying place 2 with 6 saved gives 3 and leaves
// the 6. At place 10 there is no further step and the mark stays unset.
void GameCopyMain::UpdateLevelIndex() {
    if (m_hasUpdateLevelMark) return;
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    int places = m_categoryItem.m_levelIndexNum;
    if (places <= 0) {
        // The map has not named its row yet: the category on the map is the one.
        const auto* row = UserDataContainer::FindRow(user->m_categoryItemTable, user->m_gameCopyData.m_cateIndex);
        places = row ? row->m_levelIndexNum : 0;
    }
    auto& run = user->m_gameCopyData;
    if (run.m_copyLevelIndex < places) {
        run.m_copyLevelIndex += 1;
        m_hasUpdateLevelMark = true;
    }
    auto& save = user->m_gameCopySaveData;
    if (run.m_copyLevelIndex >= save.m_copyLeveIndexLast && run.m_copyLevelIndex <= places) {
        save.m_copyLeveIndexLast = run.m_copyLevelIndex;
        DataStorageManager::SaveUserData();
    }
}

// With no heart left nothing is taken. LoadGcLevel has switched the map off by then, so the
// no-heart path closes the level and returns to the map.
void GameCopyMain::ShowHeartData() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    auto& run = user->m_gameCopyData;
    if (run.m_heartCount <= 0) {
        ShowNoEnoughHeartDialog();
        return;
    }
    if (auto* d = On<GcTakeOffHeartDialog>(m_gcTakeOffHeartDialog, "m_gcTakeOffHeartDialog", "ShowHeartData")) {
        d->LoadData(run.m_copyLevel);
    } else if (m_gcTakeOffHeartDialog) {
        // A heart is taken either way: the loss is never silent.
        m_gcTakeOffHeartDialog->SetActive(true);
    }
    TakeHeart(*user);
}

// The caller must have made sure that a heart is left, as nothing here stops the count at 0. The
// run-time and saved counts go down together.
void GameCopyMain::TakeHeart(UserDataContainer& user) {
    auto& run = user.m_gameCopyData;
    // The regain timer starts with the first heart lost from a full count.
    if (run.m_heartCount == 3) user.m_gameCopySaveData.m_heartTimeStart = engine::Clock::LocalNow();
    run.m_heartCount -= 1;
    user.m_gameCopySaveData.m_heartNum -= 1;
    // Written at once, with the puzzle save, so quitting now neither keeps
    // the heart nor loses anything else.
    DataStorageManager::SaveUserData();
    if (SaveManager::Exists())
        if (SaveManager* saves = SaveManager::Instance()) saves->WriteSaveFile();
}

void GameCopyMain::AskLeaveGcLevel() {
    // Once won or lost the level's own end leads on; on the map there is no level.
    if (!m_levelOpen || m_levelSettled) return;
    UserDataContainer* user = UserDataContainer::Instance();
    if (auto* d = On<GcLeaveLevelDialog>(m_gcLeaveLevelDialog, "m_gcLeaveLevelDialog", "AskLeaveGcLevel"))
        d->LoadData(user ? user->m_gameCopyData.m_cateIndex : 0, m_playLevelIndex + 1);
}

void GameCopyMain::LeaveGcLevel() {
    // Tested again although AskLeaveGcLevel did so, because a bee still in flight can settle the
    // run while the question is open.
    if (!m_levelOpen || m_levelSettled) return;
    // Set before the heart is taken, since TakeHeart writes the puzzle save and Save must not keep
    // a level the player gave up.
    m_levelSettled = true;
    if (UserDataContainer* user = UserDataContainer::Instance()) {
        user->m_gameCopyData.m_levelWon = false;
        if (user->m_gameCopyData.m_heartCount > 0) TakeHeart(*user);
    }
    CloseGcGame();
    // The banner is closed after CloseGcGame on purpose: its closing leads to StartMoveEffect,
    // which by now finds no open level and sends no bees.
    if (m_gcTaskShowDialog && m_gcTaskShowDialog->ActiveSelf())
        if (auto* banner = On<GcTaskShowDialog>(m_gcTaskShowDialog, "m_gcTaskShowDialog", "LeaveGcLevel"))
            banner->CloseDialog();
}

// Serves a finished, lost, left or refused level alike, so it must cope with a level that was
// never set up. The active level is not cleared here, which is why other methods test m_levelOpen
// and not just that pointer.
void GameCopyMain::CloseGcGame() {
    m_levelOpen = false;
    if (m_gcTopBarObj) m_gcTopBarObj->SetActive(false);
    if (auto* moves = On<GcMoveDialog>(m_gcMoveDialog, "m_gcMoveDialog", "CloseGcGame")) moves->CloseDialog();
    // Undoes the lock put on when the run was settled; without it the button would stay dead on
    // the map.
    SetBackEnabled(true);
    if (auto* map = On<GcMapDialog>(m_gcMapDialog, "m_gcMapDialog", "CloseGcGame")) map->LoadData();
}

void GameCopyMain::SetBackEnabled(bool enabled) {
    if (auto* button = m_backObj ? m_backObj->GetComponent<engine::Button>() : nullptr) button->SetEnabled(enabled);
}

// ---- Board queries for the bees ----

bool GameCopyMain::CheckBoardCellByIndex(Cell cell) const {
    if (!m_gcCurrentActiveLevel || !m_gcCurrentActiveLevel->m_gcLevelSaveData) return false;
    // In a Cell, x is the row and y the column. A cell counts as shown only when it exists in the
    // record and is neither still hidden nor a gap in the board.
    const char16_t* c = m_gcCurrentActiveLevel->m_gcLevelSaveData->Cell(cell.x, cell.y);
    return c && *c != LevelSaveData::kHidden && *c != LevelSaveData::kNoCell;
}

// Most cells carry no bee, so a shown letter usually matches no item and nothing happens.
void GameCopyMain::CheckCollectMarkInfo(int row, int col) {
    if (!m_gcCurrentActiveLevel || !m_gcCurrentActiveLevel->m_gclevelDataEx) return;
    for (const GcCollectItemInfo& item : m_gcCurrentActiveLevel->m_gclevelDataEx->m_collectItems) {
        if (item.m_cell.x != row || item.m_cell.y != col) continue;
        if (auto* moves = On<GcMoveDialog>(m_gcMoveDialog, "m_gcMoveDialog", "CheckCollectMarkInfo"))
            moves->MoveEnd(item.m_cell);
    }
}

engine::GameObject* GameCopyMain::GetMoveBoardByIndex(int row, int col) const {
    if (!m_gcCurrentActiveLevel || !m_gcCurrentActiveLevel->m_gcLevelData || !wordBoardGrid) return nullptr;
    // Receives the letter's position within the found word, which the grid needs together with the
    // word to name the tile. A cell that no word covers gives null.
    int letter = 0;
    const LevelWord* word = m_gcCurrentActiveLevel->m_gcLevelData->GetWordAtCell(row, col, letter);
    return word ? wordBoardGrid->GetGcMoveBoardObj(*word, letter) : nullptr;
}
