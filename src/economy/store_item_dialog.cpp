/*
 * Fills one row of the store from its table data and handles its click. LoadData copies the table
 * row into m_itemInfo and shows or hides the parts to suit; OnClickBuy makes that row the store's
 * chosen one and either plays a reward video or hands the product to PurchaseManager. Purchase
 * results go to StoreDialog, while a finished video comes back here and is paid through
 * StoreDialog. The static helpers supply the name and price the confirm panel shows.
 */
#include "economy/store_item_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ads/ad_show_facade.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "economy/purchase_manager.h"
#include "economy/store_dialog.h"
#include "engine/core/log.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

std::string StoreItemDialog::PriceText(float price) {
    // The fewest decimals that read back as the same float; fixed point,
    // as a price is written (%g would print 10 as 1e+01).
    char text[64];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(price));
        // For 4.99 the tries are 5, 5.0 and 4.99; the third reads back as the same float and ends
        // the loop. If none does, the nine-decimal text stands.
        if (std::strtof(text, nullptr) == price) break;
    }
    return std::string("$") + text;
}

std::string StoreItemDialog::ProductName(const DataStruct::StoreItemInfo& info) {
    if (info.m_id == kRemoveAdsRowId) return "No Ads";
    std::string name = std::to_string(info.m_golden) + " Coins";
    if (info.m_removeAds) name += " and No Ads";
    return name;
}

std::optional<ProductDescription> StoreItemDialog::DescribeProduct(const std::string& productId) {
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (!user || productId.empty()) return std::nullopt;
    for (const auto& [id, row] : user->m_storeItemTable)
        if (row.m_itemIDInStore == productId) return ProductDescription{ProductName(row), PriceText(row.m_realPrice)};
    return std::nullopt;
}

void StoreItemDialog::Start() {
    AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_GOLD_STORE_ADS, this);
    if (m_buyBtn) {
        // The click handler holds a Ref and tests it, because StoreDialog destroys and rebuilds
        // rows; a call after the row is gone then does nothing.
        engine::Ref<StoreItemDialog> self(this);
        m_buyBtn->onClick.AddListener([self] {
            if (self) self->OnClickBuy();
        });
    }
}

// Rows are destroyed at each rebuild of the list, and the registry was given this bare pointer, so
// the registration must end with the row.
void StoreItemDialog::OnDestroy() { AdListenerRegistry::UnregisterRewardListener(this); }

void StoreItemDialog::LoadData(const DataStruct::StoreItemInfo& info) {
    if (m_imgMoreGold) {
        if (ResourceManager* resources = ResourceManager::GetInstance())
            m_imgMoreGold->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_STROE_MOREGOLD));
    }
    // Set before the bonus slots are filled, as FillBonusSlot names this row's id in its warning.
    m_itemInfo = info;
    // The bonus tag only where boosters come on top of the coins.
    Show(m_moreObj, info.m_id != kVideoRowId && HasBonus(info));
    if (info.m_id == kVideoRowId) {
        if (m_priceObj) m_priceObj->GetGameObject()->SetActive(false);
        Show(m_freeObj, true);
    }
    if (info.m_id == kRemoveAdsRowId) {
        Show(m_prizeGoldObj, false);
        Show(m_prizeNoAdsObj, true);
    }
    if (m_goldNumText) m_goldNumText->SetText(std::to_string(info.m_golden));
    Show(m_noAdsObj, info.m_removeAds);
    if (info.m_item1_id > 0) FillBonusSlot(1, info.m_item1_id, info.m_item1_count);
    if (info.m_item2_id > 0) FillBonusSlot(2, info.m_item2_id, info.m_item2_count);
    if (info.m_item1_id <= 0 && info.m_item2_id <= 0) Show(m_propsObj, false);
    if (m_priceObj) m_priceObj->SetText(PriceText(info.m_realPrice));
}

void StoreItemDialog::FillBonusSlot(int slot, int boosterId, int count) {
    Show(m_propsObj, true);
    // Slots 1 and 2 use the child of the same index; child 0 is not touched here.
    engine::GameObject* slotObj = m_propsObj ? m_propsObj->Child(static_cast<size_t>(slot)) : nullptr;
    if (!slotObj) return;
    slotObj->SetActive(true);
    // Booster 1 has picture 0. The unsigned cast turns an id below 1 into a huge index, which the
    // range test rejects.
    const size_t index = static_cast<size_t>(boosterId - 1);
    if (index >= m_propsSprites.size()) {
        engine::Log::Warning("[StoreItemDialog] Row " + std::to_string(m_itemInfo.m_id) + " names booster " +
                             std::to_string(boosterId) + ", which has no picture.");
    } else if (auto* image = slotObj->Child(0) ? slotObj->Child(0)->GetComponent<engine::Image>() : nullptr) {
        image->SetSprite(m_propsSprites[index]);
    }
    // The count is written even when the picture is missing.
    if (auto* text = slotObj->Child(1) ? slotObj->Child(1)->GetComponent<engine::Text>() : nullptr)
        text->SetText("x" + std::to_string(count));
}

void StoreItemDialog::OnClickBuy() {
    // Recorded before the buy call, since a result can arrive inside it and StoreDialog::OnEvent
    // reads the chosen row.
    StoreDialog::m_chooseStoreItemInfo = m_itemInfo;
    StoreDialog::SetStoreReturn(true);
    if (m_itemInfo.m_id == kVideoRowId) {
        // A video that does not start brings nobody back from anywhere.
        if (!AdShowFacade::GetInstance()->ShowRewardVideo(AdPlacement::APD_GET_GOLD_STORE_ADS)) StoreDialog::SetStoreReturn(false);
        return;
    }
    PurchaseManager* purchases = PurchaseManager::GetInstance();
    if (!purchases) {
        engine::Log::Error("[StoreItemDialog] No PurchaseManager; nothing can be bought.");
        StoreDialog::SetStoreReturn(false);
        return;
    }
    purchases->BuyProductByID(m_itemInfo.m_itemIDInStore);
    // Refused before it started: no result will come to clear the flag.
    if (!purchases->m_purchaseInProgress) StoreDialog::SetStoreReturn(false);
}

void StoreItemDialog::OnRewardVideoComplete(AdPlacement placement) {
    if (placement != AdPlacement::APD_GET_GOLD_STORE_ADS) return;
    StoreDialog* store = StoreDialog::GetInstance();
    if (!store) return;
    // The coins fly from the chosen row, which OnClickBuy set to the video row when it was
    // clicked.
    store->AwardCoins(kVideoCoins);
    store->m_playAdsMark = true;
    StoreDialog::SetStoreReturn(false);
}
