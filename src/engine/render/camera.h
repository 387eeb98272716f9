#pragma once
// Camera: an orthographic 2D camera looking down +z from its object's
// position. `OrthographicSize` is half the visible height in world units.
// Cameras draw in order of depth; one may draw into a render texture
// (render_texture.h), and then draws there every frame while enabled.
// Image effects on its object (image_effect.h) work on what it has drawn.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/result.h"

namespace engine {

class Texture;

class Camera : public Component {
    ENGINE_COMPONENT(Camera)

    float orthographicSize = 5;
    float depth = 0;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
    bool clearColor = true;
    // Draws the scene's sky material (render_settings.h) over the clear
    // colour, when one is set.
    bool clearWithSky = false;
    bool isMain = false;  // the game's "main camera"
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<Texture> targetTexture;
    // Set by CopyFrom: this camera shows that camera's view, so the
    // canvases drawn through that one are drawn through this one too,
    // scaled to this camera's own pixels (a copy with a bigger target
    // draws the same view larger, not its corner).
    Ref<Camera> viewOf;

    // Takes every setting of `other` (the target texture included) and its
    // place in the world.
    void CopyFrom(Camera& other);

    // Pixel size of what the camera draws into.
    Vec2 PixelSize() const;
    float Aspect() const;
    // Screen points have the origin at the bottom left, z the distance
    // in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World units per pixel.
    float UnitsPerPixel() const;

    // Draws now, also while disabled: into the target texture (its pixels
    // read back), or without one over the frame the screen holds.
    Result<void> Render();

    // The main camera: the first active one marked main, else the first
    // active camera of the loaded scenes.
    static Camera* Main();
    // Active cameras by depth (stable for equal depths).
    static std::vector<Camera*> AllByDepth();

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
