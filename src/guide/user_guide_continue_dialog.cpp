/*
 * Tap handlers that press the real control under the spotlight on the player's behalf, then move
 * the guide on; a tap that TakeStep refuses changes nothing.
 */
#include "guide/user_guide_continue_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "rewards/get_complete_gif_prize_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "screens/level_complete_popup.h"

void UserGuideContinueDialog::OnClickStep_One() {
    if (!TakeStep(0)) return;
    m_curStep = 1;
    if (auto* grant = ShownDialog<ShowPrizeDialog>("prize grant dialog")) grant->OnClickOK();
    HideHand(0);
    WaitThenResume(kWaitSeconds);
}

void UserGuideContinueDialog::OnClickStep_Two() {
    if (!TakeStep(1)) return;
    m_curStep = 2;
    // A missing popup is only logged: the step is already taken, and StartGuide still runs so the
    // guide does not stop here.
    if (auto* popup = Lumora::LevelCompletePopup::GetInstance()) popup->OnClickNext();
    else engine::Log::Warning("UserGuideContinueDialog: no level-complete popup to go on from");
    StartGuide();
}

void UserGuideContinueDialog::OnClickStep_Three() {
    if (!TakeStep(2)) return;
    if (auto* gift = ShownDialog<GetCompleteGifPrizeDialog>("completion gift")) gift->OnClickFreeoOrNext();
    HideGuide();
}
