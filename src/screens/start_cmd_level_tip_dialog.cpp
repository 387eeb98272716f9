#include "screens/start_cmd_level_tip_dialog.h"

#include "screens/level_complete_popup.h"
#include "services/log_instance.h"

void StartCmdLevelTipDialog::OnClickClose() {
    if (m_fromCompletePopup) {
        if (Lumora::LevelCompletePopup* popup = Lumora::LevelCompletePopup::GetInstance()) popup->ControlUI(true);
    }
    CloseDialog();
    LogInstance::Log("replayGameDialog-close", 1);
}
