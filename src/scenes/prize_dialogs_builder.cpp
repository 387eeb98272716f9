/*
 * Builds the prize popups in code and ties each to the dialog component that runs it. The builders
 * share one path: DialogCard gives a root and a card, the component goes on the root, pictures and
 * buttons go under the card, and the component's fields are pointed at them. Buttons call back
 * into that component, which picks what to show at run time. Some parts are found by child
 * position, so the order of creation matters. Both claim dialogs are joined to a single grant
 * dialog at the end, and the roots are handed to the hub or the dialog manager.
 */
#include "scenes/prize_dialogs_builder.h"

#include <string>

#include "rewards/free_glowworm_dialog.h"
#include "rewards/get_complete_gif_prize_dialog.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/gift_box_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "scenes/dialog_card.h"
#include "scenes/scene_kit.h"
#include "shell/game_screen_dialog.h"
#include "ui/dialog_manager.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kCellSize{220, 220};
// A 220-wide cell at 170 runs from 60 to 280 off the centre, so 120 units lie between the two and
// both fit the 800-wide layout. The 300-wide halos run from 20 to 320 and do not touch.
constexpr float kCellGap = 170;  // from the centre to each of two cells

// By prize id - 1: target hint, hint, multi hint, coins.
prize_cell::Sprites PrizePictures() {
    // The order is the lookup: prize 4, coins, is index 3. A picture put in the middle would shift
    // those after it.
    return {Art("ui/icon_hint_target.png"), Art("ui/icon_hint.png"), Art("ui/icon_hint_multi.png"),
            Art("ui/icon_coin.png")};
}

// A soft round under a prize, so each reads as a thing won.
void Halo(GameObject* layout, const std::string& name, float x) {
    Color glow = palette::kGoldLight;
    glow.a = 0.6f;
    // The corner radius is half the shape's size, which makes it a circle. At 300 units it shows
    // as a rim around the 220 cell.
    AddImage(Box(layout, name, {x, 0}, {300, 300}), Rounded(128, 64), glow);
}

// The picture, its count (child 0) and the discount badge (child 1, its
// label child 0), hidden until a discounted booster shows.
void PrizeCell(GameObject* layout, const std::string& name, float x) {
    // The picture goes on the cell object itself, which leaves index 0 to the count and 1 to the
    // badge.
    GameObject* cell = Box(layout, name, {x, 20}, kCellSize);
    AddPictureSlot(cell);
    // In the cell's own units the count spans y -190 to -110, starting where the picture ends. The
    // cell sits 20 up, so the count's lower edge is at -170, inside the layout's -190.
    AddText(Box(cell, "count", {0, -150}, {320, 80}), "", 56, palette::kCocoa);
    GameObject* badge = Box(cell, "badge", {100, 100}, {130, 76});
    AddImage(badge, Rounded(64, 30), palette::kTerracotta);
    AddText(Fill(badge, "label"), "", 40, palette::kCream);
    badge->SetActive(false);
}

struct Layouts {
    GameObject* one;
    GameObject* two;
};

// With `halos` the cells follow a halo each, as the grant dialog has them.
Layouts PrizeLayouts(GameObject* card, bool halos) {
    Layouts out;
    out.one = Box(card, "one_prize", {0, 40}, {800, 380});
    if (halos) Halo(out.one, "halo", 0);
    PrizeCell(out.one, "prize", 0);
    out.two = Box(card, "two_prizes", {0, 40}, {800, 380});
    // Both halos are made before either cell, so they draw beneath the pictures. This also moves
    // the cells: they are children 2 and 3 here, but 0 and 1 without halos.
    if (halos) {
        Halo(out.two, "halo_1", -kCellGap);
        Halo(out.two, "halo_2", kCellGap);
    }
    PrizeCell(out.two, "prize_1", -kCellGap);
    PrizeCell(out.two, "prize_2", kCellGap);
    // The two layouts share one place on the card, so both start hidden until the dialog turns on
    // the one that fits its prizes.
    out.one->SetActive(false);
    out.two->SetActive(false);
    return out;
}

// A button with a picture on its left and its label beside it.
Button* IconButton(GameObject* card, const std::string& name, Vec2 position, std::string_view picture,
                   const std::string& label, std::string_view icon, std::function<void()> onClick) {
    Button* button = TextButton(card, name, position, {380, 150}, picture, label, std::move(onClick));
    // The icon covers x -165 to -95 of a button that starts at -190. Labels passed in begin with
    // spaces to push their words clear of it.
    AddIcon(Box(button->GetGameObject(), "icon", {-130, 6}, {70, 70}), Art(icon));
    return button;
}

ShowPrizeDialog* GrantDialog(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "show_prize", "You Won!", "");
    c.message->GetGameObject()->SetActive(false);
    auto* grant = c.root->AddComponent<ShowPrizeDialog>();
    grant->m_propsImgList = PrizePictures();
    Layouts layouts = PrizeLayouts(c.card, true);
    grant->m_onePropObj = layouts.one;
    grant->m_twoPropObj = layouts.two;
    // The dialog sets its own ribbon picture; the words stay on it.
    grant->m_showTitleImg = c.card->FindChild("ribbon")->GetComponent<Image>();
    // Both layouts stand at the same point, so the single layout's position serves for a pair of
    // prizes too.
    grant->m_coinsEffPos = RectOf(layouts.one);
    grant->m_okBtnObj = TextButton(c.card, "ok", {0, -290}, {420, 150}, "ui/button_green.png", "OK", [grant] {
        grant->OnClickOK();
    })->GetGameObject();
    // Next has the same place and size as OK, so the dialog should show one of them at a time.
    grant->m_nextBtnObj = TextButton(c.card, "next", {0, -290}, {420, 150}, "ui/button_green.png", "Next", [grant] {
        grant->OnClickNext();
    })->GetGameObject();
    return grant;
}

// The two claim dialogs differ only in their object name and the free mark. The grant dialog does
// not exist yet at this point, so BuildPrizeDialogs links it afterwards.
GetPrizeDialog* ClaimDialog(GameObject* dialogs, const std::string& name, bool free) {
    Card c = DialogCard(dialogs, name, "Your Prize", "");
    c.message->GetGameObject()->SetActive(false);
    auto* claim = c.root->AddComponent<GetPrizeDialog>();
    claim->m_isFreeMark = free;
    claim->m_propsImgList = PrizePictures();
    Layouts layouts = PrizeLayouts(c.card, false);
    claim->m_onePropObj = layouts.one;
    claim->m_twoPropObj = layouts.two;
    claim->m_btnGetObj = TextButton(c.card, "take", {-210, -290}, {380, 150}, "ui/button_orange.png", "Take",
                                    [claim] { claim->OnClickGet(false); })->GetGameObject();
    // Take and double share one handler; the flag alone tells it that the player chose the doubled
    // prize.
    claim->m_btnGetObjByAds = IconButton(c.card, "double", {210, -290}, "ui/button_green.png", "  x2",
                                         "ui/icon_video.png", [claim] { claim->OnClickGet(true); })->GetGameObject();
    claim->m_btnCloseObj = TextButton(c.card, "close", {380, 420}, {110, 110}, "ui/button_grey.png", "X", [claim] {
        claim->OnClickClose();
    })->GetGameObject();
    return claim;
}

// The bar toward the next gift: the fill (child 0) and its percent
// (child 1) over a track.
GameObject* GiftBar(GameObject* card) {
    // The fill is 16 units smaller than the track each way, which leaves a rim of 8 all round.
    constexpr Vec2 kFillSize{624, 48};
    GameObject* bar = Box(card, "gift_bar", {-40, 90}, {640, 64});
    AddImage(bar, Rounded(64, 31), palette::kWood);
    // A filled image cuts its picture, so the pill is drawn at the bar's true size: at 0.5, 312 of
    // the 624 units show, with the rounded end undistorted.
    Image* fill = AddImage(Box(bar, "fill", {0, 0}, kFillSize), Pill(int(kFillSize.x), int(kFillSize.y)),
                           palette::kHoney);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    AddText(Box(bar, "percent", {0, 0}, {300, 64}), "0%", 40, palette::kInk);
    // Caption and gift come after the fill and percent to leave indexes 0 and 1 alone. The 40
    // cancels the bar's own -40, centring the caption on the card.
    AddText(Box(bar, "caption", {40, 100}, {700, 80}), "Next gift", 44, palette::kCocoa, false);
    AddIcon(Box(bar, "gift", {400, 10}, {130, 130}), Art("common/giftbox_open.png"));
    return bar;
}

GetCompleteGifPrizeDialog* LevelGift(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "level_gift", "Well Played", "");
    c.message->GetGameObject()->SetActive(false);
    auto* gift = c.root->AddComponent<GetCompleteGifPrizeDialog>();
    GameObject* prize = Box(c.card, "gift_prize", {0, 90}, {320, 320});
    AddIcon(prize, Art("common/giftbox_open.png"));
    AddText(Box(prize, "caption", {0, -200}, {760, 80}), "A gift for you!", 48, palette::kCocoa);
    gift->m_giftPrizeObj = prize;
    // The bar and the gift picture overlap around y 90 and both are left active here, so the
    // dialog has to choose between them.
    gift->m_giftBarObj = GiftBar(c.card);
    // Two faces on one button: the free gift (child 0) and Next (child 1).
    GameObject* main = Box(c.card, "next", {0, -290}, {380, 150});
    SpritePtr green = Art("ui/button_green.png", 40);
    AddImage(main, green ? green : Rounded(96, 36), green ? Color::White() : palette::kLeaf, true);
    GameObject* freeFace = Fill(main, "free_face");
    AddText(Box(freeFace, "label", {40, 0}, {260, 150}), "Free", 63, Color::White());
    AddIcon(Box(freeFace, "icon", {-110, 6}, {70, 70}), Art("ui/icon_video.png"));
    AddText(Fill(Fill(main, "next_face"), "label"), "Next", 63, Color::White());
    // One handler serves both faces, so the component must know which face is showing when the
    // press comes.
    AddButton(main, [gift] { gift->OnClickFreeoOrNext(); });
    gift->m_freeOrNextBtnObj = main;
    gift->m_btnNextObj = TextButton(c.card, "skip", {-210, -290}, {380, 150}, "ui/button_orange.png", "Next",
                                    [gift] { gift->OnClickNext(); })->GetGameObject();
    gift->m_closeObj = TextButton(c.card, "close", {380, 420}, {110, 110}, "ui/button_grey.png", "X", [gift] {
        gift->OnClickClose();
    })->GetGameObject();
    return gift;
}

FreeGlowwormDialog* GlowwormOffer(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "free_glowworm", "Glowworms", "2 FREE GLOWWORM");
    auto* offer = c.root->AddComponent<FreeGlowwormDialog>();
    offer->m_tipText = c.message;
    // The offer keeps the card's message as its tip, moved to the middle, below the flowers, whose
    // lower edge is at y 115.
    RectOf(c.message->GetGameObject())->SetAnchoredPosition({0, 0});
    offer->m_imgflower1 = AddIcon(Box(c.card, "flower_1", {-230, 200}, {170, 170}), Art("common/flower_1.png"));
    offer->m_imgflower2 = AddIcon(Box(c.card, "flower_2", {230, 200}, {170, 170}), Art("common/flower_2.png"));
    IconButton(c.card, "watch", {0, -290}, "ui/button_green.png", "  Watch", "ui/icon_video.png",
               [offer] { offer->OnClickWatch(); });
    offer->m_closeObj = TextButton(c.card, "close", {380, 420}, {110, 110}, "ui/button_grey.png", "X", [offer] {
        offer->OnClickClose();
    })->GetGameObject();
    return offer;
}

}  // namespace

void BuildPrizeDialogs(GameObject* dialogs, GameScreenDialog& hub) {
    // Built after the claim dialogs, so the grant they hand on to stands
    // over them.
    GetPrizeDialog* claim = ClaimDialog(dialogs, "get_prize", false);
    GetPrizeDialog* freeClaim = ClaimDialog(dialogs, "get_free_prize", true);
    ShowPrizeDialog* grant = GrantDialog(dialogs);
    claim->m_showPrizeDialog = grant->GetGameObject();
    freeClaim->m_showPrizeDialog = grant->GetGameObject();
    hub.m_getPrizeDialog = claim->GetGameObject();
    hub.m_getFreePrizeDialog = freeClaim->GetGameObject();
    hub.m_showPrizeDialog = grant->GetGameObject();
    // This offer and the level gift are created after the grant, so they stand above it among the
    // dialogs.
    hub.m_freeGlowwormDialog = GlowwormOffer(dialogs)->GetGameObject();
    hub.m_getCompleteGifPrizeDialog = LevelGift(dialogs)->GetGameObject();
}

void BuildFreeOffers(GameObject* dialogs, DialogManager& manager) {
    // The 100 is plain text and does not follow the reward, so a change to the amount needs a
    // change here as well.
    Card c = DialogCard(dialogs, "free_coins", "Free Coins", "Watch a short video for 100 coins.");
    auto* offer = c.root->AddComponent<GetFreeCoinsDialog>();
    offer->m_getBtnObj = IconButton(c.card, "watch", {-210, -290}, "ui/button_green.png", "  Watch",
                                    "ui/icon_video.png", [offer] { offer->OnClickFreeCoin(); })->GetGameObject();
    TextButton(c.card, "close", {210, -290}, {380, 150}, "ui/button_orange.png", "Close", [offer] {
        offer->OnClickFreeClose();
    });
    AddIcon(Box(c.card, "coins", {0, 250}, {200, 154}), Art("store/more_gold.png"));
    manager.m_freeCoinDialog = c.root;

    Card box = DialogCard(dialogs, "gift_box_dialog", "Gift Box", "Watch a short video for a handful of coins.");
    auto* gift = box.root->AddComponent<GiftBoxDialog>();
    AddIcon(Box(box.card, "box", {0, 250}, {200, 200}), Art("common/giftbox_open.png"));
    TextButton(box.card, "open", {-210, -290}, {380, 150}, "ui/button_green.png", "Open", [gift] {
        gift->OnClickOpenBtn();
    });
    TextButton(box.card, "close", {210, -290}, {380, 150}, "ui/button_orange.png", "Close", [gift] {
        gift->OnClickCloseBtn();
    });
    manager.m_giftBoxDialog = box.root;
}

}  // namespace scenes
