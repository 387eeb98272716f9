/*
 * Draws cameras, or the whole screen, into SDL target textures and reads the pixels back to main
 * memory. A camera with a target texture goes through DrawTarget, which keeps one SDL target per
 * texture in a shared list and stores the result in the texture itself. Captures go through
 * DrawOffScreen, which makes a screen-sized target, draws, reads back and destroys it. Both paths
 * bind the target with TargetScope, so the renderer returns to its previous target on every exit.
 * Failures travel as Result values, and the public entry points add the camera's name and log
 * them.
 */
#include "engine/render/render_texture.h"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_walker.h"

namespace engine {
namespace {

// The renderer-side target of one texture. The weak handle tells a texture
// that has gone from a new one that took its address.
struct Target {
    std::weak_ptr<Texture> owner;
    // Used for comparing addresses, never dereferenced; TargetFor drops expired owners before it
    // compares, so a match belongs to a live texture.
    const Texture* key = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sdl = nullptr;
    int width = 0, height = 0;
};

std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

std::string CameraName(const Camera& camera) {
    GameObject* go = camera.GetGameObject();
    return "Camera \"" + (go ? go->Path() : std::string("?")) + "\"";
}

SDL_Renderer* CurrentRenderer() {
    Backend* backend = Backend::Current();
    return backend ? backend->Renderer() : nullptr;
}

// A target's pixels, its read-back copy and its texture each take this much
// at most; SDL's surfaces count their bytes in an int.
constexpr int64_t kMaxTargetBytes = int64_t{1} << 30;

Result<void> FitsRenderer(SDL_Renderer* renderer, int width, int height) {
    std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < 1 || height < 1) return Fail("a " + size + " target has no pixels");
    SDL_RendererInfo info{};
    // A limit of 0 counts as no limit, and if the query itself fails only the byte limit below
    // applies.
    if (SDL_GetRendererInfo(renderer, &info) == 0 &&
        ((info.max_texture_width > 0 && width > info.max_texture_width) ||
         (info.max_texture_height > 0 && height > info.max_texture_height)))
        return Fail("a " + size + " target is larger than the renderer's " + std::to_string(info.max_texture_width) +
                    " x " + std::to_string(info.max_texture_height));
    // Widening before the multiplication keeps the product from overflowing an int. A 16384 x
    // 16384 target takes exactly 1 GiB and passes; one more row is refused.
    if (int64_t{width} * height * 4 > kMaxTargetBytes)
        return Fail("a " + size + " target is larger than the " + std::to_string(kMaxTargetBytes >> 20) +
                    " MiB a target may take");
    return {};
}

Result<SDL_Texture*> MakeTarget(SDL_Renderer* renderer, int width, int height) {
    if (!SDL_RenderTargetSupported(renderer)) return Fail("the renderer cannot draw into textures");
    if (auto fits = FitsRenderer(renderer, width, height); !fits) return Fail(fits.Reason());
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t)
        return Fail("could not make a " + std::to_string(width) + " x " + std::to_string(height) +
                    " target: " + SDL_GetError());
    return t;
}

// Finds or makes the SDL target for a texture. Stale entries are purged first, so a new texture at
// a reused address cannot pick up the target of one that has gone.
Result<SDL_Texture*> TargetFor(const std::shared_ptr<Texture>& texture, SDL_Renderer* renderer) {
    auto& targets = Targets();
    std::erase_if(targets, [&](Target& t) {
        bool gone = t.owner.expired() || t.renderer != renderer;
        // Another renderer's textures went with it (ReleaseAll ran first).
        if (gone && t.renderer == renderer) SDL_DestroyTexture(t.sdl);
        return gone;
    });
    auto it = std::find_if(targets.begin(), targets.end(), [&](const Target& t) { return t.key == texture.get(); });
    if (it != targets.end()) {
        // A target is reused only at the same size. After a resize, say from 256 x 256 to 512 x
        // 256, the old one is destroyed and its entry removed before a new one is made; if that
        // fails, no entry is left and the next call tries again.
        if (it->width == texture->Width() && it->height == texture->Height()) return it->sdl;
        SDL_DestroyTexture(it->sdl);
        targets.erase(it);
    }
    auto made = MakeTarget(renderer, texture->Width(), texture->Height());
    if (!made) return made;
    targets.push_back({texture, texture.get(), renderer, *made, texture->Width(), texture->Height()});
    return *made;
}

// Points the renderer at a target for its lifetime, then back.
class TargetScope {
public:
    // The previous target is read in the initialiser list, before the body replaces it, so scopes
    // can nest.
    TargetScope(SDL_Renderer* renderer, SDL_Texture* target)
        : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)) {
        ok_ = SDL_SetRenderTarget(renderer, target) == 0;
    }
    ~TargetScope() {
        // The clip is cleared while this target is still bound, then the earlier target returns.
        // This runs even when binding failed.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderTarget(renderer_, previous_);
    }
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    bool Ok() const { return ok_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* previous_;
    bool ok_ = false;
};

// Reads from whichever target is bound, so it has to run inside the TargetScope. Rows are tightly
// packed: 100 x 50 pixels give 400 bytes a row and 20000 in all.
Result<std::vector<uint8_t>> ReadBack(SDL_Renderer* renderer, int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0)
        return Fail(std::string("could not read the pixels back: ") + SDL_GetError());
    return pixels;
}

void Clear(SDL_Renderer* renderer, Color c) {
    Color32 c8 = Color32::From(c);
    SDL_SetRenderDrawColor(renderer, c8.r, c8.g, c8.b, c8.a);
    SDL_RenderClear(renderer);
}

// Draws the camera into the renderer's current target of `height` pixels.
void DrawCamera(Camera& camera, SDL_Renderer* renderer, int height, const std::vector<CanvasLayer>& layers) {
    DrawList list;
    list.Begin(renderer, height);
    FrameRenderer::RenderCamera(camera, renderer, list, layers);
}

std::vector<CanvasLayer> CollectLayers() {
    // Root canvases are updated before the walk, so the collected layers come from their updated
    // state.
    Canvas::UpdateRootCanvases();
    return CanvasWalker::Collect();
}

Result<void> DrawTarget(Camera& camera, const std::vector<CanvasLayer>& layers) {
    const std::shared_ptr<Texture>& texture = camera.targetTexture;
    if (!texture) return Fail("has no target texture; set targetTexture or use ReadPixels");
    // Drawing ends by replacing the texture's pixels, which here would change the picture for
    // everything that uses the shared white texture.
    if (texture == Texture::White())
        return Fail("targets the shared white texture; give it its own from RenderTexture::Create");
    SDL_Renderer* renderer = CurrentRenderer();
    if (!renderer) return Fail("has no renderer to draw with (no backend is open)");
    auto target = TargetFor(texture, renderer);
    if (!target) return Fail(target.Reason());
    int w = texture->Width(), h = texture->Height();
    // Declared outside the block so the pixels outlive the scope, which restores the previous
    // target before the result is looked at.
    Result<std::vector<uint8_t>> pixels = Fail("not drawn");
    {
        TargetScope scope(renderer, *target);
        if (!scope.Ok()) return Fail(std::string("could not draw into its texture: ") + SDL_GetError());
        if (camera.clearColor) Clear(renderer, camera.backgroundColor);
        // Without a clear the camera draws over what the texture holds now.
        else SDL_UpdateTexture(*target, nullptr, texture->Pixels().data(), w * 4);
        DrawCamera(camera, renderer, h, layers);
        pixels = ReadBack(renderer, w, h);
    }
    if (!pixels) return Fail(pixels.Reason());
    // Stores the picture in the texture's own pixels, which is also what the next draw without a
    // clear starts from.
    texture->SetPixels(w, h, std::move(*pixels));
    return {};
}

// Draws into a temporary target the size of the screen and reads it back.
template <class Draw>
Result<Bitmap> DrawOffScreen(Draw&& draw) {
    SDL_Renderer* renderer = CurrentRenderer();
    if (!renderer) return Fail("there is no renderer to draw with (no backend is open)");
    int w = Application::ScreenWidth(), h = Application::ScreenHeight();
    if (w <= 0 || h <= 0) return Fail("the screen has no size");
    auto target = MakeTarget(renderer, w, h);
    if (!target) return Fail(target.Reason());
    Result<std::vector<uint8_t>> pixels = Fail("not drawn");
    {
        TargetScope scope(renderer, *target);
        if (scope.Ok()) {
            // Pixels that nothing draws on stay fully transparent in the bitmap.
            Clear(renderer, Color::Clear());
            draw(renderer, h);
            pixels = ReadBack(renderer, w, h);
        } else {
            pixels = Fail(std::string("could not draw off screen: ") + SDL_GetError());
        }
    }
    // Reached whether or not the drawing worked, and after the scope has closed, so the target is
    // no longer bound when it is destroyed.
    SDL_DestroyTexture(*target);
    if (!pixels) return Fail(pixels.Reason());
    return Bitmap::FromRgba(w, h, std::move(*pixels));
}

}  // namespace

std::shared_ptr<Texture> RenderTexture::Create(int width, int height, std::string name) {
    if (width < 1 || height < 1) {
        Log::Warning("Render texture \"" + name + "\" was asked for " + std::to_string(width) + " x " +
                     std::to_string(height) + " pixels; each side is at least 1.");
        // A bad size is raised rather than refused: 0 x 64 becomes 1 x 64, which needs 256 zero
        // bytes, a transparent picture.
        width = std::max(width, 1);
        height = std::max(height, 1);
    }
    std::vector<uint8_t> clear(size_t(width) * size_t(height) * 4, 0);
    return Texture::FromPixels(width, height, std::move(clear), std::move(name));
}

Result<void> RenderTexture::Render(Camera& camera) { return Render(camera, CollectLayers()); }

// Logs the failure and returns it too, so a caller need not log it again.
Result<void> RenderTexture::Render(Camera& camera, const std::vector<CanvasLayer>& layers) {
    auto drawn = DrawTarget(camera, layers);
    if (!drawn) {
        Log::Warning(CameraName(camera) + " " + drawn.Reason() + ".");
        return Fail(CameraName(camera) + " " + drawn.Reason());
    }
    return {};
}

void RenderTexture::RenderTargets(const std::vector<CanvasLayer>& layers) {
    // Keyed by instance id, so a camera that fails every frame is reported once, even if its
    // reason changes later. The others are still drawn.
    static std::set<uint64_t> warned;
    for (Camera* camera : Camera::AllByDepth()) {
        if (!camera->targetTexture) continue;
        auto drawn = DrawTarget(*camera, layers);
        if (!drawn && warned.insert(camera->InstanceId()).second)
            Log::Warning(CameraName(*camera) + " " + drawn.Reason() + "; it is skipped.");
    }
}

// With a target texture this redraws the camera into it, replacing its contents, and returns a
// copy of them. Otherwise the camera is drawn alone into a temporary screen-sized target.
Result<Bitmap> RenderTexture::ReadPixels(Camera& camera) {
    if (camera.targetTexture) {
        if (auto drawn = Render(camera); !drawn) return Fail(drawn.Reason());
        const Texture& t = *camera.targetTexture;
        return Bitmap::FromRgba(t.Width(), t.Height(), t.Pixels());
    }
    std::vector<CanvasLayer> layers = CollectLayers();
    auto image = DrawOffScreen([&](SDL_Renderer* renderer, int height) {
        // Without a clear colour the background stays the transparent one DrawOffScreen laid down.
        if (camera.clearColor) Clear(renderer, camera.backgroundColor);
        DrawCamera(camera, renderer, height, layers);
    });
    if (!image) Log::Warning(CameraName(camera) + " could not be captured: " + image.Reason() + ".");
    return image;
}

Result<Bitmap> RenderTexture::CaptureScreen() {
    std::vector<CanvasLayer> layers = CollectLayers();
    auto image = DrawOffScreen([&](SDL_Renderer* renderer, int) {
        DrawList list;
        FrameRenderer::RenderScreen(renderer, layers, list);
    });
    if (!image) Log::Warning("The screen could not be captured: " + image.Reason() + ".");
    return image;
}

std::shared_ptr<Texture> RenderTexture::ToTexture(const Bitmap& image, std::string name) {
    // An empty bitmap becomes one transparent pixel, so the caller still gets a texture of valid
    // size.
    if (image.Empty()) return Create(1, 1, std::move(name));
    return Texture::FromPixels(image.Width(), image.Height(), image.Pixels(), std::move(name));
}

// Makes the same checks as MakeTarget without creating a texture; SDL_CreateTexture can still fail
// afterwards.
Result<void> RenderTexture::CheckSize(int width, int height) {
    SDL_Renderer* renderer = CurrentRenderer();
    if (!renderer) return Fail("there is no renderer to draw with (no backend is open)");
    if (!SDL_RenderTargetSupported(renderer)) return Fail("the renderer cannot draw into textures");
    return FitsRenderer(renderer, width, height);
}

void RenderTexture::Release(const Texture& texture) {
    std::erase_if(Targets(), [&](Target& t) {
        // Matched by address, so the caller passes the texture object itself; one without a target
        // changes nothing.
        if (t.key != &texture) return false;
        // Targets of a renderer already gone went with it.
        if (t.renderer == CurrentRenderer()) SDL_DestroyTexture(t.sdl);
        return true;
    });
}

void RenderTexture::ReleaseAll() {
    // Destroys every target without comparing renderers, so it must run while the renderer that
    // made them still exists.
    for (Target& t : Targets()) SDL_DestroyTexture(t.sdl);
    Targets().clear();
}

// Includes targets whose texture has gone until the next TargetFor call purges them.
size_t RenderTexture::TargetCount() { return Targets().size(); }

}  // namespace engine
