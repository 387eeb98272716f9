#pragma once
// The main scene's camera and its look: a camera one unit to a pixel that
// the main canvas draws through, carrying the opening reveal, and the sky
// switcher with its five presets (the cameras keep their solid clear; the
// sky shows only through a camera set to clear with it).

namespace engine {
class Camera;
}

namespace scenes {

engine::Camera* BuildMainCamera();
void BuildSkybox();

}  // namespace scenes
