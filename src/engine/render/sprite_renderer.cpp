/*
 * Draws sprites as textured quads, once per camera, through a pass registered with the frame
 * renderer. For each sprite, DrawForCamera takes the corners from local to world to screen space,
 * skips what is invalid or out of view, and adds vertices and indices to the list. Corners run
 * bottom left, bottom right, top right, top left of the unflipped sprite, and the texture
 * coordinates and triangle indices rely on that order.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"

namespace engine {
namespace {

bool g_passInstalled = false;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

// Why a sprite cannot be drawn, or nullptr when it can.
const char* SpriteProblem(const Sprite* s) {
    if (!s) return "has no sprite";
    // Finite is tested as well because a NaN compares false with 0 and would pass the size checks.
    if (!Finite(s->rect.width) || !Finite(s->rect.height) || s->rect.width <= 0 || s->rect.height <= 0)
        return "has a sprite with an empty or invalid rectangle";
    if (!Finite(s->pivot.x) || !Finite(s->pivot.y)) return "has a sprite whose pivot is not a number";
    return nullptr;
}

// The sprite's width runs up or down the screen (turned by a quarter).
bool QuarterTurned(const Vec2 screen[4]) {
    // The edge from bottom left to bottom right, in pixels. Corners at (10, 10) and (10, 50) give
    // (0, 40), a quarter turn; an edge collapsed to a point does not count.
    Vec2 u = screen[1] - screen[0];
    return std::abs(u.x) < 1e-3f && std::abs(u.y) >= 1e-3f;
}

}  // namespace

void SpriteRenderer::WarnOnce(const char* what) const {
    // Keyed by instance and message, since the draw pass meets the same problem again for each
    // camera and frame.
    static std::set<std::pair<uint64_t, std::string>> warned;
    if (warned.insert({InstanceId(), what}).second)
        Log::Warning(std::string("SpriteRenderer \"") + GetGameObject()->Path() + "\" " + what + ".");
}

bool SpriteRenderer::LocalCorners(Vec3 out[4]) const {
    const Sprite* s = sprite.get();
    if (SpriteProblem(s)) return false;
    // A bad pixels-per-unit falls back to the sprite default rather than vanishing.
    float ppu = Finite(s->pixelsPerUnit) && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.0f;
    // A 200 x 100 sprite at 100 pixels per unit is 2 x 1 units. With its pivot at (0.25, 0), x
    // runs from -0.5 to 1.5, and flipX makes that 0.5 to -1.5.
    float w = s->rect.width / ppu, h = s->rect.height / ppu;
    float x0 = -s->pivot.x * w, y0 = -s->pivot.y * h;
    float x1 = x0 + w, y1 = y0 + h;
    // Flipping mirrors about the pivot, as a negative scale would.
    if (flipX) x0 = -x0, x1 = -x1;
    if (flipY) y0 = -y0, y1 = -y1;
    // After a flip x0 may lie right of x1. Each corner keeps its index and so its texture
    // coordinate, which is what mirrors the picture.
    out[0] = {x0, y0, 0};
    out[1] = {x1, y0, 0};
    out[2] = {x1, y1, 0};
    out[3] = {x0, y1, 0};
    return true;
}

bool SpriteRenderer::WorldCorners(Vec3 out[4]) const {
    if (!LocalCorners(out)) return false;
    Mat4 m = GetTransform()->LocalToWorld();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
    return true;
}

// Depth is ignored, and a turned sprite gets a box larger than itself: a unit square at 45 degrees
// is about 1.41 across.
Rect SpriteRenderer::WorldBounds() const {
    Vec3 c[4];
    if (!WorldCorners(c)) return {};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

std::vector<SpriteRenderer*> SpriteRenderer::CollectInDrawOrder() {
    std::vector<SpriteRenderer*> all;
    GameObject::FindObjectsOfType<SpriteRenderer>(all);
    std::erase_if(all, [](SpriteRenderer* r) { return !r->Enabled(); });
    std::stable_sort(all.begin(), all.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    return all;
}

void SpriteRenderer::DrawForCamera(const Camera& camera, DrawList& list) {
    std::vector<SpriteRenderer*> renderers = CollectInDrawOrder();
    if (renderers.empty()) return;
    Vec2 view = camera.PixelSize();
    list.SetClip(false, {});
    for (SpriteRenderer* r : renderers) {
        // Checked first so that the result of WorldCorners can be ignored below: it fails for
        // these same problems.
        if (const char* problem = SpriteProblem(r->sprite.get())) {
            r->WarnOnce(problem);
            continue;
        }
        const Sprite& s = *r->sprite;
        if (!(Finite(s.pixelsPerUnit) && s.pixelsPerUnit > 0)) r->WarnOnce("has a sprite with no pixels per unit; 100 is used");
        Color32 c = Color32::From(r->color);
        // Tested before Upload, so an invisible sprite does not cause its picture to be decoded.
        if (c.a == 0) continue;

        Vec3 corners[4];
        r->WorldCorners(corners);
        Vec2 screen[4];
        bool finite = true;
        // Starts inside out, so the first corner sets both ends of the range.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            Vec3 p = camera.WorldToScreenPoint(corners[i]);
            finite = finite && Finite(p);
            screen[i] = p.XY();
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        // Must come before the view test: comparisons with NaN are false, so such a sprite would
        // not be culled there.
        if (!finite) {
            r->WarnOnce("has a position that is not a number; it is skipped");
            continue;
        }
        // Off the camera's view entirely: nothing to send.
        if (x1 < 0 || y1 < 0 || x0 > view.x || y0 > view.y) continue;

        SDL_Texture* texture = nullptr;
        if (s.texture) texture = s.texture->Upload(list.Renderer());
        else r->WarnOnce("has a sprite without a texture; it is drawn as a plain rectangle");
        // Read after Upload, because a source that fails to decode there leaves the texture 1 x 1,
        // and OuterUV divides by the texture's size.
        Vec4 uv = s.OuterUV();
        Vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
        list.UseTexture(texture, false, s.texture.get());
        int first = -1;
        for (int i = 0; i < 4; ++i) {
            int index = list.AddVertex(screen[i], c, uvs[i]);
            if (i == 0) first = index;
        }
        if (QuarterTurned(screen)) {
            // SDL's software renderer copies an axis-aligned quad as a
            // rectangle, which can mirror a picture but not turn it; four
            // triangles around the centre keep it on the triangle path.
            Vec2 mid = (screen[0] + screen[2]) * 0.5f;
            Vec2 midUv = (uvs[0] + uvs[2]) * 0.5f;
            int centre = list.AddVertex(mid, c, midUv);
            // A fan of (centre, 0, 1), (centre, 1, 2), (centre, 2, 3) and (centre, 3, 0); the
            // remainder closes the last one.
            for (int i = 0; i < 4; ++i) {
                list.AddIndex(centre);
                list.AddIndex(first + i);
                list.AddIndex(first + (i + 1) % 4);
            }
        } else {
            for (int i : {0, 1, 2, 2, 3, 0}) list.AddIndex(first + i);
        }
    }
}

void SpriteRenderer::InstallPass() {
    // Each enabled renderer calls this, and a second pass would draw every sprite twice.
    if (g_passInstalled) return;
    g_passInstalled = true;
    FrameRenderer::AddCameraPass([](Camera& camera, DrawList& list) { DrawForCamera(camera, list); });
}

}  // namespace engine
