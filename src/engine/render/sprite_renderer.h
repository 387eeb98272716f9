#pragma once
// SpriteRenderer: a sprite drawn in world space by every camera, before the
// canvases seen through that camera. Its size in world units is the
// sprite's pixel size over its pixels per unit, placed so the sprite's pivot
// sits on the object's origin, then moved by the object's world matrix.
// Lower sorting orders draw first; equal orders keep scene order.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;
class DrawList;

class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();  // tints the sprite's pixels
    bool flipX = false;            // mirrored about the pivot
    bool flipY = false;
    int sortingOrder = 0;

    // The four corners in world units, counter-clockwise from the bottom
    // left of the unflipped sprite. False without a usable sprite.
    bool WorldCorners(Vec3 out[4]) const;
    // The axis-aligned world box around the corners (empty without a sprite).
    Rect WorldBounds() const;

    // The enabled renderers of active objects in drawing order.
    static std::vector<SpriteRenderer*> CollectInDrawOrder();
    // Adds this camera's sprites to `list`; the frame renderer's camera pass.
    static void DrawForCamera(const Camera& camera, DrawList& list);
    // Registers the camera pass once; enabling any renderer does it too.
    static void InstallPass();

protected:
    void OnEnable() override { InstallPass(); }
    bool WantsUpdates() const override { return false; }

private:
    // Local corners before the world matrix; false when nothing can be drawn.
    bool LocalCorners(Vec3 out[4]) const;
    void WarnOnce(const char* what) const;
};

}  // namespace engine
