#include "engine/render/frame_renderer.h"

#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_walker.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

struct Pass {
    int id;
    FrameRenderer::CameraPass fn;
};
std::vector<Pass>& Passes() {
    static std::vector<Pass> passes;
    return passes;
}
int g_nextPass = 1;
size_t g_drawCalls = 0, g_triangles = 0, g_blended = 0, g_copied = 0;
bool g_onDemand = false;
bool g_leftOut = false;  // the last frame was built but not rasterised
bool g_forceDraw = false;
bool g_skipStill = false;
bool g_redraw = true;
bool g_lastDrawn = false;
std::optional<uint64_t> g_shown;  // the fingerprint of the frame on screen

// What such a camera draws is read back only in frames that are drawn, so
// a frame's list cannot tell whether it changed.
bool AnyCameraDrawsIntoATexture() {
    for (Camera* cam : Camera::AllByDepth())
        if (cam->targetTexture) return true;
    return false;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void WarnOnce(const Graphic& g, const char* what) {
    static std::set<uint64_t> warned;
    if (warned.insert(g.InstanceId()).second)
        Log::Warning(std::string("UI graphic \"") + g.GetGameObject()->Path() + "\" " + what + "; it is skipped.");
}

// `layer` drawn through `camera` in place of the camera it was laid out for:
// its clip rectangles move from that camera's pixels into this one's.
CanvasLayer SeenThrough(const CanvasLayer& layer, Camera& camera) {
    CanvasLayer moved = layer;
    const Camera& from = *layer.camera;
    auto move = [&](float x, float y) { return camera.WorldToScreenPoint(from.ScreenToWorldPoint({x, y, 0})); };
    for (UIDrawItem& item : moved.items) {
        if (!item.clipped) continue;
        Vec3 a = move(item.clip.XMin(), item.clip.YMin()), b = move(item.clip.XMax(), item.clip.YMax());
        item.clip = Rect::MinMax(a.x, a.y, b.x, b.y);
    }
    moved.camera = &camera;
    return moved;
}

}  // namespace

int FrameRenderer::AddCameraPass(CameraPass pass) {
    Passes().push_back({g_nextPass, std::move(pass)});
    return g_nextPass++;
}

void FrameRenderer::RemoveCameraPass(int id) {
    std::erase_if(Passes(), [id](const Pass& p) { return p.id == id; });
}

size_t FrameRenderer::LastDrawCalls() { return g_drawCalls; }
size_t FrameRenderer::LastTriangles() { return g_triangles; }
size_t FrameRenderer::LastBlendedPixels() { return g_blended; }
size_t FrameRenderer::LastCopiedPixels() { return g_copied; }

void FrameRenderer::DrawLayer(const CanvasLayer& layer, SDL_Renderer* renderer, DrawList& list) {
    const Camera* camera = layer.camera;
    for (const UIDrawItem& item : layer.items) {
        if (!item.visible) continue;
        Graphic& g = *item.graphic;
        const VertexHelper& mesh = g.GetMesh();
        if (mesh.Indices().empty() || item.alpha <= 0) continue;
        std::shared_ptr<Texture> texture = g.MainTexture();
        SDL_Texture* sdlTexture = texture ? texture->Upload(renderer) : nullptr;
        Mat4 m = g.GetTransform()->LocalToWorld();
        list.SetClip(item.clipped, item.clip);
        list.UseTexture(sdlTexture, texture && texture->IsOpaque(), texture.get());
        int first = -1;
        bool bad = false;
        for (const UIVertex& v : mesh.Vertices()) {
            Vec3 world = m.MultiplyPoint(v.position);
            Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
            if (!Finite(screen)) bad = true;
            Color32 c = v.color;
            c.a = static_cast<uint8_t>(std::lround(c.a * Clamp01(item.alpha)));
            int index = list.AddVertex(screen.XY(), c, {v.uv0.x, v.uv0.y});
            if (first < 0) first = index;
        }
        if (bad) {
            WarnOnce(g, "has a position that is not a number");
            // Drop the vertices again by drawing nothing with them.
            continue;
        }
        int count = mesh.CurrentVertCount();
        for (int idx : mesh.Indices()) {
            if (idx < 0 || idx >= count) {
                WarnOnce(g, "has a triangle index outside its vertices");
                break;
            }
        }
        for (int idx : mesh.Indices())
            if (idx >= 0 && idx < count) list.AddIndex(first + idx);
    }
}

void FrameRenderer::RenderCamera(Camera& camera, SDL_Renderer* renderer, DrawList& list,
                                 const std::vector<CanvasLayer>& layers) {
    RenderSettings::DrawSkyFor(camera, list);
    for (auto& pass : std::vector<Pass>(Passes())) pass.fn(camera, list);
    const Camera* original = camera.viewOf.Get();
    for (const CanvasLayer& layer : layers) {
        if (layer.camera == &camera) DrawLayer(layer, renderer, list);
        else if (original && layer.camera == original) DrawLayer(SeenThrough(layer, camera), renderer, list);
    }
    list.Flush();
    ImageEffect::RunAfter(camera, list);
}

void FrameRenderer::RenderScreen(SDL_Renderer* renderer, const std::vector<CanvasLayer>& layers, DrawList& list) {
    const int width = Application::ScreenWidth();
    list.Begin(renderer, Application::ScreenHeight(), width);
    bool cleared = false;
    list.Mix(&width, sizeof width);
    for (Camera* cam : Camera::AllByDepth()) {
        if (cam->targetTexture) continue;  // drawn into its texture instead
        if (cam->clearColor || !cleared) list.Clear(Color32::From(cam->backgroundColor));
        cleared = true;
        RenderCamera(*cam, renderer, list, layers);
    }
    if (!cleared) list.Clear(Color32::From(Color::Black()));
    for (const CanvasLayer& layer : layers)
        if (!layer.camera) DrawLayer(layer, renderer, list);
    list.End();
    if (renderer) SDL_RenderSetClipRect(renderer, nullptr);
}

void FrameRenderer::SetDrawOnDemand(bool onDemand) {
    g_onDemand = onDemand;
    g_leftOut = false;
}

bool FrameRenderer::DrawOnDemand() { return g_onDemand; }

void FrameRenderer::DrawLeftOutFrame() {
    if (!g_leftOut) return;
    g_forceDraw = true;
    Render();
    g_forceDraw = false;
}

void FrameRenderer::SetSkipStillFrames(bool skip) {
    g_skipStill = skip;
    g_redraw = true;
}

void FrameRenderer::RequestRedraw() { g_redraw = true; }

bool FrameRenderer::LastFrameDrawn() { return g_lastDrawn; }

void FrameRenderer::Render() {
    Backend* backend = Backend::Current();
    SDL_Renderer* renderer = backend ? backend->Renderer() : nullptr;
    g_lastDrawn = false;
    if (!renderer) return;
    Canvas::UpdateRootCanvases();
    std::vector<CanvasLayer> layers = CanvasWalker::Collect();
    // Built without a renderer: no texture is uploaded, no pixel drawn yet.
    DrawList list;
    RenderScreen(nullptr, layers, list);
    if ((g_onDemand || g_skipStill) && !g_forceDraw) {
        const bool still = g_skipStill && !g_redraw && g_shown == list.Fingerprint() && !AnyCameraDrawsIntoATexture();
        if (g_onDemand || still) {
            g_leftOut = true;
            return;
        }
    }
    // Render textures first, so the screen shows this frame's pictures.
    RenderTexture::RenderTargets(layers);
    list.Replay(renderer);
    Texture::EndFrame();
    g_leftOut = false;
    g_lastDrawn = true;
    g_redraw = false;
    g_shown = list.Fingerprint();
    g_drawCalls = list.DrawCalls();
    g_triangles = list.TrianglesDrawn();
    g_blended = list.BlendedPixels();
    g_copied = list.CopiedPixels();
}

}  // namespace engine
