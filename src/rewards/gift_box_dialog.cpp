/*
 * Ends the gift box offer: both ways out close the dialog, and the hub is told of a decline unless
 * a video started.
 */
#include "rewards/gift_box_dialog.h"

#include "ads/ad_show_facade.h"
#include "shell/game_screen_dialog.h"

namespace {

void TellHubDeclined() {
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->OnGiftBoxDeclined();
}

}  // namespace

void GiftBoxDialog::OnClickOpenBtn() {
    const bool shown = AdShowFacade::GetInstance()->ShowRewardVideo(m_adsPlacement);
    CloseDialog();
    if (!shown) TellHubDeclined();
}

void GiftBoxDialog::OnClickCloseBtn() {
    CloseDialog();
    TellHubDeclined();
}
