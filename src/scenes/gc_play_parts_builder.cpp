#include "scenes/gc_play_parts_builder.h"

#include "puzzle/game_controller.h"
#include "scenes/loading_panel_builder.h"
#include "scenes/main_scene_parts.h"
#include "scenes/scene_kit.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/gc_resume_window.h"

namespace scenes {

using namespace engine;

namespace {

// Over the puzzle screen's top bar, between its back button and its coins
// (both stay usable): the plank's left slot holds the moves left, its right
// slot the bee (child 1 / child 0) and the bees collected.
constexpr Vec2 kBarSize{580, 118};
constexpr float kSlotX = 177;  // the slots' centres on the plank picture, scaled
constexpr float kSlotY = 10;

void BuildTopBar(GameObject* dialogs, GameCopyMain& gc) {
    GameObject* bar = Box(dialogs, "gc_top_bar", {0, 0}, kBarSize);
    AnchorAt(bar, {0.5f, 1}, {-94, -kTopBarHeight / 2});
    AddImage(bar, Rounded(96, 40), palette::kHoney);

    GameObject* moves = Box(bar, "moves", {-kSlotX, kSlotY}, {160, 48});
    AddText(Box(moves, "label", {-30, 0}, {100, 40}), "Moves", 24, palette::kCocoa);
    gc.m_gcMovesContentText = AddText(Box(moves, "count", {50, 0}, {60, 46}), "0", 34, palette::kInk);

    GameObject* bees = Box(bar, "bees", {kSlotX, kSlotY}, {160, 48});
    AddPictureSlot(Box(bees, "bee", {-50, 0}, {56, 56}));
    gc.m_gcCollectContentText = AddText(Box(bees, "count", {25, 0}, {100, 46}), "0/0", 34, palette::kInk);
    bar->SetActive(false);
    gc.m_gcTopBarObj = bar;
}

// Child 0 slides in from the right and out to the left; its child 0 is the word.
void BuildCoolBanner(GameObject* dialogs, GameCopyMain& gc) {
    GameObject* banner = Fill(dialogs, "gc_cool_tip");
    GameObject* panel = Box(banner, "panel", {1000, 0}, {900, 300});
    AddPictureSlot(panel);
    AddPictureSlot(Box(panel, "cool", {0, 0}, {500, 220}));
    banner->SetActive(false);
    gc.m_gcCoolTipDialog = banner;
}

}  // namespace

void BuildGcPlayParts(GameObject* dialogs, GameCopyMain& gc, const HubParts& parts) {
    if (GameController* game = parts.puzzle.controller) {
        gc.wordBoardGrid = game->wordBoardGrid.Get();
        gc.letterWheel = game->letterWheel.Get();
        gc.selectedLetters = game->selectedLetters.Get();
    }
    // The puzzle top bar's back button serves the mode's levels too.
    gc.m_backObj = parts.bar.backButton;
    BuildTopBar(dialogs, gc);
    BuildCoolBanner(dialogs, gc);
}

void BuildGcLoadingWindow(GameObject* dialogs, GameCopyMain& gc) {
    LoadingPanel look = BuildLoadingPanel(dialogs, "gc_loading");
    auto* window = look.panel->AddComponent<GcResumeWindow>();
    window->m_loadingPanel = look.panel;
    window->m_background = look.background;
    window->m_loadbar = look.bar;
    window->m_loadingText = look.percent;
    look.panel->SetActive(false);
    gc.m_gcLoadingDialog = look.panel;
}

}  // namespace scenes
