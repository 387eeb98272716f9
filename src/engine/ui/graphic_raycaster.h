#pragma once
// GraphicRaycaster: which UI graphics lie under a screen point. It walks the
// canvas layers from the top (the last drawn first) and, within a layer, the
// graphics from the last drawn; a graphic is hit when it catches rays
// (raycastTarget, its groups block rays), the point falls inside its
// rectangle and its clip area, and the graphic accepts the exact spot.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GraphicRaycaster {
public:
    // Appends every hit, top-most first.
    static void Raycast(const std::vector<CanvasLayer>& layers, Vec2 screenPoint, std::vector<RaycastResult>& out);
    // Whether one graphic is hit by the ray from rayOrigin (the screen point
    // in the layer's world space), with the spot in its local and world space.
    static bool HitTest(const UIDrawItem& item, Vec3 rayOrigin, Vec2 screenPoint, Vec2& localPoint,
                        Vec3& worldPoint);
};

}  // namespace engine
