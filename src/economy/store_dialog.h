#pragma once
// StoreDialog: the store window of the main scene, one instance. It lists
// a row per store table row (the video, remove-ads, the coin packs), sends
// the paid rows to PurchaseManager and grants what a purchase result
// brings: coins flying from the bought row, boosters, ad removal, saved
// before the purchase is finished.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/data_struct.h"
#include "foundation/game_event_manager.h"
#include "shell/hub_dialog.h"

class StoreDialog : public HubDialog, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(StoreDialog)

public:
    static constexpr float kRowSpacing = 325;
    static constexpr float kTop = 1620;
    static constexpr float kTopAdsRemoved = 1465;
    static constexpr float kContentHeightAdsRemoved = 3260;
    static constexpr float kRemoveAdsRebuildSeconds = 2;
    static constexpr int kFlyingCoins = 10;

    static StoreDialog* GetInstance() { return instance_.Get(); }

    // Takes both purchase results from now on, opened or not: a purchase
    // the app store delivers again at start is granted without the window.
    void ListenForPurchases();
    void OpenDialog();
    void LoadItemData();
    void AwardCoins(int coins);
    void OnEvent(GameEventManager::EventType eventType, const GameEventManager::EventArgs& args) override;
    void SetCloseBtnMark(bool shown);
    void GrantRemoveAds();
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }
    // The store-return flag of the user data: set while a row's purchase
    // or video is out, so its focus return opens no resume window.
    static void SetStoreReturn(bool set);

    engine::Ref<engine::GameObject> m_storeItemPrfb;
    engine::Ref<engine::RectTransform> m_contentTrm;
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::Image> m_bgImg, m_buttomBgImg;
    engine::Ref<engine::GameObject> m_closeObj;
    engine::Ref<engine::GameObject> m_freeCoinDialog;
    std::vector<engine::Ref<engine::GameObject>> m_storeItemObjs;
    bool m_playAdsMark = false;
    static inline DataStruct::StoreItemInfo m_chooseStoreItemInfo;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GrantPurchase(const DataStruct::StoreItemInfo& row);
    void AwardCoinsFrom(int coins, int rowId);
    // The table's paid row of the product, or null.
    static const DataStruct::StoreItemInfo* RowSelling(const std::string& productId);
    void DestroyRows();
    static bool AdsRemoved();
    static void SaveAll();

    static inline engine::Ref<StoreDialog> instance_;
};
