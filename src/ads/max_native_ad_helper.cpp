/*
 * Finds where a corner of a UI rectangle lies on the screen, using none of the helper's stored
 * state.
 */
#include "ads/max_native_ad_helper.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

engine::Vec2 MaxNativeAdHelper::GetScreenPoint(const engine::RectTransform* rect, int corner) {
    if (!rect) return {};
    engine::Vec3 corners[4];
    rect->GetWorldCorners(corners);
    // A corner outside 0 to 3 is clamped, so 7 reads corner 3 and -1 reads corner 0, never past
    // the array.
    const engine::Vec3 world = corners[std::clamp(corner, 0, 3)];
    const engine::Canvas* canvas = engine::Canvas::FindParentCanvas(rect);
    if (canvas) canvas = canvas->RootCanvas();
    // No canvas, an overlay canvas and a canvas without a camera all fall through to the plain
    // world position.
    if (canvas && canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay && canvas->worldCamera)
        return canvas->worldCamera->WorldToScreenPoint(world).XY();
    return world.XY();
}
