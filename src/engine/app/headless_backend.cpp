// Headless: no window and no audio device, a fixed frame step, and an
// off-screen surface that the renderer draws into like a window.

#include <SDL.h>

#include "engine/app/application.h"
#include "engine/app/backend.h"

namespace engine {
namespace {

Backend* g_current = nullptr;

class HeadlessBackend final : public Backend {
public:
    ~HeadlessBackend() override { Close(); }

    Result<void> Open(const RunOptions& options) override {
        step_ = options.fixedStep > 0 ? options.fixedStep : 1.0f / 60;
        Application::SetHeadless(true);
        Application::SetScreenSize(options.width, options.height);
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface_) return Fail(std::string("could not make the off-screen surface: ") + SDL_GetError());
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) return Fail(std::string("could not make the software renderer: ") + SDL_GetError());
        return {};
    }
    // Only a quit can come without a window (the quit signals reach the
    // runner on their own way).
    void PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) Application::Quit();
    }
    float NextDelta() override { return step_; }
    void Present() override {
        if (renderer_) SDL_RenderPresent(renderer_);
    }
    void Close() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        renderer_ = nullptr;
        surface_ = nullptr;
    }
    SDL_Renderer* Renderer() const override { return renderer_; }

private:
    float step_ = 1.0f / 60;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend> Backend::MakeHeadless() { return std::make_unique<HeadlessBackend>(); }
Backend* Backend::Current() { return g_current; }
void Backend::SetCurrent(Backend* backend) { g_current = backend; }

}  // namespace engine
