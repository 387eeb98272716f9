#include "scenes/tip_canvas_builder.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "guide/tip_manager.h"
#include "scenes/scene_kit.h"
#include "shell/dont_destroy.h"

namespace scenes {

using namespace engine;

namespace {

// Above the loading screen, so a tip reads even while it still shows.
constexpr int kTipSortingOrder = 200;
constexpr Vec2 kTextSize{760, 80};
constexpr Vec2 kPillMargin{64, 28};

}  // namespace

void BuildTipCanvas() {
    GameObject* root = CreateUIObject(kTipCanvasName);
    root->SetActive(false);
    root->AddComponent<DontDestroy>();
    // No raycaster: taps go through to whatever lies beneath.
    root->AddComponent<Canvas>()->sortingOrder = kTipSortingOrder;
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;

    // In the lower third: clear of the top bar and of a dialog's centre.
    GameObject* label = Box(root, "tips_text", {0, 0}, kTextSize);
    AnchorAt(label, {0.5f, 0.3f}, {0, 0});
    Text* text = AddText(label, "", 40, palette::kCream);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(24);
    text->SetResizeTextMaxSize(40);

    // The pill is the label's child, so it goes on and off with the label; a
    // canvas of its own, sorted just below the label's, draws it behind.
    GameObject* pill = Fill(label, "pill");
    RectOf(pill)->SetSizeDelta(kPillMargin);
    auto* pillCanvas = pill->AddComponent<Canvas>();
    pillCanvas->overrideSorting = true;
    pillCanvas->sortingOrder = kTipSortingOrder - 1;
    Color shade = palette::kShade;
    shade.a = 0.82f;
    AddImage(pill, Rounded(96, 47), shade);

    root->AddComponent<TipManager>()->m_tipsText = text;
    root->SetActive(true);
}

}  // namespace scenes
