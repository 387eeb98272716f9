/*
 * Builds four hidden dialogs under one parent and stores their root objects in the controller
 * passed in. Three start from a shared shade and card: the dialog component goes on the shaded
 * root, while its pictures, labels and buttons go on the card. The builders assign the parts that
 * change to the component's fields, so later updates reach them without a search by name. Presses
 * run the other way, from a card's buttons into the component's click methods. The fourth dialog
 * comes from the entry dialog's own builder, which also needs the home screen's icon.
 */
#include "scenes/gc_end_dialogs_builder.h"

#include "effects/bee_eff_dialog.h"
#include "effects/gif_animation.h"
#include "scenes/gc_close_button.h"
#include "scenes/gc_entry_dialog_builder.h"
#include "scenes/scene_kit.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_no_enough_heart_dialog.h"
#include "secondmode/gc_settlement_dialog.h"
#include "secondmode/gc_take_off_heart_dialog.h"
#include "secondmode/start_game_copy_dialog.h"
#include "ui/scale_to_fit.h"

namespace scenes {

using namespace engine;

namespace {

// A full-screen shade that keeps presses off the screen below, and the
// card the dialog's parts sit on, scaled down to fit a short screen.
GameObject* Shaded(GameObject* dialogs, const std::string& name, GameObject*& card, Vec2 cardSize) {
    GameObject* root = Fill(dialogs, name);
    // Off before the caller adds the dialog component and its parts, so the tree is put together
    // while hidden and stays so until something activates the root.
    root->SetActive(false);
    AddImage(root, nullptr, palette::kShade, true);
    card = Box(root, "card", {0, 0}, cardSize);
    // The scaler sits on the card and not on the root, so shrinking the card leaves the shade
    // covering the full screen. The card goes back through the reference parameter, ready for the
    // caller to fill.
    card->AddComponent<Lumora::ScaleToFit>();
    return root;
}

Image* Slot(GameObject* parent, const std::string& name, Vec2 position, Vec2 size) {
    return AddPictureSlot(Box(parent, name, position, size));
}

Text* Label(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, const std::string& text, int px,
            Color color = palette::kCocoa) {
    return AddText(Box(parent, name, position, size), text, px, color);
}

// The flapping bee the settlement copies for each showing.
GameObject* BeeTemplate(GameObject* parent) {
    GameObject* bee = Box(parent, "bee_template", {0, 0}, {170, 170});
    Image* picture = AddImage(bee, nullptr);
    picture->SetPreserveAspect(true);
    bee->AddComponent<veltra::GifAnimation>();
    // The effect component is handed the picture on its own object. The template is then switched
    // off, so it doesn't show as a bee itself.
    bee->AddComponent<BeeEffDialog>()->m_imgshow = picture;
    bee->SetActive(false);
    return bee;
}

GcSettlementDialog* Settlement(GameObject* dialogs) {
    GameObject* card = nullptr;
    GameObject* root = Shaded(dialogs, "gc_settlement", card, {1000, 1500});
    auto* d = root->AddComponent<GcSettlementDialog>();
    d->m_bgImg = Slot(card, "bg", {0, -40}, {940, 1240});
    d->m_titleImg = Slot(card, "title_plate", {0, 560}, {760, 200});
    // A child of the title plate, so the text keeps its place when the plate is moved or scaled.
    // It starts empty and is reached through the field.
    d->m_titleText = Label(d->m_titleImg->GetGameObject(), "title", {0, 12}, {620, 100}, "", 60, palette::kCream);
    d->m_flowerImg1 = Slot(card, "flower_1", {-400, 600}, {170, 170});
    d->m_flowerImg2 = Slot(card, "flower_2", {400, 600}, {170, 170});

    // Child 0 is where the bee lands; children 1 and 2 the success words.
    GameObject* success = Box(card, "success", {0, 250}, {900, 420});
    d->m_successObj = success;
    d->m_successBeeObj = Box(success, "bee_spot", {0, 110}, {10, 10});
    Label(success, "well_done", {0, -20}, {860, 110}, "Well Done!", 84, palette::kTerracotta);
    Label(success, "all_bees", {0, -130}, {860, 70}, "Every bee is home", 44);

    // The plate drops in, the badge grows and turns, then the total counts up.
    GameObject* score = Box(card, "score", {0, -220}, {900, 520});
    // Children run plate, badge, total. Plate and total share the position {0, -120} and the size
    // 620 by 200, so the number lies on the plate although the two are separate objects that can
    // move independently.
    d->m_scoreObj = score;
    d->m_scoreBgImg = Slot(score, "plate", {0, -120}, {620, 200});
    GameObject* badge = Box(score, "badge", {0, 110}, {280, 280});
    AddIcon(badge, Art("gc/start_light.png"));
    AddImage(Box(badge, "core", {0, 0}, {120, 120}), Rounded(96, 48), palette::kHoney);
    GameObject* total = Box(score, "total", {0, -120}, {620, 200});
    Label(total, "caption", {0, 58}, {560, 50}, "Game Points", 32, palette::kCocoa);
    d->m_scoreText = Label(total, "points", {0, -22}, {560, 110}, "0", 84, palette::kCream);

    // The template hangs on the card and not on the bee parent, whose single child at this point
    // is the start marker. From the card's centre that marker is at (-380, -520), while the
    // landing spot is at (0, 250 + 110) = (0, 360), so a flight between them rises from lower left
    // to upper middle.
    d->m_beePrfb = BeeTemplate(card);
    GameObject* beeParent = Box(card, "bee_parent", {0, 0}, {10, 10});
    Box(beeParent, "start", {-380, -520}, {10, 10});
    d->m_beeParentTrm = beeParent;

    // The handlers hold a bare pointer to the component, which is valid as long as the component
    // lives; the buttons belong to the same dialog tree.
    d->m_btnContinueObj = TextButton(card, "continue", {0, -620}, {460, 150}, "ui/button_green.png", "Play On",
                                     [d] { d->OnClickPlayOn(); })->GetGameObject();
    d->m_btnCloseObj = GcCloseButton(card, {420, 470}, [d] { d->OnClickClose(); });
    return d;
}

GcTakeOffHeartDialog* HeartLoss(GameObject* dialogs) {
    GameObject* card = nullptr;
    GameObject* root = Shaded(dialogs, "gc_take_off_heart", card, {1000, 1200});
    auto* d = root->AddComponent<GcTakeOffHeartDialog>();
    d->m_bgImg = Slot(card, "bg", {0, -40}, {900, 960});
    d->m_titleImg = Slot(card, "title_plate", {0, 440}, {760, 200});
    d->m_titleText = Label(d->m_titleImg->GetGameObject(), "title", {0, 12}, {620, 100}, "", 60, palette::kCream);
    d->m_flowerImg1 = Slot(card, "flower_1", {-400, 480}, {170, 170});
    d->m_flowerImg2 = Slot(card, "flower_2", {400, 480}, {170, 170});
    d->m_heartImg = Slot(card, "heart", {0, 100}, {280, 280});
    // The "-1" is a child of the heart picture and follows whatever the heart does. It is fixed
    // text with no field.
    Label(d->m_heartImg->GetGameObject(), "minus", {0, 0}, {200, 100}, "-1", 70, palette::kCream);
    Label(card, "message", {0, -140}, {760, 70}, "Out of moves: a heart is lost", 44);
    TextButton(card, "retry", {0, -330}, {460, 150}, "ui/button_green.png", "Retry", [d] { d->OnClickRetry(); });
    GcCloseButton(card, {390, 330}, [d] { d->OnClickClose(); });
    return d;
}

GcNoEnoughHeartDialog* Refill(GameObject* dialogs) {
    GameObject* card = nullptr;
    GameObject* root = Shaded(dialogs, "gc_no_enough_heart", card, {1000, 1200});
    auto* d = root->AddComponent<GcNoEnoughHeartDialog>();
    d->m_bgImg = Slot(card, "bg", {0, -40}, {900, 960});
    Label(card, "title", {0, 350}, {760, 100}, "More Hearts", 64, palette::kTerracotta);
    d->m_flowerImg1 = Slot(card, "flower_1", {-400, 400}, {170, 170});
    d->m_flowerImg2 = Slot(card, "flower_2", {400, 400}, {170, 170});
    d->m_heartImg = Slot(card, "heart", {0, 120}, {280, 280});
    d->m_heartNum = Label(d->m_heartImg->GetGameObject(), "count", {0, 0}, {200, 110}, "", 80, palette::kCream);
    Label(card, "next", {-90, -90}, {420, 70}, "Next heart in", 42);
    d->m_heartTimeText = Label(card, "time", {170, -90}, {220, 70}, "", 46, palette::kTerracotta);
    // The caption is empty because the button's face is made of the coin and the price added
    // below.
    Button* buy = TextButton(card, "buy", {0, -300}, {460, 150}, "ui/button_green.png", "", [d] {
        d->OnClickBuyHeart();
    });
    // Looks up the image on the button's own object, not on a child, so the field is null if that
    // object carries none.
    d->m_btnBgImg = buy->GetGameObject()->GetComponent<Image>();
    AddIcon(Box(buy->GetGameObject(), "coin", {-90, 6}, {80, 80}), Art("ui/icon_coin.png"));
    // The coin's box covers x from -130 to -50 and the price's from -60 to 140, so together they
    // sit about the middle of the 460-wide button.
    d->m_heartPriceText = Label(buy->GetGameObject(), "price", {40, 6}, {200, 90}, "", 56, palette::kCream);
    GcCloseButton(card, {380, 290}, [d] { d->OnClickClose(); });
    return d;
}

}  // namespace

// Overwrites four fields of the controller without looking at their old values: a second call
// would add another set of dialogs under the same parent and leave the first set there, no longer
// referenced by these fields.
void BuildGcEndDialogs(GameObject* dialogs, GameCopyMain& gc, const HubParts& parts) {
    gc.m_gcSettlementDialog = Settlement(dialogs)->GetGameObject();
    gc.m_gcTakeOffHeartDialog = HeartLoss(dialogs)->GetGameObject();
    gc.m_gcNoEnoughHeartDialog = Refill(dialogs)->GetGameObject();
    gc.m_startGameCopyDialog = BuildGcEntryDialog(dialogs, parts.home.gameCopyIcon)->GetGameObject();
}

}  // namespace scenes
