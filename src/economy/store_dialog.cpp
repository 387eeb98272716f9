/*
 * Builds the list of rows from the store table, and turns purchase results into coins, boosters
 * and ad removal. A click on a row records it in m_chooseStoreItemInfo and starts the purchase;
 * the answer returns as an event to OnEvent, which finds the row, claims the grant from
 * PurchaseManager and pays through GrantPurchase. Registration comes in Start or an earlier
 * ListenForPurchases, and from then on PurchaseManager releases deliveries it held back. Paying
 * does not need the window open, since the listed rows serve just as the starting point of the
 * flying coins.
 */
#include "economy/store_dialog.h"

#include <any>
#include <string>

#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/user_data_container.h"
#include "economy/props_controller.h"
#include "economy/purchase_manager.h"
#include "economy/store_item_dialog.h"
#include "engine/core/log.h"
#include "platform/purchase_presenter.h"
#include "puzzle/game_controller.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_map_dialog.h"
#include "services/analysis_event_manager.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"
#include "ui/dialog_manager.h"

using GameEvent = GameConstants::GameEventType;

namespace {

constexpr float kCountUpSeconds = 0.5f;

std::string RowId() { return std::to_string(StoreDialog::m_chooseStoreItemInfo.m_id); }

}  // namespace

void StoreDialog::Awake() {
    if (!instance_) instance_ = this;
}

void StoreDialog::Start() { ListenForPurchases(); }

void StoreDialog::ListenForPurchases() {
    // The store is the one receiver of both purchase results.
    GameEventManager::Register(GameEvent::ERT_BUY_STORE_ITEM_SUCCESS, this);
    GameEventManager::Register(GameEvent::ERT_BUY_STORE_ITEM_FAISE, this);
    // The confirm panel names the row bought, as its card does.
    PurchasePresenter::SetDescriber(&StoreItemDialog::DescribeProduct);
}

void StoreDialog::OnDestroy() { DestroyRows(); }

void StoreDialog::SetStoreReturn(bool set) {
    if (UserDataContainer* user = UserDataContainer::GetInstance()) user->m_adsSetting.m_storeRetureGame = set;
}

bool StoreDialog::AdsRemoved() {
    AdsManager* ads = AdsManager::GetInstance();
    return ads && ads->GetRemoveAdsFlag();
}

void StoreDialog::OpenDialog() {
    ShowDialog();
    if (ResourceManager* resources = ResourceManager::GetInstance()) {
        if (m_bgImg) m_bgImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_STROE_BG));
        if (m_buttomBgImg)
            m_buttomBgImg->SetSprite(resources->GetImageResource(GameConstants::ImageResId::UI_STROE_BUTTOMBG));
    }
    // The mark covers one opening: a finished store video sets it, and OnClickClose then leaves
    // out the free-coin offer.
    m_playAdsMark = false;
    DestroyRows();
    LoadItemData();
}

void StoreDialog::DestroyRows() {
    for (auto& row : m_storeItemObjs)
        if (row) engine::GameObject::Destroy(row.Get());
    m_storeItemObjs.clear();
}

void StoreDialog::LoadItemData() {
    DestroyRows();
    UserDataContainer* user = UserDataContainer::GetInstance();
    if (!user || !m_storeItemPrfb || !m_contentTrm) {
        engine::Log::Error("[StoreDialog] The store needs the user data, its row template and its content.");
        return;
    }
    const bool adsRemoved = AdsRemoved();
    float top = kTop;
    if (adsRemoved) {
        m_contentTrm->SetSizeDelta({m_contentTrm->SizeDelta().x, kContentHeightAdsRemoved});
        top = kTopAdsRemoved;
    }
    const int rows = static_cast<int>(user->m_storeItemTable.size());
    // Counts the rows actually built, apart from id, so a skipped or missing row leaves no gap.
    // With ads removed the first row sits at 1465 and the next at 1465 - 325 = 1140; otherwise
    // they sit at 1620 and 1295.
    int place = 0;
    for (int id = 1; id <= rows; ++id) {
        if (adsRemoved && id == StoreItemDialog::kRemoveAdsRowId) continue;
        const DataStruct::StoreItemInfo* info = UserDataContainer::FindRow(user->m_storeItemTable, id);
        if (!info) {
            engine::Log::Warning("[StoreDialog] The store table has no row " + std::to_string(id) + ".");
            continue;
        }
        engine::GameObject* row = engine::GameObject::Instantiate(m_storeItemPrfb.Get(), m_contentTrm->GetGameObject());
        row->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* rt = row->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, top - kRowSpacing * static_cast<float>(place)});
        if (auto* item = row->GetComponent<StoreItemDialog>()) item->LoadData(*info);
        row->SetActive(true);
        m_storeItemObjs.emplace_back(row);
        ++place;
    }
    if (m_scrollRect) m_scrollRect->SetVerticalNormalizedPosition(1);
}

void StoreDialog::AwardCoins(int coins) { AwardCoinsFrom(coins, m_chooseStoreItemInfo.m_id); }

void StoreDialog::AwardCoinsFrom(int coins, int rowId) {
    // The row's object, wherever the list now has it.
    std::vector<engine::RectTransform*> sources;
    for (auto& row : m_storeItemObjs) {
        auto* item = row ? row->GetComponent<StoreItemDialog>() : nullptr;
        if (!item || item->m_itemInfo.m_id != rowId || !item->m_goldImgObj) continue;
        // The same transform ten times over, so that ten coins start from one spot. With no
        // matching row, as after the window is closed, sources stays empty and the payout below
        // still runs.
        if (auto* coin = item->m_goldImgObj->GetComponent<engine::RectTransform>()) sources.assign(kFlyingCoins, coin);
        break;
    }
    GameController* game = GameController::Instance();
    // Read before the payout, because the map's counter below runs from this balance to the one
    // afterwards.
    const int before = game ? game->Coins() : 0;
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->CoinsEffect(coins, sources);
    else if (game) game->GiveCoins(coins, false);
    GameCopyMain* secondMode = GameCopyMain::GetInstance();
    if (game && secondMode && secondMode->m_gcMapDialog && secondMode->m_gcMapDialog->ActiveInHierarchy()) {
        if (auto* map = secondMode->m_gcMapDialog->GetComponent<GcMapDialog>())
            map->SetGcConsTextEffect(before, game->Coins(), kCountUpSeconds);
    }
}

void StoreDialog::OnEvent(GameEventManager::EventType eventType, const GameEventManager::EventArgs& args) {
    if (eventType != GameEvent::ERT_BUY_STORE_ITEM_SUCCESS && eventType != GameEvent::ERT_BUY_STORE_ITEM_FAISE) return;
    // Done for both results ahead of the early returns below, so an unusable success event cannot
    // leave the close button hidden or the return flag set.
    SetCloseBtnMark(true);
    SetStoreReturn(false);
    if (eventType == GameEvent::ERT_BUY_STORE_ITEM_FAISE) {
        // The failure event carries no product id, so the chosen row stands in for it.
        AnalysisEventManager::Send("buy_" + RowId() + "_false");
        LogInstance::Log("store buy " + RowId() + " false", 1);
        return;
    }
    // The pointer form of any_cast gives null for an argument of another type instead of throwing.
    const std::string* productId =
        args && !args->empty() ? std::any_cast<std::string>(&args->front()) : nullptr;
    if (!productId) return;
    // The chosen row; a purchase the app store delivers again (paid for
    // before a kill) is its product's row of the table.
    DataStruct::StoreItemInfo row = m_chooseStoreItemInfo;
    if (*productId != row.m_itemIDInStore) {
        const DataStruct::StoreItemInfo* sold = RowSelling(*productId);
        // Leaving before ClaimGrant keeps the grant untaken, so ProcessPurchase answers Pending
        // and the store keeps the purchase.
        if (!sold) return;
        row = *sold;
    }
    // Only a result the purchase manager is processing pays.
    PurchaseManager* purchases = PurchaseManager::GetInstance();
    if (!purchases || !purchases->ClaimGrant(*productId)) {
        engine::Log::Warning("[StoreDialog] A success for \"" + *productId +
                             "\" came without a purchase result; nothing is granted.");
        return;
    }
    const std::string rowId = std::to_string(row.m_id);
    AnalysisEventManager::Send("buy_" + rowId + "_success");
    LogInstance::Log("store buy " + rowId + " success", 1);
    GrantPurchase(row);
}

const DataStruct::StoreItemInfo* StoreDialog::RowSelling(const std::string& productId) {
    UserDataContainer* user = UserDataContainer::GetInstance();
    // An empty id is turned away because it would match a row whose own store id is empty.
    if (!user || productId.empty()) return nullptr;
    for (const auto& [id, row] : user->m_storeItemTable)
        if (id > 1 && row.m_itemIDInStore == productId) return &row;
    return nullptr;
}

void StoreDialog::GrantPurchase(const DataStruct::StoreItemInfo& row) {
    // The remove-ads row pays no coins or boosters, even if its table row lists some.
    if (row.m_id == StoreItemDialog::kRemoveAdsRowId) {
        GrantRemoveAds();
        return;
    }
    AwardCoinsFrom(row.m_golden, row.m_id);
    if (row.m_removeAds && !AdsRemoved()) {
        // Paid for now, so kept now; only the list waits to drop row 2.
        if (AdsManager* ads = AdsManager::GetInstance()) ads->SetRemoveAdsFlag(true);
        // LoadItemData destroys the rows, including the one the coins fly from, so the rebuild
        // comes two seconds later; by then the window may be closed, hence the test for an active
        // object.
        Invoke("RebuildWithoutRemoveAds", [this] {
            if (GetGameObject()->ActiveSelf()) LoadItemData();
        }, kRemoveAdsRebuildSeconds);
    }
    for (auto [id, count] : {std::pair{row.m_item1_id, row.m_item1_count}, std::pair{row.m_item2_id, row.m_item2_count}}) {
        // Zero or less marks an empty bonus slot.
        if (id <= 0) continue;
        // This points into the user data's own list, so the addition below already changes the
        // stored record; UpdatePropsData then copies it onto itself and saves. A count of 2 with a
        // bonus of 3 becomes 5.
        DataStruct::PropsData* booster = PropsController::SelectPropsData(id);
        if (!booster) continue;
        booster->m_count += count;
        PropsController::UpdatePropsData(*booster);
        if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) hub->ShowPropsBtnUI();
    }
    SaveAll();
}

void StoreDialog::GrantRemoveAds() {
    // The flag goes first, since LoadItemData reads it to leave out the remove-ads row.
    if (AdsManager* ads = AdsManager::GetInstance()) ads->SetRemoveAdsFlag(true);
    if (GetGameObject()->ActiveSelf()) LoadItemData();
    SaveAll();
}

void StoreDialog::SaveAll() {
    // The puzzle save holds the coins; the user data the boosters and the
    // remove-ads flag: this writes both, with the purchase's record when
    // the purchase is being processed.
    DataStorageManager::SaveUserData();
}

// BuyProductByID hides the button while a purchase is out; either result event, the one sent on
// timeout included, brings it back through OnEvent.
void StoreDialog::SetCloseBtnMark(bool shown) {
    if (m_closeObj) m_closeObj->SetActive(shown);
}

void StoreDialog::OnClickClose() {
    DestroyRows();
    CloseDialog();
    if (m_playAdsMark || !m_freeCoinDialog) return;
    DialogManager* dialogs = DialogManager::GetInstance();
    // DialogManager opens the free-coin window when it holds the same one; otherwise the object is
    // simply switched on.
    if (dialogs && dialogs->m_freeCoinDialog == m_freeCoinDialog)
        dialogs->OpenGetFreeCoinDialog(AdPlacement::APD_GET_GOLD_HOME_ADS);
    else
        m_freeCoinDialog->SetActive(true);
}
