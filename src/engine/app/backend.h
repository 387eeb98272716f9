#pragma once
// The seam between the frame loop and the machine: a window backend over
// SDL2 and a headless one with a fixed step. Both give the renderer an
// SDL_Renderer to draw into (headless: an off-screen software surface).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/result.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace engine {

struct RunOptions {
    bool headless = false;
    int64_t frames = -1;          // stop after this many frames; -1 runs until quit
    int width = 540;
    int height = 960;
    float fixedStep = 1.0f / 60;  // headless frame length, seconds
    std::string title = "Game";
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual Result<void> Open(const RunOptions& options) = 0;
    // Reads the machine's events into Input and Application.
    virtual void PumpEvents() = 0;
    // Length of the coming frame in unscaled seconds.
    virtual float NextDelta() = 0;
    virtual void Present() = 0;
    virtual void Close() = 0;
    virtual SDL_Renderer* Renderer() const = 0;

    static std::unique_ptr<Backend> MakeHeadless();
    static std::unique_ptr<Backend> MakeWindow();
    // The backend of the running program, for the renderer and screenshots.
    static Backend* Current();
    static void SetCurrent(Backend* backend);
};

}  // namespace engine
