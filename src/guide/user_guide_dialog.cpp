/*
 * Tap handlers for the five steps, each guarded by TakeStep with its zero-based index. The first
 * four trigger the highlighted control's action and then call AimWhenTargetShows, since the next
 * control may appear only as a result of that action.
 */
#include "guide/user_guide_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "rewards/daily_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"

void UserGuideDialog::OnClickStep_One() {
    if (!TakeStep(0)) return;
    m_curStep = 1;
    // Without a hub the action is skipped, yet the guide still goes on to wait for its next
    // target.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->OnClickDaily();
    AimWhenTargetShows();
}

void UserGuideDialog::OnClickStep_Two() {
    if (!TakeStep(1)) return;
    m_curStep = 2;
    if (auto* calendar = ShownDialog<DailyDialog>("daily calendar")) calendar->ShowGuidePrize();
    AimWhenTargetShows();
}

void UserGuideDialog::OnClickStep_Three() {
    if (!TakeStep(2)) return;
    m_curStep = 3;
    if (auto* grant = ShownDialog<ShowPrizeDialog>("prize grant dialog")) grant->OnClickOK();
    AimWhenTargetShows();
}

void UserGuideDialog::OnClickStep_Four() {
    if (!TakeStep(3)) return;
    m_curStep = 4;
    if (auto* calendar = ShownDialog<DailyDialog>("daily calendar")) calendar->OnClickClose();
    AimWhenTargetShows();
}

void UserGuideDialog::OnClickStep_Five() {
    if (!TakeStep(4)) return;
    // The last step has no next target, so the guide is hidden before play is triggered.
    HideGuide();
    m_curStep = 5;
    if (UIController* ui = UIController::Instance()) ui->OnMainScreenPlayClicked();
}
