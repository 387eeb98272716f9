#pragma once
// RenderToTexture: captures what the main camera sees into a texture. Nothing
// calls it yet, and nothing uses the picture: it is let go as soon as it is
// made, so no capture stays in memory.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace engine {
class Texture;
}

class RenderToTexture : public engine::Component {
    ENGINE_COMPONENT(RenderToTexture)

    // The render texture of a capture while it runs (see CameraCapture).
    std::shared_ptr<engine::Texture> rt;
    // Left unset: the picture is not kept.
    std::shared_ptr<engine::Texture> m_renderResult;
    // Unused; the main camera is the one captured.
    engine::Ref<engine::Camera> m_camera;

    // Both numbers are accepted and unused. A failure is logged.
    void SaveToTexture(int width, int height);

protected:
    bool WantsUpdates() const override { return false; }
};
