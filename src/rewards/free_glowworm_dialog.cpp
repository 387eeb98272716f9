/*
 * Offers glowworms for a rewarded video and starts their flight once the video completes. LoadData
 * sets up the offer, OnClickWatch requests the video, and OnRewardVideoComplete closes the offer
 * before it hands over to GlowwormMoveDialog.
 */
#include "rewards/free_glowworm_dialog.h"

#include "ads/ad_show_facade.h"
#include "data/resource_manager.h"
#include "foundation/image_res_id.h"
#include "puzzle/game_controller.h"
#include "screens/glowworm_move_dialog.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace {

void SetPicture(const engine::Ref<engine::Image>& image, GameConstants::ImageResId id) {
    ResourceManager* resources = ResourceManager::GetInstance();
    if (image && resources) image->SetSprite(resources->GetImageResource(id));
}

}  // namespace

void FreeGlowwormDialog::LoadData() {
    ShowDialog();
    // Hidden again at each opening, since an earlier one left it visible; ShowCloseIcon brings it
    // back after the delay.
    if (m_closeObj) m_closeObj->SetActive(false);
    SetPicture(m_imgflower1, GameConstants::ImageResId::UI_COMMON_FLOWER_1);
    SetPicture(m_imgflower2, GameConstants::ImageResId::UI_COMMON_FLOWER_2);
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    // Three counted words give the three-glowworm text, two give the other, and so does a missing
    // hub. Only the text is chosen here.
    const bool three = hub && hub->m_lvExceedFourBoardNum >= kWordsForThree;
    if (m_tipText) m_tipText->SetText(three ? "3 FREE GLOWWORM" : "2 FREE GLOWWORM");
    Invoke("ShowCloseIcon", [this] { ShowCloseIcon(); }, kCloseIconDelay);
}

void FreeGlowwormDialog::ShowCloseIcon() {
    if (m_closeObj) m_closeObj->SetActive(true);
}

void FreeGlowwormDialog::OnClickWatch() {
    GameController* game = GameController::Instance();
    const int last = game ? game->LastCompletedLevelNumber() : 0;
    // Without a game or an active level the number passed on is 0.
    const int number = game && game->CurrentActiveLevel() ? game->CurrentActiveLevel()->levelData->LevelNumber : 0;
    // A false result returns early, so the click is reported only when the facade accepts the
    // video.
    if (!AdShowFacade::GetInstance()->ShowFreeGlowwormVideo(last, number, AdPlacement::APD_GET_FREE_GLOWWORM_ADS))
        return;
    AnalysisEventManager::Send("click_glowworm");
    LogInstance::Log("click glowworm button", 1);
}

void FreeGlowwormDialog::OnClickClose() { CloseDialog(); }

void FreeGlowwormDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement != AdPlacement::APD_GET_FREE_GLOWWORM_ADS) return;
    OnClickClose();
    if (!m_glowwormMoveDialog) return;
    if (auto* flight = m_glowwormMoveDialog->GetComponent<GlowwormMoveDialog>()) flight->LoadData();
}
