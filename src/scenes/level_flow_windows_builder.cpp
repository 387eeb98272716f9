/*
 * Builds the windows shown around starting a level and returns each one's component with its
 * fields already pointing at the widgets it drives. The two loading windows come from one template
 * that puts a loading panel on a canvas of its own, while the notice and the replay tip are laid
 * out on a dialog card. Button clicks go through small lambdas straight to the component's own
 * methods.
 */
#include "scenes/level_flow_windows_builder.h"

#include <string>

#include "engine/ui/canvas.h"
#include "scenes/dialog_card.h"
#include "scenes/loading_panel_builder.h"
#include "scenes/scene_kit.h"
#include "screens/not_enough_star_dialog.h"
#include "screens/play_window.h"
#include "screens/start_cmd_level_tip_dialog.h"
#include "shell/resume_window.h"

namespace scenes {

using namespace engine;

namespace {

// Over the top bar, the coin flights and every dialog; under the tips and
// the ads, which may show while a loading window stands.
constexpr int kLoadingWindowSortingOrder = 50;

template <class Window>
Window* NewLoadingWindow(GameObject* dialogs, const std::string& name) {
    LoadingPanel loading = BuildLoadingPanel(dialogs, name);
    // Made inactive first, so the component's fields are filled while the window is still hidden.
    loading.panel->SetActive(false);
    auto* canvas = loading.panel->AddComponent<Canvas>();
    // Without this flag the canvas would sort with its parent and the order below would have no
    // effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kLoadingWindowSortingOrder;
    auto* window = loading.panel->AddComponent<Window>();
    window->m_background = loading.background;
    window->m_loadbar = loading.bar;
    window->m_loadingText = loading.percent;
    return window;
}

}  // namespace

ResumeWindow* BuildResumeWindow(GameObject* dialogs) {
    auto* window = NewLoadingWindow<ResumeWindow>(dialogs, "resume");
    // The component sits on the very panel it is given, so switching m_loadingPanel off also
    // switches off the window's own object.
    window->m_loadingPanel = window->GetGameObject();
    return window;
}

PlayWindow* BuildPlayWindow(GameObject* dialogs) { return NewLoadingWindow<PlayWindow>(dialogs, "play_window"); }

NotEnoughStarDialog* BuildNotEnoughStarDialog(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "not_enough_star", "More Stars", NotEnoughStarDialog::MessageFor(1));
    auto* notice = c.root->AddComponent<NotEnoughStarDialog>();
    // The label created with the text for one star, kept so the notice can put another count in.
    notice->m_numText = c.message;
    AddIcon(Box(c.card, "star", {0, 230}, {150, 150}), Art("ui/icon_star.png"));
    TextButton(c.card, "close", {-210, -290}, {380, 150}, "ui/button_orange.png", "Close", [notice] {
        notice->OnClickClose();
    });
    TextButton(c.card, "continue", {210, -290}, {380, 150}, "ui/button_green.png", "Continue", [notice] {
        notice->OnClickContinue();
    });
    return notice;
}

StartCmdLevelTipDialog* BuildReplayTip(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "replay_tip", "Play Again?", "You have finished this level already. Play it again?");
    // Raised to clear two rows of buttons: the pair spans -85 to -235 and Close below it -270 to
    // -390.
    RectOf(c.message->GetGameObject())->SetAnchoredPosition({0, 110});
    auto* tip = c.root->AddComponent<StartCmdLevelTipDialog>();
    // The price shown is the price taken.
    Button* gold = TextButton(c.card, "gold", {-210, -160}, {380, 150}, "ui/button_orange.png",
                              std::to_string(StartCmdLevelTipDialog::kReplayPrice), [tip] { tip->OnClickGold(); });
    AddIcon(Box(gold->GetGameObject(), "coin", {-120, 6}, {70, 70}), Art("ui/icon_coin.png"));
    Button* video = TextButton(c.card, "video", {210, -160}, {380, 150}, "ui/button_green.png", "Free",
                               [tip] { tip->OnClickFree(); });
    AddIcon(Box(video->GetGameObject(), "video_icon", {-120, 6}, {70, 70}), Art("ui/icon_video.png"));
    TextButton(c.card, "close", {0, -330}, {420, 120}, "ui/button_grey.png", "Close", [tip] { tip->OnClickClose(); });
    return tip;
}

}  // namespace scenes
