/*
 * Decides which camera and render mode a canvas uses and fits root canvases to their screen or
 * texture. UpdateRootCanvases takes the cached list of canvases and calls PlaceOnScreen on the
 * enabled roots. Nested canvases take mode and camera from their outermost enabled ancestor
 * canvas.
 */
#include "engine/ui/canvas.h"

#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Disabled canvases above are ignored, so a canvas below only disabled ones counts as a root.
bool Canvas::IsRootCanvas() const {
    GameObject* go = GetGameObject();
    for (GameObject* p = go ? go->Parent() : nullptr; p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on to the top, so the outermost enabled canvas wins.
    for (GameObject* p = GetGameObject()->Parent(); p; p = p->Parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

Camera* Canvas::EffectiveCamera() const {
    // Testing IsRootCanvas first matters: it accepts a missing game object, while RootCanvas
    // dereferences it.
    const Canvas* root = IsRootCanvas() ? this : RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera.Get();
    if (cam && !cam->IsActiveAndEnabled()) cam = nullptr;
    // Only world space falls back to the main camera; a ScreenSpaceCamera canvas without an active
    // camera is treated as an overlay by EffectiveMode.
    if (!cam && root->renderMode == RenderMode::WorldSpace) cam = Camera::Main();
    return cam;
}

RenderMode Canvas::EffectiveMode() const {
    const Canvas* root = IsRootCanvas() ? this : RootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera && !EffectiveCamera())
        return RenderMode::ScreenSpaceOverlay;
    return root->renderMode;
}

void Canvas::PlaceOnScreen() {
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (!rt) rt = GetGameObject()->AddComponent<RectTransform>();
    auto* scaler = GetComponent<CanvasScaler>();
    // Runs before scaleFactor_ is read below, and for world space canvases too.
    if (scaler && scaler->Enabled()) scaler->Apply(*this);
    RenderMode mode = EffectiveMode();
    if (mode == RenderMode::WorldSpace) return;
    float w = float(Application::ScreenWidth()), h = float(Application::ScreenHeight());
    // Through a camera drawing into a texture, the canvas fills the texture.
    if (Camera* cam = EffectiveCamera(); mode == RenderMode::ScreenSpaceCamera && cam->targetTexture) {
        w = cam->PixelSize().x, h = cam->PixelSize().y;
        // The factor has to follow the texture's size here, not the screen's.
        if (scaler && scaler->Enabled()) SetScaleFactor(scaler->ComputeScaleFactor(w, h));
    }
    float s = scaleFactor_;
    // At 1920x1080 with factor 2 the rectangle is 960x540, and the scale of 2 set below makes it
    // cover all the pixels.
    Vec2 size{w / s, h / s};
    if (rt->AnchorMin() != Vec2{0, 0} || rt->AnchorMax() != Vec2{0, 0}) rt->SetAnchors({0, 0}, {0, 0});
    if (rt->Pivot() != Vec2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    if (rt->SizeDelta() != size) rt->SetSizeDelta(size);
    Vec3 position{w / 2, h / 2, 0};
    Vec3 scale{s, s, 1};
    if (mode == RenderMode::ScreenSpaceCamera) {
        // Not null here, since EffectiveMode keeps ScreenSpaceCamera only when a camera was found.
        Camera* cam = EffectiveCamera();
        Vec3 eye = cam->GetTransform()->Position();
        float upp = cam->UnitsPerPixel();
        position = {eye.x, eye.y, eye.z + planeDistance};
        // Pixels become world units: factor 2 at 0.01 units per pixel gives a scale of 0.02.
        scale = {s * upp, s * upp, 1};
    }
    if (rt->LocalPosition() != position) rt->SetLocalPosition(position);
    if (rt->LocalScale() != scale) rt->SetLocalScale(scale);
    if (rt->LocalEulerAngles() != Vec3{}) rt->SetLocalEulerAngles({});
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    static std::vector<Canvas*> cached;
    static uint64_t version = 0;
    // The search is repeated only after the world's structure version changes. The returned list
    // is shared and refilled in place, so do not iterate it while adding or removing objects.
    if (version != World::StructureVersion()) {
        cached.clear();
        GameObject::FindObjectsOfType<Canvas>(cached);
        version = World::StructureVersion();
    }
    return cached;
}

void Canvas::UpdateRootCanvases() {
    // A copy: placing a canvas may add its rectangle transform.
    std::vector<Canvas*> all = AllCanvases();
    for (Canvas* c : all)
        if (c->Enabled() && c->IsRootCanvas()) c->PlaceOnScreen();
}

Canvas* Canvas::FindParentCanvas(const Transform* t) {
    // Starts at the transform's own object and, unlike the root search, accepts disabled canvases.
    for (GameObject* go = t ? t->GetGameObject() : nullptr; go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>()) return c;
    return nullptr;
}

}  // namespace engine
