#pragma once
// CameraCapture: the picture of what the main camera sees, taken the same
// way for a file and for a texture. A camera that draws into a texture is
// captured from that texture at its size. A camera that draws on the screen
// is drawn once more by a temporary stand-in ("camGO") into a render
// texture five times the screen's width and height, the same view larger.
// Whatever happens, the stand-in and its render texture are gone when the
// call returns; only the picture is handed back.

#include <memory>

#include "engine/core/result.h"

namespace engine {
class Texture;
}

class CameraCapture {
public:
    static constexpr int kScale = 5;
    static constexpr const char* kStandInName = "camGO";

    // `rt` is the caller's render texture field: it holds the texture being
    // drawn while the capture runs and is none again afterwards.
    static engine::Result<std::shared_ptr<engine::Texture>> Capture(std::shared_ptr<engine::Texture>& rt);
};
