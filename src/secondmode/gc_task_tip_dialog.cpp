/*
 * Opens the tip for one level, counts the level's collect items as its bee target and passes Play
 * on to the start of that level. LoadData keeps the level number for OnClickPlay and leaves the
 * target in the user data, where GcTaskShowDialog reads it for its banner. The level list and the
 * start each come from a callback when one is set, else from the controller.
 */
#include "secondmode/gc_task_tip_dialog.h"

#include <string>

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/log.h"
#include "foundation/image_res_id.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"

namespace {

void SetPicture(const engine::Ref<engine::Image>& image, GameConstants::ImageResId id) {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (image && resources) image->SetSprite(resources->GetImageResource(id));
}

}  // namespace

void GcTaskTipDialog::LoadData(int cateIndex, int levelNum) {
    ShowDialog();
    m_levelNum = levelNum;
    SetPicture(m_bgImg, GameConstants::ImageResId::UI_COMMON_PRIZEBG);
    SetPicture(m_titleImg, GameConstants::ImageResId::UI_COMMON_TITLE);
    SetPicture(m_flowerImg1, GameConstants::ImageResId::UI_COMMON_FLOWER_1);
    SetPicture(m_flowerImg2, GameConstants::ImageResId::UI_COMMON_FLOWER_2);
    if (m_titleText) m_titleText->SetText("LEVEL " + std::to_string(cateIndex) + "-" + std::to_string(levelNum));

    const LevelList* levels = nullptr;
    if (m_levelSource) levels = m_levelSource();
    else if (GameCopyMain* mode = GameCopyMain::GetInstance()) levels = mode->LevelDataExs();
    int beeNum = 0;
    // The test for 1 comes first because 0 would pass the size test and then index size_t(-1);
    // level 1 reads element 0.
    if (levels && levelNum >= 1 && size_t(levelNum) <= levels->size() && (*levels)[size_t(levelNum - 1)]) {
        beeNum = static_cast<int>((*levels)[size_t(levelNum - 1)]->m_collectItems.size());
    } else {
        // Only the controller opens the tip, with a level it holds.
        engine::Log::Warning("[GcTaskTipDialog] Level " + std::to_string(levelNum) +
                             " is not among the category's levels; its task reads 0 bees.");
    }
    if (m_taskContentText) m_taskContentText->SetText("Collect " + std::to_string(beeNum) + " Bees");
    // Written even when the level was not found, so the target becomes 0 and not that of an
    // earlier level.
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gcLevelBeeNum = beeNum;
}

void GcTaskTipDialog::OnClickPlay() {
    CloseDialog();
    if (m_startLevel) m_startLevel(m_levelNum);
    else if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->StartGcLevel(m_levelNum);
}

void GcTaskTipDialog::OnClickClose() {
    if (UserDataContainer* user = UserDataContainer::Instance()) user->m_gameCopyData.m_levelWon = false;
    CloseDialog();
}
