/*
 * Builds each frame as a draw list first, then decides whether and how much of it to rasterise.
 * Render collects the canvas layers, has RenderScreen fill the list without a renderer, and
 * compares its fingerprint with that of the last frame drawn. A frame that goes ahead is replayed
 * whole or only inside its damaged rectangles, into a kept back buffer or straight onto the
 * screen. The statics below carry the modes, the pending redraw request and the record of the last
 * drawn frame from one call to the next; frames left out do not update that record.
 */
#include "engine/render/frame_renderer.h"

#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/app/input.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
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
// Ids start at 1 and are not reused, so a stale id cannot remove a later pass.
int g_nextPass = 1;
size_t g_drawCalls = 0, g_triangles = 0, g_blended = 0, g_copied = 0;
bool g_onDemand = false;
bool g_leftOut = false;  // the last frame was built but not rasterised
// Set only while DrawLeftOutFrame runs Render, to get past the tests that would leave the frame
// out again.
bool g_forceDraw = false;
bool g_skipStill = false;
bool g_redraw = true;
bool g_lastDrawn = false;
// Empty until a frame has been drawn; an empty optional equals no fingerprint, so the first frame
// counts as changed.
std::optional<uint64_t> g_shown;  // the fingerprint of the frame on screen
bool g_changesOnly = false;
double g_idleInterval = 0;
// Starting far in the past means the first frame is held back neither by the idle interval nor by
// the grace period after input.
double g_lastDrawnAt = -1e9, g_lastInputAt = -1e9;  // unscaled seconds
SDL_Rect g_redrawn{};
// The frame in the back buffer: its list and size.
std::optional<DrawList> g_backList;
SDL_Texture* g_back = nullptr;
SDL_Renderer* g_backRenderer = nullptr;
int g_backWidth = 0, g_backHeight = 0;


// SDL's software renderer clips a stretched copy by stretching a cut
// source, which moves its texels; the others clip pixel by pixel.
bool ClipsStretch(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // A renderer that cannot be queried or has no name is treated like the software one.
    return SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::string(info.name) == "software";
}

// The back buffer for `renderer` at the screen's size; `fresh` when its
// pixels are not the last frame's.
SDL_Texture* BackBuffer(SDL_Renderer* renderer, bool& fresh) {
    const int w = Application::ScreenWidth(), h = Application::ScreenHeight();
    fresh = false;
    if (g_back && g_backRenderer == renderer && g_backWidth == w && g_backHeight == h) return g_back;
    // Dropping the old buffer also clears g_backList, which described pixels that are now gone.
    FrameRenderer::DropBackBuffer();
    fresh = true;
    g_back = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!g_back) return nullptr;
    // The copy to the screen has to replace what is there, alpha included, rather than blend with
    // it.
    SDL_SetTextureBlendMode(g_back, SDL_BLENDMODE_NONE);
    g_backRenderer = renderer;
    g_backWidth = w;
    g_backHeight = h;
    return g_back;
}

// What such a camera draws is read back only in frames that are drawn, so
// a frame's list cannot tell whether it changed.
bool AnyCameraDrawsIntoATexture() {
    for (Camera* cam : Camera::AllByDepth())
        if (cam->targetTexture) return true;
    return false;
}

// Infinity is refused as well as NaN.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Keyed by the graphic alone, not by the message, so a graphic with both problems reports only the
// first one met.
void WarnOnce(const Graphic& g, const char* what) {
    static std::set<uint64_t> warned;
    if (warned.insert(g.InstanceId()).second)
        Log::Warning(std::string("UI graphic \"") + g.GetGameObject()->Path() + "\" " + what + "; it is skipped.");
}

// `layer` drawn through `camera` in place of the camera it was laid out for:
// its clip rectangles move from that camera's pixels into this one's.
CanvasLayer SeenThrough(const CanvasLayer& layer, Camera& camera) {
    // The layers are shared by all cameras of the frame, so the clips are changed in a copy.
    // Vertices need no change: DrawLayer projects them through whichever camera the layer names.
    // layer.camera must not be null, which RenderCamera ensures by matching it against a non-null
    // original.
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
        list.EndPiece();  // each item is a piece of its own
        if (!item.visible) continue;
        Graphic& g = *item.graphic;
        const VertexHelper& mesh = g.GetMesh();
        if (mesh.Indices().empty() || item.alpha <= 0) continue;
        std::shared_ptr<Texture> texture = g.MainTexture();
        SDL_Texture* sdlTexture = texture ? texture->Upload(renderer) : nullptr;
        Mat4 m = g.GetTransform()->LocalToWorld();
        list.SetClip(item.clipped, item.clip);
        list.UseTexture(sdlTexture, texture && texture->IsOpaque(), texture.get());
        // The list's index of this mesh's first vertex. Mesh indices count from zero, so with
        // first at 40 the mesh's index 2 becomes 42.
        int first = -1;
        bool bad = false;
        for (const UIVertex& v : mesh.Vertices()) {
            Vec3 world = m.MultiplyPoint(v.position);
            // An overlay layer has no camera; its world positions already are screen positions.
            Vec3 screen = camera ? camera->WorldToScreenPoint(world) : world;
            if (!Finite(screen)) bad = true;
            Color32 c = v.color;
            // The item's alpha scales the vertex alpha with rounding: 255 at 0.5 is 127.5 and
            // becomes 128. Clamping keeps the product within a byte.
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
    // Loops over a copy, so a pass may add or remove passes while it runs; the change shows from
    // the next camera on.
    for (auto& pass : std::vector<Pass>(Passes())) pass.fn(camera, list);
    const Camera* original = camera.viewOf.Get();
    for (const CanvasLayer& layer : layers) {
        if (layer.camera == &camera) DrawLayer(layer, renderer, list);
        else if (original && layer.camera == original) DrawLayer(SeenThrough(layer, camera), renderer, list);
    }
    // Image effects come after the flush, so they follow the camera's sky, passes and canvases.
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
        // The first screen camera clears even if it asks not to, since nothing lies beneath it
        // yet. Later ones without clearColor draw over the cameras before them.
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

// Builds the frame anew through Render, as the list of the skipped one was not kept. A successful
// draw clears g_leftOut, so a second call does nothing.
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

void FrameRenderer::SetRedrawChangesOnly(bool on) {
    g_changesOnly = on;
    g_redraw = true;
    if (!on) DropBackBuffer();
}

void FrameRenderer::DropBackBuffer() {
    if (g_back) SDL_DestroyTexture(g_back);
    g_back = nullptr;
    g_backRenderer = nullptr;
    g_backList.reset();
}

void FrameRenderer::SetIdleFrameInterval(double seconds) {
    g_idleInterval = std::max(seconds, 0.0);
    // Resetting both times lets the next frame be drawn without waiting out the new interval.
    g_lastDrawnAt = g_lastInputAt = -1e9;
}

SDL_Rect FrameRenderer::LastRedrawnArea() { return g_redrawn; }

bool FrameRenderer::LastFrameDrawn() { return g_lastDrawn; }

void FrameRenderer::Render() {
    Backend* backend = Backend::Current();
    SDL_Renderer* renderer = backend ? backend->Renderer() : nullptr;
    g_lastDrawn = false;
    if (!renderer) return;
    const double now = Time::UnscaledTime();
    if (Input::AnyThisFrame()) g_lastInputAt = now;
    // Ambient motion alone waits for its turn; input never does. Such a
    // frame is not even built: the next one shows the state then.
    const bool early = g_skipStill && !g_redraw && !g_forceDraw && g_idleInterval > 0 &&
                       now - g_lastInputAt > kInputGraceSeconds && now >= g_lastDrawnAt &&
                       now - g_lastDrawnAt < g_idleInterval - 0.002;
    if (early) {
        // Whoever reads the pixels can still get this frame through DrawLeftOutFrame.
        g_leftOut = true;
        return;
    }
    Canvas::UpdateRootCanvases();
    std::vector<CanvasLayer> layers = CanvasWalker::Collect();
    // Built without a renderer: no texture is uploaded, no pixel drawn yet.
    DrawList list;
    list.TrackPieces(g_changesOnly);
    RenderScreen(nullptr, layers, list);
    // A camera drawing into a texture changes what the screen shows in
    // ways its list does not tell.
    const bool textures = AnyCameraDrawsIntoATexture();
    // Damage can be worked out only against a known back buffer, so without g_backList the frame
    // is drawn whole.
    const bool whole = !g_changesOnly || g_redraw || textures || !g_backList;
    std::vector<SDL_Rect> damage;
    if (!whole && g_shown != list.Fingerprint()) damage = DrawList::Damage(*g_backList, list, ClipsStretch(renderer));
    if ((g_onDemand || g_skipStill) && !g_forceDraw) {
        // Different fingerprints can still give the same pixels, which shows as empty damage. That
        // counts only when whole is false, because otherwise damage was not computed and is empty
        // for that reason.
        const bool unchanged = g_shown == list.Fingerprint() || (!whole && damage.empty());
        const bool still = g_skipStill && !g_redraw && !textures && unchanged;
        // On demand, even a changed frame stops here until DrawLeftOutFrame forces it.
        if (g_onDemand || still) {
            g_leftOut = true;
            return;
        }
    }
    const int width = Application::ScreenWidth(), height = Application::ScreenHeight();
    // Render textures first, so the screen shows this frame's pictures.
    RenderTexture::RenderTargets(layers);
    bool fresh = false;
    SDL_Texture* back = g_changesOnly ? BackBuffer(renderer, fresh) : nullptr;
    // If the back buffer cannot be made the target, the frame is drawn whole onto the screen
    // instead.
    if (back && SDL_SetRenderTarget(renderer, back) != 0) back = nullptr;
    int64_t damaged = 0;
    SDL_Rect redrawn{};
    for (const SDL_Rect& r : damage) {
        damaged += int64_t(r.w) * r.h;
        if (redrawn.w <= 0) redrawn = r;
        else SDL_UnionRect(&redrawn, &r, &redrawn);
    }
    // Most of the screen changed: drawing it whole costs no more.
    const bool full = whole || fresh || !back || damaged * 2 > int64_t(width) * height;
    size_t copied = 0, blended = 0, calls = 0, triangles = 0;
    // Runs after each Replay, so a frame drawn in several rectangles reports their sum.
    auto count = [&] {
        copied += list.CopiedPixels(), blended += list.BlendedPixels();
        calls += list.DrawCalls(), triangles += list.TrianglesDrawn();
    };
    if (back) {
        Texture::SetBackBuffer(back);
        if (full) {
            list.Replay(renderer);
            count();
        } else {
            for (const SDL_Rect& r : damage) {
                list.Replay(renderer, r);
                count();
            }
        }
        Texture::SetBackBuffer(nullptr);
        // The target must be the screen again before the copy, or the texture would be copied onto
        // itself. The clip is lifted so that the whole picture arrives, even after a small damage:
        // SDL does not promise that the screen's old pixels survive a present.
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopy(renderer, back, nullptr, nullptr);
        copied += size_t(width) * size_t(height);
    } else {
        list.Replay(renderer);
        count();
    }
    g_redrawn = full ? SDL_Rect{0, 0, width, height} : redrawn;
    g_lastDrawnAt = now;
    Texture::EndFrame();
    g_leftOut = false;
    g_lastDrawn = true;
    g_redraw = false;
    g_shown = list.Fingerprint();
    g_drawCalls = calls;
    g_triangles = triangles;
    g_blended = blended;
    g_copied = copied;
    // Comes last because it empties list, whose fingerprint and counts are read above. It is done
    // only when the back buffer was drawn to, so that g_backList keeps describing what g_back
    // holds.
    if (back) g_backList = std::move(list);
}

}  // namespace engine
