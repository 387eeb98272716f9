/*
 * Takes the second mode from the home icon to its map and looks after the category the player has
 * reached. The saved place in the user data is the source: it is clamped to the tables, names the
 * level texts to fetch, and is copied into the run-time record when the map opens.
 * LoadGcCategoryLevelText has to run, and its texts arrive, before GetGcCategoryLevelDatas builds
 * the level list from the cache. That list is what LevelDataEx and the start of a level read
 * afterwards. The dialog openers at the end look up a dialog's component and hand it its data.
 */
#include "secondmode/game_copy_main.h"

#include <algorithm>
#include <string>

#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/text.h"
#include "foundation/game_constants.h"
#include "puzzle/game_controller.h"
#include "secondmode/gc_dialog_lookup.h"
#include "secondmode/gc_map_dialog.h"
#include "secondmode/gc_no_enough_heart_dialog.h"
#include "secondmode/gc_resume_window.h"
#include "secondmode/gc_task_show_dialog.h"
#include "secondmode/gc_task_tip_dialog.h"
#include "secondmode/gc_unlock_tip_dialog.h"
#include "shell/game_screen_dialog.h"

using gc_lookup::On;

namespace {

constexpr int kLastCategory = GameConstants::GcConstants::GC_CATEGORY_COUNT;

void Warn(const std::string& text) { engine::Log::Warning("[GameCopyMain] " + text); }

}  // namespace

std::string GcLevelFileName(const std::string& path, int number) { return path + std::to_string(number) + ".json"; }

// The category is settled before the place, because the place's upper limit comes from that
// category's row. With a row of 12 places, a saved place of 15 becomes 12 and a saved 0 becomes 1.
bool ClampGcSaveProgress(DataStruct::GameCopySaveData& save,
                         const std::unordered_map<int32_t, DataStruct::CategoryItemInfo>& categories) {
    bool changed = false;
    const int category = std::clamp(save.m_cateIndexLast, 1, kLastCategory);
    if (category != save.m_cateIndexLast) {
        Warn("the saved category " + std::to_string(save.m_cateIndexLast) + " is outside 1 to " +
             std::to_string(kLastCategory) + "; category " + std::to_string(category) + " is used");
        save.m_cateIndexLast = category;
        changed = true;
    }
    if (save.m_copyLevelLast <= 0) save.m_copyLevelLast = 1;
    const auto* row = UserDataContainer::FindRow(categories, save.m_cateIndexLast);
    // Without a row the limit is the saved place itself, so a place of 1 or more is left alone and
    // a lower one becomes 1.
    const int places = row ? std::max(1, row->m_levelIndexNum) : std::max(1, save.m_copyLeveIndexLast);
    const int place = std::clamp(save.m_copyLeveIndexLast, 1, places);
    if (place != save.m_copyLeveIndexLast) {
        Warn("the saved place " + std::to_string(save.m_copyLeveIndexLast) + " of category " +
             std::to_string(save.m_cateIndexLast) + " is outside 1 to " + std::to_string(places) + "; place " +
             std::to_string(place) + " is used");
        save.m_copyLeveIndexLast = place;
        changed = true;
    }
    return changed;
}

void GameCopyMain::Start() {
    // The clamp comes before LoadGcIconText, which prints the saved category as it stands.
    if (UserDataContainer* user = UserDataContainer::Instance())
        ClampGcSaveProgress(user->m_gameCopySaveData, user->m_categoryItemTable);
    KeepLevelInSave();
    LoadGcIconText();
}

// ---- Home icon and opening ----

void GameCopyMain::LoadGcIconText() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !m_gameCopyIcon) return;
    engine::GameObject* holder = m_gameCopyIcon->Child(1);
    engine::GameObject* label = holder ? holder->Child(0) : nullptr;
    if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
        text->SetText(std::to_string(user->m_gameCopySaveData.m_cateIndexLast) + " / " + std::to_string(kLastCategory));
}

void GameCopyMain::ShowGcIconHand() {
    engine::GameObject* hand = m_gameCopyIcon ? m_gameCopyIcon->Child(2) : nullptr;
    if (!hand) return;
    hand->SetActive(true);
    // One bounce at a time, however often the hub asks.
    engine::TweenManager::Instance().Kill(hand);
    // The tween loops without end and may outlive the hand, so its callbacks hold a Ref and test
    // it on each call instead of keeping the raw pointer.
    engine::Ref<engine::GameObject> moved = hand;
    auto get = [moved] { return moved ? moved->GetTransform()->LocalPosition().y : 0.0f; };
    auto set = [moved](float y) {
        if (!moved) return;
        engine::Vec3 p = moved->GetTransform()->LocalPosition();
        p.y = y;
        moved->GetTransform()->SetLocalPosition(p);
    };
    engine::Tweens::To(get, set, -40.0f, 0.5f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(hand);
}

void GameCopyMain::OnClickStartGameCopy() {
    if (m_startGameCopyDialog) m_startGameCopyDialog->SetActive(true);
}

void GameCopyMain::ShowLoadingDialog() {
    if (auto* window = On<GcResumeWindow>(m_gcLoadingDialog, "m_gcLoadingDialog", "ShowLoadingDialog"))
        window->OpenDialog();
}

// Only sends the requests: the texts are read later, by GetGcCategoryLevelDatas. The failed flag
// is cleared first, so a new attempt does not inherit the last one's failure, and it is set again
// at once when there is no manager or no table row to work from.
void GameCopyMain::LoadGcCategoryLevelText() {
    m_loadLevelDataFailed = false;
    UserDataContainer* user = UserDataContainer::Instance();
    ResourceManager* resources = ResourceManager::GetInstance();
    if (!user || !resources) {
        Warn("the level texts cannot be asked for: no user data or resource manager");
        m_loadLevelDataFailed = true;
        return;
    }
    ClampGcSaveProgress(user->m_gameCopySaveData, user->m_categoryItemTable);
    const int category = user->m_gameCopySaveData.m_cateIndexLast;
    const auto* row = UserDataContainer::FindRow(user->m_categoryItemTable, category);
    if (!row) {
        Warn("category " + std::to_string(category) + " has no row in the category table");
        m_loadLevelDataFailed = true;
        return;
    }
    resources->ClearTextResource();
    m_cateLevelCount = row->m_levelNum;
    // With no levels the loop below asks for nothing, so no reply could ever mark the load as
    // complete.
    if (m_cateLevelCount <= 0) m_loadLevelDataCompleted = true;  // nothing to wait for
    for (int i = 1; i <= row->m_levelNum; ++i)
        resources->LoadTextResourceList(GcLevelFileName(row->m_path, i),
                                        GameConstants::GameEventType::ERT_LOAD_TEXT_RES_COMPLETE);
}

// Makes one entry for each level number, even when its text is empty, so that level n stays at
// index n - 1. Skipping a bad level would shift every later one; StartGcLevel refuses such a level
// through IsPlayable instead.
void GameCopyMain::GetGcCategoryLevelDatas() {
    if (!m_gcPackInfo) {
        m_gcPackInfo = std::make_shared<DataStruct::GcPackInfo>();
        m_gcPackInfo->m_color = m_packColor;
        m_gcPackInfo->m_gcCategoryInfo = std::make_shared<DataStruct::GcCategoryInfo>();
    }
    UserDataContainer* user = UserDataContainer::Instance();
    ResourceManager* resources = ResourceManager::GetInstance();
    const int category = user ? user->m_gameCopySaveData.m_cateIndexLast : 0;
    const auto* row = user ? UserDataContainer::FindRow(user->m_categoryItemTable, category) : nullptr;
    auto info = std::make_shared<DataStruct::GcCategoryInfo>();
    if (!row) {
        Warn("category " + std::to_string(category) + " has no row; its level list is empty");
    } else {
        info->m_levelDataExs.reserve(size_t(std::max(0, row->m_levelNum)));
        for (int i = 1; i <= row->m_levelNum; ++i) {
            const std::string name = GcLevelFileName(row->m_path, i);
            auto ex = std::make_shared<GcLevelDataEx>(resources ? resources->GetTextResource(name) : std::string(), name);
            ex->m_levelData->CategoryIndex = category;
            ex->m_levelData->CategoryLevelNumber = i;
            info->m_levelDataExs.push_back(std::move(ex));
        }
    }
    // The new list replaces the old one only when it is full. A level in play holds shared
    // pointers to its own category and level data, so these outlive the swap.
    m_gcPackInfo->m_gcCategoryInfo = std::move(info);
}

void GameCopyMain::ShowGcMapDialog() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (user) {
        // The run-time record is filled before the map's LoadData call, so the map finds the saved
        // place there and not the node tapped last.
        user->m_gameCopyData.m_cateIndex = user->m_gameCopySaveData.m_cateIndexLast;
        user->m_gameCopyData.m_copyLevelIndex = user->m_gameCopySaveData.m_copyLeveIndexLast;
    }
    if (engine::GameObject* hand = m_gameCopyIcon ? m_gameCopyIcon->Child(2) : nullptr) {
        engine::TweenManager::Instance().Kill(hand);
        hand->SetActive(false);
    }
    if (auto* map = On<GcMapDialog>(m_gcMapDialog, "m_gcMapDialog", "ShowGcMapDialog")) map->LoadData();
}

// openLevel is written only once the next category's row is found; on the earlier false returns it
// keeps the caller's value. For a row that opens at level 40, a last completed level of 39 gives
// false with openLevel at 40, and 40 gives true.
bool GameCopyMain::CheckStartNextCateInfo(int& openLevel) const {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return false;
    const int next = user->m_gameCopySaveData.m_cateIndexLast + 1;
    if (next > kLastCategory) return false;
    const auto* row = UserDataContainer::FindRow(user->m_categoryItemTable, next);
    if (!row) return false;
    openLevel = row->m_openLevel;
    GameController* game = GameController::Instance();
    return game && game->LastCompletedLevelNumber() >= openLevel;
}

// Does not test the open level; CheckStartNextCateInfo does that. The saved and run-time places go
// back to 1 together, and the save is written before the loading window opens, so a quit during
// the load keeps the new category.
void GameCopyMain::StartNextCategory() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    auto& save = user->m_gameCopySaveData;
    if (save.m_cateIndexLast >= kLastCategory) {
        Warn("there is no category after " + std::to_string(save.m_cateIndexLast));
        return;
    }
    save.m_cateIndexLast += 1;
    user->m_gameCopyData.m_cateIndex = save.m_cateIndexLast;
    save.m_copyLeveIndexLast = 1;
    save.m_copyLevelLast = 1;
    user->m_gameCopyData.m_copyLevelIndex = 1;
    user->m_gameCopyData.m_copyLevel = 1;
    DataStorageManager::SaveUserData();
    ShowLoadingDialog();
}

// ---- Map to level ----

bool GameCopyMain::CheckHeartInfo() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (user && user->m_gameCopyData.m_heartCount > 0) return true;
    ShowNoEnoughHeartDialog();
    return false;
}

void GameCopyMain::ShowNoEnoughHeartDialog() {
    // Away from the map this call only leads back to it, through CloseGcGame; the dialog opens
    // when the call is made with the map on show.
    if (!MapShown()) {
        CloseGcGame();
        return;
    }
    if (auto* d = On<GcNoEnoughHeartDialog>(m_gcNoEnoughHeartDialog, "m_gcNoEnoughHeartDialog", "ShowNoEnoughHeartDialog"))
        d->LoadData();
}

void GameCopyMain::ShowGcTaskTipDialog(int category, int levelNumber) {
    if (!MapShown()) return;
    if (auto* d = On<GcTaskTipDialog>(m_gcTaskTipDialog, "m_gcTaskTipDialog", "ShowGcTaskTipDialog"))
        d->LoadData(category, levelNumber);
}

void GameCopyMain::ShowUnLockTipDialog() {
    if (auto* d = On<GcUnlockTipDialog>(m_gcUnClockTipDialog, "m_gcUnClockTipDialog", "ShowUnLockTipDialog"))
        d->LoadData();
}

void GameCopyMain::ShowTaskShowDialog() {
    if (auto* d = On<GcTaskShowDialog>(m_gcTaskShowDialog, "m_gcTaskShowDialog", "ShowTaskShowDialog")) d->LoadData();
}

// The pointer leads into the current category info, so don't keep it across
// GetGcCategoryLevelDatas, which replaces that object.
const std::vector<std::shared_ptr<GcLevelDataEx>>* GameCopyMain::LevelDataExs() const {
    if (!m_gcPackInfo || !m_gcPackInfo->m_gcCategoryInfo) return nullptr;
    return &m_gcPackInfo->m_gcCategoryInfo->m_levelDataExs;
}

GcLevelDataEx* GameCopyMain::LevelDataEx(int index) const {
    const auto* list = LevelDataExs();
    // The negative test must come before the cast: as a size_t, -1 would be a huge number.
    if (!list || index < 0 || size_t(index) >= list->size()) return nullptr;
    return (*list)[size_t(index)].get();
}

bool GameCopyMain::MapShown() const { return m_gcMapDialog && m_gcMapDialog->ActiveInHierarchy(); }
