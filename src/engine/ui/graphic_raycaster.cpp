#include "engine/ui/graphic_raycaster.h"

#include <cmath>
#include <typeinfo>

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The raycast visits every graphic, so the usual exact type is checked
// before the general cast.
const RectTransform* RectTransformOf(const Graphic& g) {
    const Transform* t = g.GetTransform();
    if (t && typeid(*t) == typeid(RectTransform)) return static_cast<const RectTransform*>(t);
    return dynamic_cast<const RectTransform*>(t);
}

// The ray runs straight into the screen (+z) from origin, so only the x and
// y parts of the rectangle's axes matter: a 2 x 2 solve, no matrix inverse.
bool RayToLocal(const Mat4& m, Vec3 origin, Vec2& local) {
    float ax = m.m[0][0], ay = m.m[0][1], bx = m.m[1][0], by = m.m[1][1];
    float det = ax * by - bx * ay;
    float lengthA = ax * ax + ay * ay + m.m[0][2] * m.m[0][2], lengthB = bx * bx + by * by + m.m[1][2] * m.m[1][2];
    if (!(det * det > 1e-12f * lengthA * lengthB)) return false;  // edge-on, collapsed or not a number
    float dx = origin.x - m.m[3][0], dy = origin.y - m.m[3][1];
    local = {(dx * by - dy * bx) / det, (ax * dy - ay * dx) / det};
    return Finite(local);
}

}  // namespace

bool GraphicRaycaster::HitTest(const UIDrawItem& item, Vec3 rayOrigin, Vec2 screenPoint, Vec2& localPoint,
                               Vec3& worldPoint) {
    const Graphic* g = item.graphic;
    if (!g || !g->raycastTarget || !item.blocksRaycasts) return false;
    if (item.clipped && !item.clip.Contains(screenPoint)) return false;
    const RectTransform* rt = RectTransformOf(*g);
    if (!rt) return false;
    Mat4 m = rt->LocalToWorld();
    if (!RayToLocal(m, rayOrigin, localPoint)) return false;
    if (!rt->GetRect().Contains(localPoint)) return false;
    if (!g->IsRaycastLocationValid(localPoint)) return false;
    worldPoint = m.MultiplyPoint({localPoint.x, localPoint.y, 0});
    return true;
}

void GraphicRaycaster::Raycast(const std::vector<CanvasLayer>& layers, Vec2 screenPoint,
                               std::vector<RaycastResult>& out) {
    if (!Finite(screenPoint)) return;
    int drawOrder = 0;
    for (const CanvasLayer& layer : layers) drawOrder += static_cast<int>(layer.items.size());
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        const Camera* camera = layer->camera;
        // A camera drawing into a texture is not on the screen.
        if (camera && camera->targetTexture) {
            drawOrder -= static_cast<int>(layer->items.size());
            continue;
        }
        Vec3 origin = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                             : Vec3{screenPoint.x, screenPoint.y, 0};
        for (auto item = layer->items.rbegin(); item != layer->items.rend(); ++item) {
            --drawOrder;
            Vec2 local;
            Vec3 world;
            if (!HitTest(*item, origin, screenPoint, local, world)) continue;
            RaycastResult hit;
            hit.graphic = item->graphic;
            hit.gameObject = item->graphic->GetGameObject();
            hit.camera = const_cast<Camera*>(camera);
            hit.screenPosition = screenPoint;
            hit.worldPosition = world;
            hit.drawOrder = drawOrder;
            out.push_back(std::move(hit));
        }
    }
}

}  // namespace engine
