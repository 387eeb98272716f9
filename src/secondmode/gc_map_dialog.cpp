/*
 * Lays out the map for the category on view and decides where the bee goes. LoadData is the way
 * in, for page turns too: it repairs the saved values and settles the hearts, then LoadUI copies
 * the category row into GameCopyMain and loads the page, and only after that can a place be turned
 * into a node for ButterMove. The run data holds the page on view and the save data the category
 * reached; comparing the two drives the curtain and the arrows. pageReady_ tells the later steps
 * whether there is a page to work on.
 */
#include "secondmode/gc_map_dialog.h"

#include <algorithm>
#include <string>

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "economy/num_unit_conversion.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/game_constants.h"
#include "foundation/image_res_id.h"
#include "puzzle/game_controller.h"
#include "screens/ui_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_category_dialog.h"
#include "secondmode/gc_lock_tip_dialog.h"
#include "shell/game_screen_dialog.h"
#include "ui/fly_animation_util.h"
#include "ui/screen_manager.h"

namespace {

constexpr int kCategoryCount = GameConstants::GcConstants::GC_CATEGORY_COUNT;

void SetButtonOn(engine::GameObject* go, bool on) {
    if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->SetEnabled(on);
}

void SetChildText(engine::GameObject* go, size_t child, const std::string& text) {
    engine::GameObject* holder = go ? go->Child(child) : nullptr;
    if (auto* label = holder ? holder->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

}  // namespace

// A map under a hidden parent counts as hidden too, which the object's own active flag would not
// tell.
bool GcMapDialog::Shown() const { return GetGameObject()->ActiveInHierarchy(); }

void GcMapDialog::ShowMap() {
    if (auto* backKey = GetComponent<GcMapBackKey>()) {
        // Already on show under a dialog: the slot order stays as it is.
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        // Must run before SetActive below: afterwards a map just opened would look as if it had
        // been on show already.
        if (!GetGameObject()->ActiveSelf() || !hub || !hub->HasShownDialog()) backKey->Take();
    }
    GetGameObject()->SetActive(true);
}

// The pointer leads into the user data's table, so use it at once instead of keeping it.
const DataStruct::CategoryItemInfo* GcMapDialog::CategoryRow() const {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return nullptr;
    auto it = user->m_categoryItemTable.find(user->m_gameCopyData.m_cateIndex);
    return it == user->m_categoryItemTable.end() ? nullptr : &it->second;
}

void GcMapDialog::LoadData() {
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (!user || !gc) {
        engine::Log::Error("[GcMapDialog] No user data or second-mode controller; the map stays closed.");
        return;
    }
    ShowMap();
    // Several paths below return without placing the bee; switched off first, it cannot act from
    // the node of an earlier visit.
    SetBeeButton(false);
    // Repaired first: the layout reads the category on view.
    InitCopyData();
    // Hearts are settled before the layout, since ShowHeartInfo displays the run-time count and
    // ButterMove later decides by it.
    SetStartHeartNum();
    LoadUI();
    if (pageReady_) SetLevelBtnEnabled();
    // The curtain is up when the page on view is not the one reached. The saved place belongs to
    // the reached page, so there is no bee to place here.
    if (m_curtainObj && m_curtainObj->ActiveSelf()) return;
    gc->m_hasUpdateLevelMark = false;
    InitCopyData();
    if (!pageReady_) return;

    const auto& save = user->m_gameCopySaveData;
    const int place = save.m_copyLeveIndexLast;
    const int count = gc->m_categoryItem.m_levelIndexNum;
    const int n = static_cast<int>(m_levelObjs.size());
    // Keeps the indexes below in range: m_levelObjs[1] needs two nodes, and n - place stays at 1
    // or more while place < count <= n.
    if (n < 2 || n < count) {
        engine::Log::Error("[GcMapDialog] Category " + std::to_string(gc->m_categoryItem.m_id) + " has " +
                           std::to_string(count) + " places but its page " + std::to_string(n) +
                           " nodes; the bee stays put.");
        return;
    }
    engine::GameObject* from = nullptr;
    engine::GameObject* target = nullptr;
    if (place < count) {
        // With 10 nodes, place 4 gives index 6, and places 0 and 1 both give index 9, the start of
        // the path. After a won level the bee flies in from m_startPosObj; otherwise both ends are
        // the same node and ButterMove just sets it down.
        target = m_levelObjs[place <= 1 ? n - 1 : n - place].Get();
        // A page turned back to shows the bee where it sits.
        from = user->m_gameCopyData.m_levelWon && !m_turningPage ? m_startPosObj.Get() : target;
    } else {
        // The last place is reached: the bee flies from the node before it to node 0, the final
        // one, as long as the category is not marked finished.
        from = m_levelObjs[1].Get();
        const int mark = gc->m_categoryItem.m_id - 1;
        const bool done = mark >= 0 && mark < kCategoryCount && save.m_gcCateCompleteMarks[mark];
        int openLevel = 0;
        if (done) {
            if (gc->CheckStartNextCateInfo(openLevel)) {
                gc->ShowUnLockTipDialog();
            } else {
                OpenLockTip(openLevel);
                if (m_parentObj) m_parentObj->SetActive(false);
            }
            return;
        }
        // An earlier pass may have hidden the path together with the lock tip, so it is shown
        // again before the bee uses it.
        if (m_parentObj) m_parentObj->SetActive(true);
        target = m_levelObjs[0].Get();
        if (m_cateDoneMark) {
            m_cateDoneMark = false;
            if (gc->CheckStartNextCateInfo(openLevel)) {
                m_beeObj = nullptr;
                gc->StartNextCategory();
                return;
            }
            OpenLockTip(openLevel);
        }
    }
    ButterMove(from, target);
}

void GcMapDialog::OpenLockTip(int openLevel) {
    // After the last category there is no next map to promise.
    if (const auto* row = CategoryRow(); row && row->m_id >= kCategoryCount) return;
    // The tip's LoadData makes closing it leave the map as well; OnClickBtnRight uses LoadNote,
    // which does not.
    if (auto* tip = m_lockTipDialog ? m_lockTipDialog->GetComponent<GcLockTipDialog>() : nullptr) tip->LoadData(openLevel);
}

void GcMapDialog::LoadUI() {
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (!user || !gc) return;
    SetCurtainInfo();
    const auto* row = CategoryRow();
    // Set before LoadCategoryInfo, which may still clear it when the map has no page for the
    // category.
    pageReady_ = row != nullptr;
    if (row) {
        gc->m_categoryItem = *row;
    } else {
        engine::Log::Error("[GcMapDialog] The category table has no row " +
                           std::to_string(user->m_gameCopyData.m_cateIndex) + "; the map shows no path.");
    }
    if (m_mapBgImgObj)
        if (ResourceManager* resources = ResourceManager::GetInstance())
            m_mapBgImgObj->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_GC_MAP_MAPBG_1));
    // Category 0 matches no page, so a missing row hides them all and is not logged a second time.
    LoadCategoryInfo(row ? user->m_gameCopyData.m_cateIndex : 0);
    GameController* game = GameController::Instance();
    if (m_coinsNumext && game) m_coinsNumext->SetText(NumUnitConversion::NumChange(game->Coins(), 2));
    // Lifts the off state a flight may have left; ButterMove sets it again if it starts a new one.
    SetBackEnabled(true);
    ShowHeartInfo();
}

void GcMapDialog::SetCurtainInfo() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    const int shown = user->m_gameCopyData.m_cateIndex;
    const int reached = user->m_gameCopySaveData.m_cateIndexLast;
    SetChildText(m_catetipObj.Get(), 0, std::to_string(shown) + " / " + "5");
    ShowPageButtons();
    if (!m_curtainObj) return;
    // With category 3 reached, page 2 has the curtain without the lock, page 3 has neither, and
    // page 4 would have both.
    m_curtainObj->SetActive(shown != reached);
    if (engine::GameObject* lock = m_curtainObj->Child(0)) lock->SetActive(shown > reached);
}

void GcMapDialog::LoadCategoryInfo(int category) {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || !m_categortyObjs) return;
    for (size_t k = 0; k < m_categortyObjs->ChildCount(); ++k) {
        engine::GameObject* page = m_categortyObjs->Child(k);
        if (static_cast<int>(k) != category - 1) {
            page->SetActive(false);
            continue;
        }
        std::vector<DataStruct::GameCopyItemInfo> rows;
        for (const auto& [id, row] : user->m_gameCopyItemTable)
            if (row.m_categoryId == category) rows.push_back(row);
        // Highest id first, the same direction as m_levelObjs, where node 0 holds the highest
        // place.
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.m_id > b.m_id; });
        if (auto* dialog = page->GetComponent<GcCategoryDialog>()) dialog->LoadData(rows);
        else engine::Log::Error("[GcMapDialog] Page " + std::to_string(k + 1) + " has no GcCategoryDialog.");
    }
    if (category < 1 || category > static_cast<int>(m_categortyObjs->ChildCount())) {
        // Drops the nodes of the page shown before, so that neither the buttons nor the bee work
        // on a page that is no longer on view.
        m_levelObjs.clear();
        m_parentObj = nullptr;
        pageReady_ = false;
        if (category != 0) engine::Log::Error("[GcMapDialog] The map has no page for category " + std::to_string(category) + ".");
    }
}

void GcMapDialog::InitCopyData() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user) return;
    auto& save = user->m_gameCopySaveData;
    auto& run = user->m_gameCopyData;
    // A saved value of 0 or less resets both copies to 1; a positive one leaves both alone, so a
    // page turned to is not lost.
    auto repair = [](int32_t& saved, int32_t& live) {
        if (saved > 0) return;
        saved = 1;
        live = 1;
    };
    repair(save.m_cateIndexLast, run.m_cateIndex);
    repair(save.m_copyLevelLast, run.m_copyLevel);
    repair(save.m_copyLeveIndexLast, run.m_copyLevelIndex);
    // With a valid save but no page chosen yet, the map opens on the category reached.
    if (run.m_cateIndex <= 0) run.m_cateIndex = save.m_cateIndexLast;
}

void GcMapDialog::OnClickAddHeart() {
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) gc->ShowNoEnoughHeartDialog();
}

void GcMapDialog::OnClickBtnLeft() {
    UserDataContainer* user = UserDataContainer::Instance();
    if (!user || user->m_gameCopyData.m_cateIndex <= 1) return;
    // Only the page on view moves. The save keeps the category reached, which is what the right
    // arrow compares against.
    user->m_gameCopyData.m_cateIndex -= 1;
    TurnPage();
}

void GcMapDialog::OnClickBtnRight() {
    UserDataContainer* user = UserDataContainer::Instance();
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (!user || !gc) return;
    auto& shown = user->m_gameCopyData.m_cateIndex;
    if (shown < user->m_gameCopySaveData.m_cateIndexLast) {
        shown += 1;
        TurnPage();
        return;
    }
    if (shown >= kCategoryCount) return;
    // The next page is not open yet: say what opens it.
    int openLevel = 0;
    // The next category needs both the main level reached and this page's final prize taken. When
    // the level is missing, the note names it, even if the page is unfinished too.
    const bool levelReached = gc->CheckStartNextCateInfo(openLevel);
    if (levelReached && PageDone()) {
        gc->ShowUnLockTipDialog();
        return;
    }
    auto* tip = m_lockTipDialog ? m_lockTipDialog->GetComponent<GcLockTipDialog>() : nullptr;
    if (!tip) return;
    if (levelReached) tip->LoadNote("Finish this map to unlock the next one.");
    else tip->LoadNote("Unlock new map when pass level " + std::to_string(openLevel) + ".");
}

void GcMapDialog::TurnPage() {
    // Read by LoadData and ButterMove during this one call. Left on, it would stop the flight
    // after a won level and the dialog for empty hearts.
    m_turningPage = true;
    LoadData();
    m_turningPage = false;
}

void GcMapDialog::ShowPageButtons() {
    UserDataContainer* user = UserDataContainer::Instance();
    const int shown = user ? user->m_gameCopyData.m_cateIndex : 1;
    // An arrow with nowhere to go is not shown.
    if (m_btnLeftObj) m_btnLeftObj->SetActive(shown > 1);
    // Stays visible on the reached page, where a tap explains what opens the next one; it goes
    // away at the last category.
    if (m_btnRightObj) m_btnRightObj->SetActive(shown < kCategoryCount);
}

void GcMapDialog::OnClickBack() {
    // Off while leaving, so a second press is not taken; CloseDialog turns it on again for the
    // next visit.
    SetBackEnabled(false);
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) {
        gc->LoadGcIconText();
        // A level start hid it; the main screen gets it back.
        if (gc->m_settngIconObj) gc->m_settngIconObj->SetActive(true);
    }
    // Cleared before the home screen and the shell refresh, so that whatever they run no longer
    // finds the second mode set.
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_isGameCopyLevel = false;
    if (Qev::ScreenManager::Exists()) Qev::ScreenManager::Instance()->Home();
    if (UIController* shell = UIController::Instance()) shell->UpdateUI();
    CloseDialog();
}

void GcMapDialog::CloseDialog() {
    // Gives back the dialog slot ShowMap took. Hiding the map afterwards also makes a landing bee
    // do nothing, as OnBeeMoveEnd asks Shown first.
    if (auto* backKey = GetComponent<GcMapBackKey>()) backKey->CloseDialog();
    GetGameObject()->SetActive(false);
    SetBackEnabled(true);
}

void GcMapDialog::SetBackEnabled(bool enabled) {
    if (GameCopyMain* gc = GameCopyMain::GetInstance()) SetButtonOn(gc->m_backObj.Get(), enabled);
    SetButtonOn(m_backBtnObj.Get(), enabled);
}

void GcMapDialog::SetGcConsTextEffect(int from, int to, float seconds) {
    if (m_coinsNumext) FlyAnimationUtil::CountUpText(m_coinsNumext.Get(), from, to, seconds);
}

void GcMapBackKey::OnBackKey() {
    auto* map = GetComponent<GcMapDialog>();
    auto* button = map && map->m_backBtnObj ? map->m_backBtnObj->GetComponent<engine::Button>() : nullptr;
    // While the bee flies the back button is off, and so is the key.
    if (map && (!button || button->Enabled())) map->OnClickBack();
}
