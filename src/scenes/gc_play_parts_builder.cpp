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

// Over the puzzle screen's top bar, clear of its back button on the left:
// the moves left, then the bee (child 1 / child 0) and the bees collected.
void BuildTopBar(GameObject* dialogs, GameCopyMain& gc) {
    GameObject* bar = Box(dialogs, "gc_top_bar", {0, 0}, {640, 130});
    AnchorAt(bar, {0.5f, 1}, {40, -kTopBarHeight / 2});
    AddImage(bar, Rounded(96, 40), Color::White());

    GameObject* moves = Box(bar, "moves", {-170, 0}, {240, 110});
    AddText(Box(moves, "label", {0, 30}, {240, 40}), "Moves", 30, palette::kCocoa);
    gc.m_gcMovesContentText = AddText(Box(moves, "count", {0, -18}, {240, 64}), "0", 56, palette::kInk);

    GameObject* bees = Box(bar, "bees", {130, 0}, {320, 110});
    AddIcon(Box(bees, "bee", {-100, 0}, {96, 96}), nullptr);
    gc.m_gcCollectContentText = AddText(Box(bees, "count", {50, 0}, {200, 80}), "0/0", 52, palette::kInk);
    // Children in order: moves (0), bees (1) with the bee first.
    bar->SetActive(false);
    gc.m_gcTopBarObj = bar;
}

// Child 0 slides in from the right and out to the left; its child 0 is the word.
void BuildCoolBanner(GameObject* dialogs, GameCopyMain& gc) {
    GameObject* banner = Fill(dialogs, "gc_cool_tip");
    GameObject* panel = Box(banner, "panel", {1000, 0}, {900, 360});
    AddIcon(panel, nullptr);
    AddIcon(Box(panel, "cool", {0, 0}, {620, 240}), nullptr);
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
