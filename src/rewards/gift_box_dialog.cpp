#include "rewards/gift_box_dialog.h"

#include "ads/ad_show_facade.h"

void GiftBoxDialog::OnClickOpenBtn() {
    AdShowFacade::GetInstance()->ShowRewardVideo(m_adsPlacement);
    CloseDialog();
}
