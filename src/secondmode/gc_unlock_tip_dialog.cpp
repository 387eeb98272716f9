/*
 * Shows the unlock tip and, on Play, decides from the saved category's completion mark where the
 * player goes. A complete category leads to the next one; an incomplete one, one out of range or
 * missing user data leads to the loading dialog. Either way goes through its callback when set,
 * else through the controller, and with neither the tip just closes.
 */
#include "secondmode/gc_unlock_tip_dialog.h"

#include <string>

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "foundation/image_res_id.h"
#include "secondmode/game_copy_main.h"

namespace {

void SetPicture(const engine::Ref<engine::Image>& image, GameConstants::ImageResId id) {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (image && resources) image->SetSprite(resources->GetImageResource(id));
}

}  // namespace

void GcUnlockTipDialog::LoadData() {
    ShowDialog();
    SetPicture(m_imgflower1, GameConstants::ImageResId::UI_COMMON_FLOWER_1);
    SetPicture(m_imgflower2, GameConstants::ImageResId::UI_COMMON_FLOWER_2);
}

void GcUnlockTipDialog::OnClickPlay() {
    OnClickBack();
    const UserDataContainer* user = UserDataContainer::Instance();
    bool complete = false;
    if (user) {
        const int category = user->m_gameCopySaveData.m_cateIndexLast;
        const auto& marks = user->m_gameCopySaveData.m_gcCateCompleteMarks;
        // Categories count from 1 and marks from 0: category 2 reads marks[1], while a saved 0
        // falls to the warning and leaves complete false.
        if (category >= 1 && size_t(category) <= marks.size()) {
            complete = marks[size_t(category - 1)];
        } else {
            // Out of range it would read past the marks: the map reloads the saved category instead.
            engine::Log::Warning("[GcUnlockTipDialog] Saved category " + std::to_string(category) +
                                 " is outside 1 to " + std::to_string(marks.size()) + "; the map reloads it.");
        }
    }
    GameCopyMain* mode = GameCopyMain::GetInstance();
    if (complete) {
        if (m_startNextCategory) m_startNextCategory();
        else if (mode) mode->StartNextCategory();
    } else {
        if (m_showLoading) m_showLoading();
        else if (mode) mode->ShowLoadingDialog();
    }
}

void GcUnlockTipDialog::OnClickBack() { CloseDialog(); }
