#include "scenes/loading_panel_builder.h"

#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

LoadingPanel BuildLoadingPanel(GameObject* parent, const std::string& name) {
    LoadingPanel out;
    out.panel = Fill(parent, name);
    out.background = AddImage(Fill(out.panel, "background"), nullptr, palette::kSky, true);

    // The bar is drawn with shapes of its own (the splash shows it before
    // the image archive opens): a light track, so the dark figures read on
    // it and on the fill alike. Both stand on the bottom edge, which a short
    // window keeps in view.
    constexpr Vec2 kFillSize{764, 48};
    GameObject* track = Box(out.panel, "bar_track", {0, 0}, {780, 64});
    AnchorAt(track, {0.5f, 0}, {0, 260});
    Color trackColor = palette::kCream;
    trackColor.a = 0.8f;
    AddImage(track, Rounded(64, 31), trackColor);
    GameObject* fill = Box(track, "bar_fill", {0, 0}, kFillSize);
    out.bar = AddImage(fill, Pill(int(kFillSize.x), int(kFillSize.y)), palette::kHoney);
    out.bar->SetType(Image::Type::Filled);
    out.bar->SetFillMethod(Image::FillMethod::Horizontal);
    out.bar->SetFillAmount(0);
    out.percent = AddText(Box(track, "percent", {0, 0}, {300, 64}), "0%", 38, palette::kInk);
    GameObject* caption = Box(out.panel, "caption", {0, 0}, {320, 64});
    AnchorAt(caption, {0.5f, 0}, {0, 170});
    AddImage(caption, Rounded(64, 31), palette::kShade);
    AddText(Fill(caption, "text"), "Loading...", 40, palette::kCream);
    return out;
}

}  // namespace scenes
