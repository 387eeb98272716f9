#pragma once
// RenderSettings: the scene's look that no single object owns. Today only
// the sky material, drawn by cameras that clear with the sky
// (Camera::clearWithSky). A fresh world starts without one.

#include <memory>

namespace engine {

class Camera;
class DrawList;
class Material;

class RenderSettings {
public:
    static std::shared_ptr<Material> Skybox();
    static void SetSkybox(std::shared_ptr<Material> material);

    // Draws the sky over `camera`'s whole picture when it clears with the
    // sky and a sky material is set; the camera's flat clear stays otherwise.
    static void DrawSkyFor(const Camera& camera, DrawList& list);
};

}  // namespace engine
