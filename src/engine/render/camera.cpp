/*
 * Maps between world units and pixels for an orthographic view, picks cameras among the loaded
 * objects, and draws one on demand. The conversions share PixelSize, so a camera with a target
 * texture works in that texture's pixels and one without in the screen's. Render hands a camera
 * with a target to RenderTexture; without one it updates the canvases, collects their layers,
 * clears if asked, and draws through a DrawList on the backend's renderer.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_walker.h"

namespace engine {

Vec2 Camera::PixelSize() const {
    if (targetTexture) return {float(targetTexture->Width()), float(targetTexture->Height())};
    return {float(Application::ScreenWidth()), float(Application::ScreenHeight())};
}

float Camera::Aspect() const {
    Vec2 s = PixelSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

// The visible height is twice orthographicSize: a size of 5 over 1000 pixels gives 0.01 units a
// pixel. A target without height gives 1 instead of a division by zero.
float Camera::UnitsPerPixel() const {
    Vec2 s = PixelSize();
    return s.y > 0 ? orthographicSize * 2 / s.y : 1.0f;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec3 eye = GetTransform()->Position();
    Vec2 size = PixelSize();
    float upp = UnitsPerPixel();
    return {(world.x - eye.x) / upp + size.x / 2, (world.y - eye.y) / upp + size.y / 2, world.z - eye.z};
}

// Undoes WorldToScreenPoint term by term, so a change to one needs the matching change in the
// other.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec3 eye = GetTransform()->Position();
    Vec2 size = PixelSize();
    float upp = UnitsPerPixel();
    return {eye.x + (screen.x - size.x / 2) * upp, eye.y + (screen.y - size.y / 2) * upp, eye.z + screen.z};
}

void Camera::CopyFrom(Camera& other) {
    orthographicSize = other.orthographicSize;
    depth = other.depth;
    backgroundColor = other.backgroundColor;
    clearColor = other.clearColor;
    clearWithSky = other.clearWithSky;
    isMain = other.isMain;
    targetTexture = other.targetTexture;
    viewOf = &other;
    GetTransform()->SetPosition(other.GetTransform()->Position());
}

Result<void> Camera::Render() {
    if (targetTexture) return RenderTexture::Render(*this);
    Backend* backend = Backend::Current();
    SDL_Renderer* renderer = backend ? backend->Renderer() : nullptr;
    if (!renderer) {
        Log::Warning("Camera \"" + GetGameObject()->Path() + "\" cannot draw: no backend is open.");
        return Fail("no backend is open to draw with");
    }
    Canvas::UpdateRootCanvases();
    std::vector<CanvasLayer> layers = CanvasWalker::Collect();
    DrawList list;
    list.Begin(renderer, Application::ScreenHeight());
    if (clearColor) {
        Color32 c = Color32::From(backgroundColor);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer);
    }
    FrameRenderer::RenderCamera(*this, renderer, list, layers);
    // The clip is the renderer's state and would outlast this draw, cutting whatever is drawn
    // next.
    SDL_RenderSetClipRect(renderer, nullptr);
    return {};
}

Camera* Camera::Main() {
    std::vector<Camera*> all;
    GameObject::FindObjectsOfType<Camera>(all);
    for (Camera* c : all)
        if (c->Enabled() && c->isMain) return c;
    // Reached when no enabled camera is marked main.
    for (Camera* c : all)
        if (c->Enabled()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> all;
    GameObject::FindObjectsOfType<Camera>(all);
    std::erase_if(all, [](Camera* c) { return !c->Enabled(); });
    std::stable_sort(all.begin(), all.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return all;
}

}  // namespace engine
