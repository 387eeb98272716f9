#include "rewards/get_free_coins_dialog.h"

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "engine/ui/button.h"

namespace {

void SetUsable(const engine::Ref<engine::GameObject>& buttonObject, bool usable) {
    if (auto* button = buttonObject ? buttonObject->GetComponent<engine::Button>() : nullptr)
        button->interactable = usable;
}

}  // namespace

void GetFreeCoinsDialog::OpenDialog(AdPlacement placement) {
    m_adsPlacement = placement;
    m_isWatchedAds = false;
    ShowDialog();
    SetUsable(m_getBtnObj, true);
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
}

void GetFreeCoinsDialog::OnClickFreeCoin() {
    if (!AdShowFacade::GetInstance()->ShowRewardVideo(m_adsPlacement)) return;
    m_isWatchedAds = true;
    SetUsable(m_getBtnObj, false);
}

void GetFreeCoinsDialog::OnClickFreeClose() {
    if (!m_isWatchedAds) AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
    CloseDialog();
}
