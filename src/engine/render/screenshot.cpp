/*
 * Reads the renderer's current target back into a bitmap and can write it out as a PNG. Save uses
 * the Capture without arguments, which finds the backend's renderer and passes it to the other
 * one.
 */
#include "engine/render/screenshot.h"

#include <SDL.h>

#include <filesystem>

#include "engine/app/backend.h"
#include "engine/render/frame_renderer.h"

namespace engine {

Result<Bitmap> Screenshot::Capture() {
    Backend* backend = Backend::Current();
    if (!backend || !backend->Renderer()) return Fail("there is no renderer to capture (no backend is open)");
    return Capture(backend->Renderer());
}

Result<Bitmap> Screenshot::Capture(SDL_Renderer* renderer) {
    Backend* backend = Backend::Current();
    // Runs for the backend's own renderer with no render target set; a capture made while a target
    // is bound reads that target as it stands.
    if (backend && backend->Renderer() == renderer && !SDL_GetRenderTarget(renderer))
        FrameRenderer::DrawLeftOutFrame();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return Fail(std::string("the renderer has no size: ") + SDL_GetError());
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
        return Fail(std::string("could not read the frame: ") + SDL_GetError());
    return Bitmap::FromRgba(w, h, std::move(pixels));
}

Result<void> Screenshot::Save(const std::string& path) {
    auto image = Capture();
    if (!image) return Fail(image.Reason());
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent and needs no folder.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    return image->SavePng(path);
}

}  // namespace engine
