/*
 * Walks each enabled root canvas depth first and records the enabled graphics, parents before
 * children, with the alpha, clip and pointer flags gathered on the way down. That state is passed
 * by value, so a branch can't affect its siblings. A nested canvas that overrides sorting opens a
 * layer of its own but keeps the state inherited so far. The finished layers are sorted at the
 * end, while items keep their tree order.
 */
#include "engine/ui/canvas_walker.h"

#include <algorithm>

#include "engine/core/fast_cast.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clipper.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {
namespace {

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

void ApplyGroup(const GameObject& go, Inherited& s) {
    auto* g = go.GetComponent<CanvasGroup>();
    if (!g || !g->Enabled()) return;
    // An ignoring group replaces what came from above: with an inherited alpha of 0.5 and its own
    // 0.8 the result is 0.8, not 0.4.
    if (g->ignoreParentGroups) {
        s.alpha = g->alpha;
        s.blocks = g->blocksRaycasts;
        s.interactable = g->interactable;
    } else {
        s.alpha *= g->alpha;
        s.blocks = s.blocks && g->blocksRaycasts;
        s.interactable = s.interactable && g->interactable;
    }
}

void ApplyClip(const GameObject& go, const Clipper& clipper, Camera* camera, Inherited& s) {
    auto* rt = dynamic_cast<RectTransform*>(go.GetTransform());
    if (!rt) return;
    Rect r = RectTransformUtility::ScreenBounds(rt, camera);
    // Padding is in local units, so it is turned into pixels: at 2 pixels per unit a padding of 5
    // moves an edge by 10.
    float k = camera ? 1.0f / camera->UnitsPerPixel() : 1.0f;
    Mat4 m = rt->LocalToWorld();
    float sx = Vec3(m.MultiplyVector({1, 0, 0})).Length() * k, sy = Vec3(m.MultiplyVector({0, 1, 0})).Length() * k;
    r = Rect::MinMax(r.XMin() - clipper.padding.x * sx, r.YMin() - clipper.padding.y * sy,
                     r.XMax() + clipper.padding.z * sx, r.YMax() + clipper.padding.w * sy);
    s.clip = s.clipped ? Rect::Intersect(s.clip, r) : r;
    s.clipped = true;
}

class Walker {
public:
    std::vector<CanvasLayer> layers;

    void StartLayer(Canvas& canvas, const Inherited& from) {
        CanvasLayer layer;
        layer.canvas = &canvas;
        layer.camera = canvas.EffectiveCamera();
        layer.mode = canvas.EffectiveMode();
        layer.sortingOrder = canvas.sortingOrder;
        // An index, because a nested StartLayer can grow the vector and would leave a reference to
        // this layer dangling.
        size_t index = layers.size();
        layers.push_back(std::move(layer));
        Visit(*canvas.GetGameObject(), from, index, &canvas);
    }

private:
    void Visit(GameObject& go, Inherited s, size_t layer, Canvas* layerCanvas) {
        if (!go.ActiveInHierarchy()) return;
        // The layerCanvas test keeps the canvas that opened this layer from opening it again
        // without end. The group on this object is not applied yet; the new layer's visit of the
        // same object applies it, once.
        if (auto* c = go.GetComponent<Canvas>(); c && c != layerCanvas && c->Enabled() && c->overrideSorting) {
            StartLayer(*c, s);
            return;
        }
        ApplyGroup(go, s);
        Camera* camera = layers[layer].camera;
        const Clipper* clipper = nullptr;
        for (size_t i = 0; i < go.ComponentCount(); ++i)
            if (auto* cl = detail::FastCast<Clipper>(go.ComponentAt(i)); cl && cl->Enabled()) clipper = cl;
        if (auto* g = go.GetComponent<Graphic>(); g && g->Enabled()) {
            bool visible = !clipper || clipper->DrawsOwnGraphic();
            layers[layer].items.push_back({g, s.alpha, s.clipped, s.clip, s.blocks, s.interactable, visible});
        }
        // Done after the graphic is recorded, so a clipper limits its children and not its own
        // graphic.
        if (clipper) ApplyClip(go, *clipper, camera, s);
        for (size_t i = 0; i < go.ChildCount(); ++i) Visit(*go.Child(i), s, layer, layerCanvas);
    }
};

}  // namespace

std::vector<CanvasLayer> CanvasWalker::Collect() {
    std::vector<Canvas*> canvases = Canvas::AllCanvases();
    Walker walker;
    for (Canvas* c : canvases)
        if (c->Enabled() && c->IsRootCanvas()) walker.StartLayer(*c, Inherited{});
    auto key = [](const CanvasLayer& l) {
        bool overlay = l.mode == RenderMode::ScreenSpaceOverlay;
        float depth = l.camera ? l.camera->depth : 0.0f;
        return std::tuple(overlay ? 1 : 0, overlay ? 0.0f : depth, l.sortingOrder);
    };
    std::stable_sort(walker.layers.begin(), walker.layers.end(),
                     [&](const CanvasLayer& a, const CanvasLayer& b) { return key(a) < key(b); });
    return walker.layers;
}

}  // namespace engine
