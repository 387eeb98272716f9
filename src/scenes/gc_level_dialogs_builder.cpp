/*
 * Builds five dialogs for a level and stores their root objects in the mode's controller, one
 * field for each builder. The move dialog and the banner are laid out by hand, while the three
 * tips start from a ready-made card and then look up or add the parts they need. Texts such as
 * "LEVEL 1-1" and "Collect 0 Bees" are starting values, and the labels holding them are wired to
 * fields so the components can replace them. Button presses call straight into the component on
 * the same dialog.
 */
#include "scenes/gc_level_dialogs_builder.h"

#include "effects/bee_eff_dialog.h"
#include "effects/gif_animation.h"
#include "engine/ui/canvas.h"
#include "scenes/dialog_card.h"
#include "scenes/gc_close_button.h"
#include "scenes/scene_kit.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_leave_level_dialog.h"
#include "secondmode/gc_move_dialog.h"
#include "secondmode/gc_task_show_dialog.h"
#include "secondmode/gc_task_tip_dialog.h"
#include "secondmode/gc_unlock_tip_dialog.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kBeeSize{120, 120};
constexpr Vec2 kLetterEffectSize{90, 90};
// The bees come in from below the wheel and leave for the bee count at the
// top, left of centre where the mode's top bar shows it.
constexpr Vec2 kStartPoint{0, -900};
// Measured from the middle of the top edge, unlike the start point, which is measured from the
// screen's centre.
constexpr Vec2 kTopBarPoint{-330, -110};

template <class T>
T* Find(GameObject* root, const std::string& path) {
    // The result is null both when no child has that path and when the child lacks the component.
    // Callers store it unchecked, so a child renamed in the card's builder shows up later as an
    // empty field, not as a failure here.
    GameObject* go = root->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}

void BuildMoveDialog(GameObject* dialogs, GameCopyMain& gc) {
    GameObject* root = Fill(dialogs, "gc_move");
    root->SetActive(false);
    auto* moves = root->AddComponent<GcMoveDialog>();
    // Clear, over the whole screen: it only holds presses while a bee flies.
    Image* blocker = AddImage(root, nullptr, Color(1, 1, 1, 0), true);
    // Only the image is disabled, not its object: the root can stay active with bees on it while
    // presses pass, and enabling the image alone starts the blocking.
    blocker->SetEnabled(false);
    moves->m_blockerImg = blocker;

    GameObject* bee = Box(root, "bee", {0, 0}, kBeeSize);
    bee->SetActive(false);
    Image* picture = AddImage(bee, Art("gc/main_bee.png"));
    picture->SetPreserveAspect(true);
    bee->AddComponent<veltra::GifAnimation>();
    bee->AddComponent<BeeEffDialog>()->m_imgshow = picture;
    // The field points at a hidden object in this dialog's tree, so the template lasts no longer
    // than the dialog does.
    moves->m_moveObjPrfb = bee;

    GameObject* effect = Box(root, "letter_effect", {0, 0}, kLetterEffectSize);
    effect->SetActive(false);
    AddIcon(effect, Art("ui/icon_star.png"));
    moves->m_showBeeLetEffPrfb = effect;

    // The zero position given to the box is replaced by the anchoring call that follows. The start
    // is tied to the centre and the other point to the top edge, so the distance grows with the
    // screen: on a canvas 1920 high they stand at -900 and 960 - 110 = 850, a climb of 1750; at
    // 2340 high the climb is 900 + 1060 = 1960.
    GameObject* start = Box(root, "start", {0, 0}, {1, 1});
    AnchorAt(start, {0.5f, 0.5f}, kStartPoint);
    moves->m_startTrm = start->GetTransform();
    GameObject* top = Box(root, "top_bar_point", {0, 0}, {1, 1});
    AnchorAt(top, {0.5f, 1}, kTopBarPoint);
    moves->m_topBarTrm = top->GetTransform();
    gc.m_gcMoveDialog = root;
}

void BuildTaskTip(GameObject* dialogs, GameCopyMain& gc) {
    Card c = DialogCard(dialogs, "gc_task_tip", "LEVEL 1-1", "Collect 0 Bees", 700);
    auto* tip = c.root->AddComponent<GcTaskTipDialog>();
    // These paths must match the names the card's builder gives its children. The title is looked
    // up through the ribbon, as it is the ribbon's child.
    tip->m_bgImg = Find<Image>(c.card, "paper");
    tip->m_titleImg = Find<Image>(c.card, "ribbon");
    tip->m_titleText = Find<Text>(c.card, "ribbon/title");
    tip->m_taskContentText = c.message;
    tip->m_flowerImg1 = AddIcon(Box(c.card, "flower_1", {-330, 230}, {150, 150}), Art("common/flower_1.png"));
    tip->m_flowerImg2 = AddIcon(Box(c.card, "flower_2", {330, 230}, {150, 150}), Art("common/flower_2.png"));
    AddIcon(Box(c.card, "bee", {0, 170}, kBeeSize), Art("gc/main_bee.png"));
    TextButton(c.card, "play", {0, -220}, {420, 150}, "ui/button_green.png", "Play", [tip] { tip->OnClickPlay(); });
    GcCloseButton(c.card, {380, 300}, [tip] { tip->OnClickClose(); });
    gc.m_gcTaskTipDialog = c.root;
}

void BuildTaskBanner(GameObject* dialogs, GameCopyMain& gc) {
    // A strip 1080 by 360 and not a full-screen layer, with no shade and no button, so nothing
    // built here lets the player dismiss it.
    GameObject* root = Box(dialogs, "gc_task_show", {0, 200}, {1080, 360});
    root->SetActive(false);
    auto* banner = root->AddComponent<GcTaskShowDialog>();
    banner->m_bgImg = AddImage(root, Art("cool/cool_bg.png"));
    AddIcon(Box(root, "bee", {-300, 20}, {150, 150}), Art("gc/main_bee.png"));
    banner->m_numText = AddText(Box(root, "num", {-150, 20}, {200, 120}), "x0", 72, palette::kCream);
    banner->m_contentText = AddText(Box(root, "content", {170, 20}, {520, 120}), "Collect 0 Bees", 56, palette::kInk);
    gc.m_gcTaskShowDialog = root;
}

void BuildUnlockTip(GameObject* dialogs, GameCopyMain& gc) {
    Card c = DialogCard(dialogs, "gc_unlock_tip", "New Map", "A new map is open. Play it now?", 700);
    auto* tip = c.root->AddComponent<GcUnlockTipDialog>();
    tip->m_imgflower1 = AddIcon(Box(c.card, "flower_1", {-330, 230}, {150, 150}), Art("common/flower_1.png"));
    tip->m_imgflower2 = AddIcon(Box(c.card, "flower_2", {330, 230}, {150, 150}), Art("common/flower_2.png"));
    // At 380 wide and 210 either side of the centre, the buttons cover -400 to -20 and 20 to 400,
    // which leaves a gap of 40 between them.
    TextButton(c.card, "back", {-210, -220}, {380, 150}, "ui/button_orange.png", "Back", [tip] { tip->OnClickBack(); });
    TextButton(c.card, "play", {210, -220}, {380, 150}, "ui/button_green.png", "Play", [tip] { tip->OnClickPlay(); });
    gc.m_gcUnClockTipDialog = c.root;
}

// Asked over the board before the back button or key costs a heart.
void BuildLeaveTip(GameObject* dialogs, GameCopyMain& gc) {
    Card c = DialogCard(dialogs, "gc_leave_level", "LEVEL 1-1", "Leave the level? You will lose a heart", 700);
    auto* tip = c.root->AddComponent<GcLeaveLevelDialog>();
    // The title is the one text wired to a field; the question itself stays as written above.
    tip->m_titleText = Find<Text>(c.card, "ribbon/title");
    AddIcon(Box(c.card, "heart", {0, 200}, {170, 170}), Art("gc/main_heart.png"));
    TextButton(c.card, "stay", {-210, -220}, {380, 150}, "ui/button_green.png", "Stay", [tip] { tip->OnClickStay(); });
    TextButton(c.card, "leave", {210, -220}, {380, 150}, "ui/button_orange.png", "Leave",
               [tip] { tip->OnClickLeave(); });
    gc.m_gcLeaveLevelDialog = c.root;
}

}  // namespace

// The parts parameter has no name because none of these dialogs takes anything from the home or
// puzzle screens. Running this twice would build a second set and point the controller's fields at
// it.
void BuildGcLevelDialogs(GameObject* dialogs, GameCopyMain& gc, const HubParts&) {
    BuildMoveDialog(dialogs, gc);
    BuildTaskBanner(dialogs, gc);
    BuildTaskTip(dialogs, gc);
    BuildUnlockTip(dialogs, gc);
    BuildLeaveTip(dialogs, gc);
}

}  // namespace scenes
