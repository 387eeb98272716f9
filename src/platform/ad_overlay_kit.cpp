/*
 * Helpers that create the overlay's objects: a root with its own canvas, and boxes placed by a
 * single anchor point.
 */
#include "platform/ad_overlay_kit.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_object.h"

namespace ad_overlay {

using namespace engine;

GameObject* OverlayRoot(const std::string& name, int sortingOrder) {
    GameObject* root = CreateUIObject(name);
    // Off before the canvas is added, so a half-built overlay is not shown; the caller switches it
    // on.
    root->SetActive(false);
    World::Get().KeepAlive(root);
    root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // The game's own canvases scale this way, so sizes read alike.
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    return root;
}

GameObject* Node(GameObject* parent, std::string name, Vec2 anchor, Vec2 offset, Vec2 size) {
    GameObject* go = CreateUIObject(std::move(name), parent);
    RectTransform* rt = RectOf(go);
    // Both anchors share one point, so the size delta is the box's actual size.
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(offset);
    rt->SetSizeDelta(size);
    return go;
}

}  // namespace ad_overlay
