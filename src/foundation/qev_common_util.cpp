/*
 * Finds the camera that draws a UI transform and changes a graphic's opacity, without keeping
 * state.
 */
#include "foundation/qev_common_util.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Qev {

engine::Camera* CommonUtil::GetCanvasCamera(const engine::Transform* t) {
    engine::Canvas* canvas = FindParentCanvas(t);
    // Overlay canvases return none even if a camera is assigned, because they are drawn straight
    // to the screen.
    if (!canvas || canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera.Get();
}

void CommonUtil::SetGraphicAlpha(engine::Graphic* g, float alpha) {
    if (!g) {
        engine::Log::Warning("[CommonUtil] SetGraphicAlpha was given no graphic.");
        return;
    }
    engine::Color c = g->GetColor();
    c.a = alpha;
    g->SetColor(c);
}

}  // namespace Qev
