/*
 * Offers coins for one rewarded video on the placement given at opening. The watched mark links
 * the buttons: a started video spends the watch button and spares the user the interstitial on
 * closing.
 */
#include "rewards/get_free_coins_dialog.h"

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "engine/ui/button.h"
#include "rewards/prize_cell.h"
#include "shell/game_screen_dialog.h"

using prize_cell::SetUsable;

void GetFreeCoinsDialog::OpenDialog(AdPlacement placement) {
    m_adsPlacement = placement;
    m_isWatchedAds = false;
    ShowDialog();
    SetUsable(m_getBtnObj, true);
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
}

void GetFreeCoinsDialog::OnClickFreeCoin() {
    // A video that does not start leaves the button usable and the mark clear.
    if (!AdShowFacade::GetInstance()->ShowRewardVideo(m_adsPlacement)) return;
    m_isWatchedAds = true;
    SetUsable(m_getBtnObj, false);
}

void GetFreeCoinsDialog::OnClickFreeClose() {
    if (!m_isWatchedAds) AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
    CloseDialog();
}

void GetFreeCoinsDialog::OnRewardVideoComplete(AdPlacement placement) {
    // Completions on other placements are left alone, even when this dialog requested the video.
    if (placement != AdPlacement::APD_GET_GOLD_STORE_CLOSE_ADS) return;
    OnClickFreeClose();
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!hub) return;
    hub->OpenShowPrizeDialog(prize_cell::Coins(kVideoCoins), prize_cell::NoPrize());
}
