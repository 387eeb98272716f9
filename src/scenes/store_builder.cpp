// The store: a sunburst behind a list of wooden-edged cards, one per row of
// the store table. Each card shows what the row gives on the left (a coin
// pile, or the no-ads sign for the remove-ads row), the coin figure with
// its booster bonuses in the middle and the price button on the right.

#include "scenes/store_builder.h"

#include "economy/store_dialog.h"
#include "economy/store_item_dialog.h"
#include "engine/ui/clipper.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/scene_kit.h"
#include "shell/game_screen_dialog.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kRowSize{1000, 300};
// Rows stand 1620 down to -1630 from the content's middle (eleven rows).
constexpr float kContentHeight = 3590;

// A booster bonus slot: child 0 the booster's picture, child 1 its count.
// Hidden until the row names a booster for it.
void BonusSlot(GameObject* panel, const std::string& name, float x) {
    GameObject* slot = Box(panel, name, {x, 0}, {170, 84});
    slot->SetActive(false);
    AddPictureSlot(Box(slot, "image", {-40, 0}, {72, 72}));
    AddText(Box(slot, "count", {38, 0}, {90, 60}), "x0", 42, palette::kCocoa);
}

GameObject* RowTemplate(GameObject* store) {
    GameObject* row = Box(store, "row_template", {0, 0}, kRowSize);
    row->SetActive(false);
    auto* item = row->AddComponent<StoreItemDialog>();
    SpritePtr card = Art("ui/list_row.png", 30);
    AddImage(Box(row, "card", {0, 0}, {1000, 280}), card ? card : Rounded(96, 36),
             card ? Color::White() : palette::kPaper);

    // What the row gives.
    GameObject* gold = Box(row, "prize_gold", {-370, 0}, {220, 200});
    item->m_imgMoreGold = AddPictureSlot(Box(gold, "more_gold", {0, 0}, {200, 154}));
    item->m_prizeGoldObj = gold;
    GameObject* noAds = Box(row, "prize_no_ads", {-370, 0}, {220, 200});
    AddIcon(Box(noAds, "icon", {0, 0}, {170, 170}), Art("ui/icon_no_ads.png"));
    noAds->SetActive(false);
    item->m_prizeNoAdsObj = noAds;

    // The coin figure belongs to the coin look, so the remove-ads row, which
    // pays no coins, shows no figure; it names what it sells there instead.
    GameObject* coin = Box(gold, "coin", {190, 50}, {76, 76});
    AddIcon(coin, Art("ui/icon_coin.png"));
    item->m_goldImgObj = coin;
    Text* figure = AddText(Box(gold, "coins", {350, 50}, {230, 90}), "0", 66, palette::kCocoa);
    figure->SetAlignment(TextAnchor::MiddleLeft);
    item->m_goldNumText = figure;
    AddText(Box(noAds, "label", {300, 0}, {300, 90}), "No Ads", 60, palette::kCocoa)
        ->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* props = Box(row, "props", {-40, -62}, {360, 92});
    AddImage(Box(props, "plate", {0, 0}, {360, 92}), Rounded(64, 30), Color(1, 1, 1, 0.6f));
    BonusSlot(props, "slot_1", -90);
    BonusSlot(props, "slot_2", 90);
    item->m_propsObj = props;

    // Badges on the card's corners.
    GameObject* noAdsBadge = Box(row, "no_ads_badge", {-440, 100}, {92, 92});
    AddIcon(noAdsBadge, Art("ui/icon_no_ads.png"));
    noAdsBadge->SetActive(false);
    item->m_noAdsObj = noAdsBadge;
    GameObject* more = Box(row, "more_badge", {400, 118}, {160, 56});
    AddImage(more, Rounded(56, 26), palette::kTerracotta);
    AddText(Fill(more, "label"), "BONUS", 32, palette::kCream);
    item->m_moreObj = more;

    // The buy button: the price, or "FREE" with a video on the video row.
    // The button plays its sound; each row wires the press to itself.
    Button* buy = TextButton(row, "buy", {320, -10}, {300, 150}, "ui/button_green.png", "", [] {});
    item->m_buyBtn = buy;
    GameObject* buyObj = buy->GetGameObject();
    item->m_priceObj = AddText(Box(buyObj, "price", {0, 6}, {260, 100}), "$0", 56, Color::White());
    GameObject* free = Box(buyObj, "free", {0, 6}, {260, 100});
    AddIcon(Box(free, "video", {-80, 0}, {76, 76}), Art("ui/icon_video.png"));
    AddText(Box(free, "label", {36, 0}, {160, 90}), "FREE", 52, Color::White());
    free->SetActive(false);
    item->m_freeObj = free;

    item->m_propsSprites = {Art("ui/icon_hint_target.png"), Art("ui/icon_hint.png"), Art("ui/icon_hint_multi.png")};
    return row;
}

}  // namespace

StoreDialog* BuildStore(GameObject* dialogs, GameScreenDialog& hub, GameObject* freeCoinDialog) {
    GameObject* root = Fill(dialogs, "store");
    root->SetActive(false);
    auto* store = root->AddComponent<StoreDialog>();
    store->m_bgImg = AddImage(root, nullptr, palette::kCream, true);
    store->m_bgImg->SetColor(Color::White());

    GameObject* ribbon = Box(root, "title", {0, 0}, {760, 200});
    AnchorAt(ribbon, {0.5f, 1}, {0, -150});
    AddIcon(ribbon, Art("common/title.png"));
    AddText(Box(ribbon, "text", {0, 12}, {620, 100}), "Store", 64, palette::kCream);

    GameObject* view = Fill(root, "scroll");
    RectOf(view)->SetOffsetMax({0, -280});
    RectOf(view)->SetOffsetMin({0, 200});
    ScrollRect* scroll = VerticalScroll(view, {kRowSize.x, kContentHeight});
    RectTransform* rect = scroll->content.Get();
    store->m_contentTrm = rect;
    store->m_scrollRect = scroll;

    GameObject* bottom = Box(root, "bottom", {0, 0}, {1080, 300});
    AnchorAt(bottom, {0.5f, 0}, {0, 110});
    store->m_buttomBgImg = AddImage(bottom, nullptr, Color::White(), true);
    store->m_buttomBgImg->SetPreserveAspect(false);

    GameObject* close = Box(root, "close", {0, 0}, {120, 120});
    AnchorAt(close, {1, 1}, {-90, -150});
    AddImage(close, Rounded(96, 48), palette::kCocoa, true);
    AddIcon(Box(close, "icon", {0, 0}, {80, 80}), Art("ui/icon_close.png"));
    AddButton(close, [store] { store->OnClickClose(); });
    store->m_closeObj = close;

    store->m_storeItemPrfb = RowTemplate(root);
    store->m_freeCoinDialog = freeCoinDialog;
    // The window wakes at its first opening; its purchase results cannot wait
    // for that.
    store->ListenForPurchases();
    hub.m_storeDialog = root;
    return store;
}

}  // namespace scenes
