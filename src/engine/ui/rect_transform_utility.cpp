#include "engine/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& out) {
    out = {};
    if (!rect || !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return false;
    // A ray straight into the screen (+z), met with the rectangle's plane.
    Vec3 origin = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0}) : Vec3{screenPoint, 0};
    Vec3 direction{0, 0, 1};
    Mat4 m = rect->LocalToWorld();
    Vec3 planePoint{m.m[3][0], m.m[3][1], m.m[3][2]};
    Vec3 ax = m.MultiplyVector({1, 0, 0}), ay = m.MultiplyVector({0, 1, 0});
    Vec3 normal{ax.y * ay.z - ax.z * ay.y, ax.z * ay.x - ax.x * ay.z, ax.x * ay.y - ax.y * ay.x};
    float length = normal.Length();
    if (length < 1e-12f) return false;
    normal = normal / length;
    float denom = normal.x * direction.x + normal.y * direction.y + normal.z * direction.z;
    if (std::fabs(denom) < 1e-6f) return false;  // the plane is seen edge-on
    Vec3 diff = planePoint - origin;
    float t = (normal.x * diff.x + normal.y * diff.y + normal.z * diff.z) / denom;
    out = origin + direction * t;
    return std::isfinite(out.x) && std::isfinite(out.y);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& out) {
    out = {};
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    Vec3 local = rect->WorldToLocal().MultiplyPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    out = local.XY();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->GetRect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
    return camera ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

Rect RectTransformUtility::ScreenBounds(const RectTransform* rect, const Camera* camera) {
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : corners) {
        Vec2 s = WorldToScreenPoint(camera, c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
