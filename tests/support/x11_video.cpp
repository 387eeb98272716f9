/*
 * Moves SDL video from the environment's driver to x11 and back: Start remembers SDL_VIDEODRIVER
 * before clearing it, and Stop, which the destructor also runs, restores it.
 */
#include "support/x11_video.h"

#include <SDL.h>

#include <cstdlib>

namespace testsupport {

std::string X11Video::Start() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "No X display (DISPLAY is unset); run under `xvfb-run -a`.";
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) savedDriver_ = driver;
    unsetenv("SDL_VIDEODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("SDL cannot start x11 video on DISPLAY=") + display + ": " + SDL_GetError();
    started_ = true;
    return {};
}

void X11Video::Stop() {
    // The guard keeps SDL's subsystem count balanced when Start failed or Stop runs a second time.
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    started_ = false;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (savedDriver_) setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
    savedDriver_.reset();
}

}  // namespace testsupport
