// The second mode's map: background, category pages, the curtain over
// pages not in play, the heart panel, coins, the category browser, the
// bee's template and start point, the map's back button and the lock tip.

#include "scenes/gc_map_builder.h"

#include "scenes/dialog_card.h"
#include "scenes/gc_map_pages_builder.h"
#include "scenes/scene_kit.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_lock_tip_dialog.h"
#include "secondmode/gc_map_dialog.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kTopY = 880;  // on the top bar's two slots
constexpr float kBottomY = -840;

GameObject* Plate(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    GameObject* go = Box(parent, name, position, size);
    // The image goes on the plate's own object and not on a child, so a caller's first child is
    // still child 0.
    AddImage(go, Rounded(96, 40), palette::kShade);
    return go;
}

// Child 0 the heart with its count, child 1 the countdown, child 2 the add button.
GameObject* BuildHeartPanel(GameObject* map, GcMapDialog* dialog) {
    GameObject* panel = Plate(map, "hearts", {-192, kTopY}, {416, 112});
    // The creation order fixes the child numbers, so a new part belongs after the add button. The
    // count is a child of the heart and doesn't take a number on the panel.
    GameObject* heart = Box(panel, "heart", {-135, 0}, {104, 104});
    AddIcon(heart, Art("gc/main_heart.png"));
    AddText(Box(heart, "count", {0, 2}, {90, 80}), "3", 50, palette::kCream);
    AddText(Box(panel, "countdown", {20, 0}, {190, 80}), "Max", 46, palette::kCream);
    GameObject* add = Box(panel, "add", {150, 0}, {84, 84});
    AddImage(add, Rounded(84, 42), palette::kLeaf);
    AddText(Box(add, "plus", {0, 4}, {84, 84}), "+", 60, palette::kCream);
    // The handler keeps a checked reference in place of a bare pointer, so a tap that comes after
    // the dialog is gone does nothing.
    Ref<GcMapDialog> self(dialog);
    AddButton(add, [self] {
        if (self) self->OnClickAddHeart();
    });
    return panel;
}

Text* BuildCoins(GameObject* map) {
    GameObject* coins = Plate(map, "coins", {330, kTopY}, {300, 112});
    AddIcon(Box(coins, "coin_icon", {-105, 0}, {84, 84}), Art("ui/icon_coin.png"));
    // Returns the number's text and not the plate, since the amount is what has to change later.
    return AddText(Box(coins, "count", {35, 0}, {200, 80}), "0", 50, palette::kCream);
}

void BuildBrowser(GameObject* map, GcMapDialog* dialog) {
    Ref<GcMapDialog> self(dialog);
    dialog->m_btnLeftObj = TextButton(map, "left", {-330, kBottomY}, {170, 130}, "ui/button_teal.png", "<", [self] {
        if (self) self->OnClickBtnLeft();
    })->GetGameObject();
    dialog->m_btnRightObj = TextButton(map, "right", {330, kBottomY}, {170, 130}, "ui/button_teal.png", ">", [self] {
        if (self) self->OnClickBtnRight();
    })->GetGameObject();
    GameObject* tip = Plate(map, "category_tip", {0, kBottomY}, {300, 112});
    AddText(Box(tip, "text", {0, 0}, {280, 90}), "1 / 5", 54, palette::kCream);
    // The field holds the plate, so hiding it hides the text too; the "1 / 5" label is reached as
    // its child. The plate spans -150 to 150 and the arrows begin at 245 on either side, leaving
    // 95 free.
    dialog->m_catetipObj = tip;
}

GcLockTipDialog* BuildLockTip(GameObject* map) {
    // Built under the map and not beside it, so the tip can't be seen while the map is hidden. Its
    // message starts empty and is wired to the field below.
    Card c = DialogCard(map, "gc_lock_tip", "Locked", "", 700);
    auto* tip = c.root->AddComponent<GcLockTipDialog>();
    tip->m_tipText = c.message;
    tip->m_imgflower1 = AddIcon(Box(c.card, "flower_1", {-360, 280}, {140, 140}), Art("common/flower_1.png"));
    tip->m_imgflower2 = AddIcon(Box(c.card, "flower_2", {360, 280}, {140, 140}), Art("common/flower_1.png"));
    Ref<GcLockTipDialog> self(tip);
    TextButton(c.card, "ok", {0, -230}, {420, 150}, "ui/button_orange.png", "OK", [self] {
        if (self) self->OnClickBack();
    });
    return tip;
}

}  // namespace

void BuildGcMap(GameObject* dialogs, GameCopyMain& gc) {
    GameObject* map = Fill(dialogs, "gc_map");
    map->SetActive(false);
    auto* dialog = map->AddComponent<GcMapDialog>();
    map->AddComponent<GcMapBackKey>();
    // Catches presses, so none reach the home screen below.
    dialog->m_mapBgImgObj = AddImage(Fill(map, "map_bg"), Art("gc/map_bg_1.jpg"), Color::White(), true);
    // Made after the background and before the curtain and the controls. Keep that order: it
    // places the curtain over the pages, with the top bar and buttons over the curtain.
    dialog->m_categortyObjs = BuildGcMapPages(map);

    GameObject* curtain = Fill(map, "curtain");
    // Full-screen and press-catching, so while the curtain is active it keeps taps from the pages
    // as well as dimming them.
    AddImage(curtain, nullptr, palette::kShade, true);
    AddIcon(Box(curtain, "lock", {0, 0}, {260, 260}), Art("ui/icon_lock.png"));
    curtain->SetActive(false);
    dialog->m_curtainObj = curtain;

    // The bar spans y from 750 to 970, and plates 112 high centred on 880 span 824 to 936, so they
    // fit inside it. Moving the bar means moving kTopY as well.
    AddImage(Box(map, "top_bar", {0, 860}, {1080, 220}), Art("gc/main_topbar.png"));
    GameObject* back = Plate(map, "back", {-452, kTopY}, {112, 112});
    AddIcon(Box(back, "icon", {0, 0}, {76, 76}), Art("ui/icon_back.png"));
    Ref<GcMapDialog> self(dialog);
    AddButton(back, [self] {
        if (self) self->OnClickBack();
    });
    dialog->m_backBtnObj = back;
    dialog->m_heartObj = BuildHeartPanel(map, dialog);
    dialog->m_coinsNumext = BuildCoins(map);
    BuildBrowser(map, dialog);

    GameObject* bee = Box(map, "bee_template", {0, 0}, {130, 130});
    AddIcon(bee, Art("gc/main_bee.png"));
    // The handler is empty, so a tap on the bee does nothing until the button is given another
    // one.
    AddButton(bee, [] {});
    bee->SetActive(false);
    dialog->m_beePrfb = bee;
    // An empty box used for its position alone, near the lower left of the map.
    dialog->m_startPosObj = Box(map, "bee_start", {-430, -700}, {10, 10});
    dialog->m_lockTipDialog = BuildLockTip(map)->GetGameObject();

    // The controller gets the root object and not the component, which has to be fetched from it.
    gc.m_gcMapDialog = map;
}

}  // namespace scenes
