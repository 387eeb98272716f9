#pragma once
// FrameRenderer: draws one frame. Cameras with a target texture first (into
// their textures), then the screen cameras in order of depth (clearing, then
// their world passes, then the canvases drawn through them, then their image
// effects), then the overlay canvases on top. World-space drawers (sprites) register a pass.

#include <functional>

#include "engine/render/draw_list.h"

namespace engine {

class Camera;
struct CanvasLayer;

class FrameRenderer {
public:
    using CameraPass = std::function<void(Camera&, DrawList&)>;

    // Draws the loaded scenes into the current backend's renderer.
    static void Render();
    // On demand (headless runs), each frame's draw list is still built, so
    // layout and meshes run as in the window, but nothing is rasterised
    // until the frame's pixels are read.
    static void SetDrawOnDemand(bool onDemand);
    static bool DrawOnDemand();
    // Rasterises the current frame if the last Render left it undrawn;
    // whatever reads the screen's pixels calls it first.
    static void DrawLeftOutFrame();
    // In the window, a frame that would draw exactly what the screen shows
    // already is left out (its list is built and compared, nothing is
    // rasterised), so a still screen costs next to nothing.
    static void SetSkipStillFrames(bool skip);
    // The next frame is drawn whatever it holds (the window was uncovered,
    // resized or restored), and drawn whole.
    static void RequestRedraw();
    // Frames are drawn into a back buffer kept from frame to frame, then
    // copied to the screen; only the pixels where the frame differs from
    // the last one drawn are drawn again. Off: each frame is drawn whole,
    // straight onto the screen.
    static void SetRedrawChangesOnly(bool on);
    // While nothing has come from the player for a moment, a frame that
    // changed is drawn no sooner than `seconds` after the last one drawn
    // (0: every frame): ambient motion needs no more. Left out, it is
    // drawn by a later frame, showing that frame's state.
    static void SetIdleFrameInterval(double seconds);
    // How long after input frames keep their full rate.
    static constexpr double kInputGraceSeconds = 1.0;
    // Lets the back buffer go (before its renderer is destroyed).
    static void DropBackBuffer();
    // The part of the screen the last drawn frame drew (target pixels,
    // origin top left): all of it when drawn whole.
    static SDL_Rect LastRedrawnArea();
    // Whether the last Render rasterised its frame: only then is there
    // anything new to present.
    static bool LastFrameDrawn();
    // Draws everything that `camera` sees into `renderer` (a render
    // texture's target or the screen).
    static void RenderCamera(Camera& camera, SDL_Renderer* renderer, DrawList& list,
                             const std::vector<CanvasLayer>& layers);
    // The screen cameras and the overlay canvases, into the renderer's
    // current target (the screen, or an off-screen capture of its size).
    static void RenderScreen(SDL_Renderer* renderer, const std::vector<CanvasLayer>& layers, DrawList& list);

    static int AddCameraPass(CameraPass pass);
    static void RemoveCameraPass(int id);

    // Statistics of the last frame rasterised on the screen.
    static size_t LastDrawCalls();
    static size_t LastTriangles();
    static size_t LastBlendedPixels();
    static size_t LastCopiedPixels();

private:
    static void DrawLayer(const CanvasLayer& layer, SDL_Renderer* renderer, DrawList& list);
};

}  // namespace engine
