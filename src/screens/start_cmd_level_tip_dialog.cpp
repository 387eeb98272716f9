/*
 * Turns either payment for a replay into the same StartCompletedLevel call. OpenDialog stores the
 * level index, the origin and the price that the later clicks read, so it has to run before them.
 * The gold path charges and starts at once, while the video path starts only when the reward
 * callback arrives for this placement.
 */
#include "screens/start_cmd_level_tip_dialog.h"

#include "ads/ad_show_facade.h"
#include "data/data_storage_manager.h"
#include "puzzle/game_controller.h"
#include "screens/level_complete_popup.h"
#include "screens/ui_controller.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace {

constexpr AdPlacement kReplayPlacement = AdPlacement::APD_START_COMPLETED_LEVEL_ADS;

}  // namespace

void StartCmdLevelTipDialog::Start() { AdListenerRegistry::RegisterRewardListener(kReplayPlacement, this); }

void StartCmdLevelTipDialog::OpenDialog(int levelIndex, int fromCompletePopup) {
    m_replayLevelIndex = levelIndex;
    m_fromCompletePopup = fromCompletePopup != 0;
    m_replayPrice = kReplayPrice;
    ShowDialog();
}

void StartCmdLevelTipDialog::OnClickGold() {
    GameController* game = GameController::Instance();
    if (!game) return;
    // A balance equal to the price is enough: at a price of 200, 200 coins pass and 199 open the
    // store.
    if (game->Coins() < m_replayPrice) {
        // The desktop has no free-coins offer here; the store sells coins.
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowStoreDialog();
        return;
    }
    // The price goes in as a negative amount, and the user data is saved before the replay starts.
    game->GiveCoinsIAP(-m_replayPrice);
    DataStorageManager::SaveUserData();
    StartCompletedLevel();
    LogInstance::Log("replayGame-gold-success", 1);
}

void StartCmdLevelTipDialog::OnClickFree() {
    bool shown = AdShowFacade::GetInstance()->ShowRewardVideo(kReplayPlacement, this);
    LogInstance::Log(shown ? "replayGame-ads-success" : "replayGame-ads-error", 1);
}

void StartCmdLevelTipDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement == kReplayPlacement) StartCompletedLevel();
}

void StartCmdLevelTipDialog::OnClickClose() {
    if (m_fromCompletePopup) {
        if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) popup->ControlUI(true);
    }
    CloseDialog();
    LogInstance::Log("replayGameDialog-close", 1);
}

void StartCmdLevelTipDialog::StartCompletedLevel() {
    CloseDialog();
    ClosePopupForReplay();
    // Only the index is kept in this dialog; the pack and category are those UIController has
    // selected at this moment.
    if (UIController* ui = UIController::Instance()) ui->StartLevelSelected(m_replayLevelIndex);
}

void StartCmdLevelTipDialog::ClosePopupForReplay() {
    if (!m_fromCompletePopup) return;
    if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) popup->RePlay();
}
