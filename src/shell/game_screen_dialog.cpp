#include "shell/game_screen_dialog.h"

#include "engine/core/log.h"
#include "screens/tap_to_continue_dialog.h"

#include "guide/new_user_guide.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "ui/dialog_manager.h"
#include "ui/screen_manager.h"

namespace {

void Activate(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void GameScreenDialog::Awake() {
    if (!instance_) instance_ = this;
}

void GameScreenDialog::LoadPanelDialog(GameConstants::HomePanelType panel) {
    using Panel = GameConstants::HomePanelType;
    switch (panel) {
        case Panel::DAILY: Activate(m_dailyDialog, true); break;
        case Panel::QUESTS: Activate(m_questsDialog, true); break;
        case Panel::SPIN: Activate(m_spinDialog, true); break;
        case Panel::STORE:
            DialogManager::WithInstance("opening the free-coins offer", [](DialogManager& dialogs) {
                dialogs.OpenGetFreeCoinDialog(AdPlacement::APD_GET_GOLD_HOME_ADS);
            });
            break;
        case Panel::LEVEL_LIST:
            if (auto* screens = Qev::ScreenManager::Instance()) screens->Show("pack");
            break;
        default: break;
    }
}

void GameScreenDialog::OnClickOpenHomeStoryDialog() { Activate(m_homeStoryDialog, true); }

void GameScreenDialog::StopPropsEffect() {
    if (!m_propsEffectPlaying) return;
    size_t index = static_cast<size_t>(m_propsEffextId - 1);
    if (m_propsEffextId >= 1 && index < m_propsObjs.size() && m_propsObjs[index])
        m_propsObjs[index]->GetTransform()->SetLocalScale({1, 1, 1});
    m_tipShowMark = true;
    m_propsEffectPlaying = false;
    m_propsEffextId = -1;
    m_tipTimer = 0;
    m_wordErrorNummer = 0;
}

bool GameScreenDialog::CheckStartGameCopy() {
    GameCopyMain* gc = GameCopyMain::GetInstance();
    if (m_showGameCopyMark) {
        if (gc) {
            gc->LoadGcIconText();
            Activate(gc->m_gameCopyIcon, true);
        }
        return false;
    }
    GameController* game = GameController::Instance();
    int reached = game ? game->LastCompletedLevelNumber() : 0;
    if (reached < m_firstStartGcLevel) return false;
    m_showGameCopyMark = true;
    if (gc) Activate(gc->m_gameCopyIcon, true);
    m_firstStartGcMark = true;
    return true;
}

void GameScreenDialog::SetPropsActive(bool active) {
    Activate(m_topBarContainerObj, active);
    Activate(m_coinsContainerObj, active);
    for (auto& props : m_propsObjs) Activate(props, active);
    Activate(m_extraWordsObj, active);
}

void GameScreenDialog::ShowNewUserGuide() {
    if (auto* guide = m_newUserGuideDialog ? m_newUserGuideDialog->GetComponent<NewUserGuide>() : nullptr)
        guide->OpenDialog();
}

void GameScreenDialog::OpenTapToContinueDialog(const Qev::PopupData& completionData) {
    TapToContinueDialog* dialog = m_tapToContinueDialog ? m_tapToContinueDialog->GetComponent<TapToContinueDialog>() : nullptr;
    if (!dialog) {
        engine::Log::Warning("GameScreenDialog: no tap-to-continue window, the level-complete popup shows at once");
        if (GameController* game = GameController::Instance()) game->ShowCompletePanel(completionData);
        return;
    }
    dialog->OpenDialog(completionData);
}
