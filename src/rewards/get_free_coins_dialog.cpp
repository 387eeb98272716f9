#include "rewards/get_free_coins_dialog.h"

#include "ads/ads_manager.h"
#include "engine/ui/button.h"

void GetFreeCoinsDialog::OpenDialog(AdPlacement placement) {
    m_adsPlacement = placement;
    m_isWatchedAds = false;
    ShowDialog();
    if (auto* button = m_getBtnObj ? m_getBtnObj->GetComponent<engine::Button>() : nullptr)
        button->interactable = true;
    if (AdsManager* ads = AdsManager::GetInstance()) ads->RequestInterstitialAds();
}
