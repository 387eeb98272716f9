#pragma once
// ImageEffect: a component on a camera's object that works on the picture
// the camera has drawn (its world passes and the canvases through it),
// before the next camera draws. Enabled effects run in component order.
//
// Our renderer draws each camera straight into its target (the screen or
// its render texture), so an effect's source and target are the same
// pixels: copying unchanged draws nothing, and a material's shader draws
// its picture as geometry over the viewport. Nothing is read back.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Camera;
class DrawList;
class Material;

// The picture of one camera: what draws into it, and the camera's viewport
// in target pixels (origin bottom left).
struct CameraImage {
    DrawList* list = nullptr;
    Rect viewport;
};

class ImageEffect : public Component {
public:
    // Fills `target` from `source`, typically with Blit.
    virtual void OnRenderImage(const CameraImage& source, CameraImage& target) = 0;

    // Copies `source` into `target`: unchanged without a material (which
    // here costs nothing), else through the material's shader over the
    // target's viewport. A material whose shader has no drawer leaves the
    // picture unchanged too.
    static void Blit(const CameraImage& source, CameraImage& target, const Material* material = nullptr);

    // Runs the enabled effects on `camera`'s object; the frame renderer
    // calls it after the camera has drawn into `list`.
    static void RunAfter(Camera& camera, DrawList& list);

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
