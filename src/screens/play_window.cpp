#include "screens/play_window.h"

#include <optional>
#include <string>

#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "engine/core/time.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "shell/game_screen_dialog.h"

namespace {

constexpr int kCoinsPropId = 4;
// A first frame may report no time at all; the bar must still move.
constexpr float kFallbackFrameTime = 1.0f / 60.0f;

bool ArchiveReady() {
    ResourceManager* resources = ResourceManager::GetInstance();
    return resources && resources->IsLoadingImageComplete();
}

}  // namespace

void PlayWindow::Awake() {
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (m_background && user && user->m_defaultLoadSprite) {
        m_background->SetSprite(user->m_defaultLoadSprite);
        m_background->SetColor(engine::Color::White());
    }
}

void PlayWindow::OpenDialog(int mode) {
    m_loadGameCopyLevel = mode != 0;
    ShowDialog();
    float frame = engine::Time::DeltaTime();
    m_barStep = (frame > 0 ? frame : kFallbackFrameTime) / m_barFullTime;
    m_barDone = false;
    if (m_loadbar) m_loadbar->SetFillAmount(0);
    // A second opening must not show the last one's figure over an empty bar.
    if (m_loadingText) m_loadingText->SetText("0%");
}

void PlayWindow::Update() {
    if (!m_barDone) {
        UpdateDelayShowBar();
        return;
    }
    m_panelCloseDelay -= engine::Time::DeltaTime();
    if (m_panelCloseDelay <= 0) Close();
}

void PlayWindow::UpdateDelayShowBar() {
    float fill = (m_loadbar ? m_loadbar->GetFillAmount() : 0.0f) + m_barStep;
    if (fill >= 1.0f) {
        fill = 1.0f;
        if (ArchiveReady()) m_barDone = true;
    }
    if (m_loadbar) m_loadbar->SetFillAmount(fill);
    if (m_loadingText) m_loadingText->SetText(std::to_string(static_cast<int>(fill * 100.0f)) + "%");
}

void PlayWindow::Close() {
    CloseDialog();
    UserDataContainer* user = UserDataContainer::GetInstance();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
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
