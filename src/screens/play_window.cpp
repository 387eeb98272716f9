/*
 * Update runs in two phases: while m_barDone is false the bar advances, and after that a short
 * delay is counted down before Close. Close hides the window, opens the pending gift and then
 * starts a level in the mode that OpenDialog stored.
 */
#include "screens/play_window.h"

#include <optional>

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "shell/game_screen_dialog.h"

namespace {

constexpr int kCoinsPropId = 4;

bool ArchiveReady() {
    ResourceManager* resources = ResourceManager::GetInstance();
    return resources && resources->IsLoadingImageComplete();
}

}  // namespace

void PlayWindow::OpenDialog(int mode) {
    m_loadGameCopyLevel = mode != 0;
    StartBar(m_barFullTime);
}

void PlayWindow::Update() {
    if (!m_barDone) {
        UpdateDelayShowBar();
        return;
    }
    // At 0.016 s a frame, a delay of 0.05 runs out on the fourth call.
    m_panelCloseDelay -= engine::Time::DeltaTime();
    if (m_panelCloseDelay <= 0) Close();
}

void PlayWindow::UpdateDelayShowBar() {
    float fill = NextFill();
    // A full bar is not enough: until the archive is ready the flag stays false and the test
    // repeats next frame.
    if (fill >= 1.0f && ArchiveReady()) m_barDone = true;
    ShowFill(fill);
}

void PlayWindow::Close() {
    CloseDialog();
    UserDataContainer* user = UserDataContainer::GetInstance();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    // The hub is part of the test because the mark set below is cleared by the dialog that the hub
    // opens.
    if (user && user->m_firstSendCoinMark && hub) {
        // The prize dialog clears both marks once the player confirms it.
        user->m_getSendCoinMark = true;
        DataStruct::PropsData gift;
        gift.m_id = kCoinsPropId;
        gift.m_count = kFirstGiftCoins;
        hub->OpenShowPrizeDialog(gift, std::nullopt);
    }
    if (m_loadGameCopyLevel) {
        if (GameCopyMain* mode = GameCopyMain::GetInstance()) mode->LoadGcLevel();
    } else if (GameController* game = GameController::Instance()) {
        game->LoadLevel();
    }
}
