#pragma once
// Render textures: a camera whose targetTexture is set draws into a
// renderer-side target of the texture's size, and the pixels are read back
// into the texture's CPU copy, so UI quads can show them and code can save
// them. Enabled target cameras draw once a frame before the screen cameras;
// Camera::Render() draws one on demand. Also captures of a camera's view or
// of the whole frame, off screen, for pictures and PNG files.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/result.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class Texture;
struct CanvasLayer;

class RenderTexture {
public:
    // A transparent texture for a camera to draw into. Sizes below one
    // pixel are raised to one, with a warning.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});

    // Draws `camera` into its target texture now (canvases seen through it
    // included) and copies the pixels into the texture.
    static Result<void> Render(Camera& camera);
    // The same with canvas layers already collected for this frame.
    static Result<void> Render(Camera& camera, const std::vector<CanvasLayer>& layers);
    // Every enabled camera with a target, by depth; the frame renderer calls
    // it before the screen cameras. A failing camera is logged once.
    static void RenderTargets(const std::vector<CanvasLayer>& layers);

    // What `camera` sees, drawn now: its target texture's pixels, or for a
    // screen camera an off-screen picture the size of the screen.
    static Result<Bitmap> ReadPixels(Camera& camera);
    // The whole frame (screen cameras, then overlay canvases) drawn off
    // screen, whatever the window currently shows.
    static Result<Bitmap> CaptureScreen();
    // A texture holding the picture's pixels, to show in UI or on a sprite.
    static std::shared_ptr<Texture> ToTexture(const Bitmap& image, std::string name = {});

    // Whether the current renderer can make a target of this size, checked
    // before any pixel memory is taken; the reason when it cannot.
    static Result<void> CheckSize(int width, int height);
    // Drops the renderer-side target of one texture now, rather than when
    // a later draw finds its texture gone.
    static void Release(const Texture& texture);
    // Drops the renderer-side targets; Texture::ReleaseAllUploads calls it
    // before a renderer goes away.
    static void ReleaseAll();
    // Renderer-side targets currently kept.
    static size_t TargetCount();
};

}  // namespace engine
