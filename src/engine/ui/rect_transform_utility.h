#pragma once
// Conversions between screen points and UI rectangles. Screen points are
// pixels with the origin at the bottom left; with no camera, world space is
// screen space (overlay canvases).

#include "engine/core/math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of rect's local plane under the screen point, false when the
    // plane cannot be reached (then out is (0, 0)).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                                   Vec2& out);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                                   Vec3& out);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint, const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
    // The screen-aligned bounds of rect on the screen.
    static Rect ScreenBounds(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
