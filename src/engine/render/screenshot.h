#pragma once
// Screenshots of the current frame, from the window or the headless
// off-screen surface alike.

#include <string>

#include "engine/assets/bitmap.h"
#include "engine/core/result.h"

struct SDL_Renderer;

namespace engine {

class Screenshot {
public:
    // The pixels the current backend's renderer holds now.
    static Result<Bitmap> Capture();
    static Result<Bitmap> Capture(SDL_Renderer* renderer);
    // Writes a PNG; folders on the way are made.
    static Result<void> Save(const std::string& path);
};

}  // namespace engine
