#pragma once
// ScreenPixelCamera: keeps its camera one world unit to a screen pixel,
// looking at the screen from its centre, whatever the window's size. A
// canvas drawn through such a camera lies where it would lie over the
// screen, so pointer and layout code see the same positions either way.

#include "engine/core/component.h"

namespace scenes {

class ScreenPixelCamera : public engine::Component {
    ENGINE_COMPONENT(ScreenPixelCamera)

    // How far in front of the camera a canvas through it stands.
    float canvasDistance = 100;

    // Places and sizes the camera for the current screen.
    void Fit();

protected:
    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace scenes
