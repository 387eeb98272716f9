#pragma once
// StoreItemDialog: one row of the store, made from the row template each
// time the list is built. Row 1 is a rewarded video, row 2 removes ads, the
// others are coin packs with up to two booster bonuses.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data_struct.h"
#include "platform/purchase_presenter.h"

class StoreItemDialog : public engine::Component, public IRewardVideoListener {
    ENGINE_COMPONENT(StoreItemDialog)

public:
    static constexpr int kVideoRowId = 1;
    static constexpr int kRemoveAdsRowId = 2;
    static constexpr int kVideoCoins = 25;

    void LoadData(const DataStruct::StoreItemInfo& info);
    void OnClickBuy();
    void OnRewardVideoComplete(AdPlacement placement) override;

    // "$" and the price in its shortest form: 4.99 gives "$4.99", 10 "$10".
    static std::string PriceText(float price);
    // What the row sells, as its card shows it: "1200 Coins", "No Ads".
    static std::string ProductName(const DataStruct::StoreItemInfo& info);
    // The name and price of the store table's row selling `productId`.
    static std::optional<ProductDescription> DescribeProduct(const std::string& productId);
    // Whether the row gives boosters on top of its coins.
    static bool HasBonus(const DataStruct::StoreItemInfo& info) { return info.m_item1_id > 0 || info.m_item2_id > 0; }

    DataStruct::StoreItemInfo m_itemInfo;
    engine::Ref<engine::GameObject> m_goldImgObj;
    engine::Ref<engine::Text> m_goldNumText;
    engine::Ref<engine::Image> m_imgMoreGold;
    engine::Ref<engine::GameObject> m_moreObj;
    engine::Ref<engine::Text> m_priceObj;
    engine::Ref<engine::GameObject> m_freeObj;
    engine::Ref<engine::GameObject> m_prizeGoldObj;
    engine::Ref<engine::GameObject> m_prizeNoAdsObj;
    engine::Ref<engine::GameObject> m_noAdsObj;
    engine::Ref<engine::GameObject> m_propsObj;
    std::vector<std::shared_ptr<engine::Sprite>> m_propsSprites;  // by booster id - 1
    // The row's buy button; each row made from the template wires its own
    // (a handler copied from the template would buy the template's row).
    engine::Ref<engine::Button> m_buyBtn;

protected:
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void FillBonusSlot(int slot, int boosterId, int count);
};
