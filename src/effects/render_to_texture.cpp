/*
 * Passes rt to CameraCapture and drops the picture when the call returns; only a failure leaves a
 * trace, in the log.
 */
#include "effects/render_to_texture.h"

#include "effects/camera_capture.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

void RenderToTexture::SaveToTexture(int /*width*/, int /*height*/) {
    auto picture = CameraCapture::Capture(rt);
    if (!picture) engine::Log::Warning("Could not capture the main camera into a texture: " + picture.Reason() + ".");
}
