#include "guide/dialogue_guide_dialog.h"

#include "puzzle/game_controller.h"

void DialogueGuideDialog::OnClickContinue() {
    CloseDialog();
    Qev::PopupData data = std::move(m_data);
    m_data = nullptr;
    if (!data) return;
    if (GameController* game = GameController::Instance()) game->ShowCompletePanel(data);
}
