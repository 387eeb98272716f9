#include "engine/app/runner.h"

#include <SDL.h>

#include <vector>

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/app/quit_signals.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

std::vector<std::function<void()>>& ShutdownHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void Runner::AddShutdownHook(std::function<void()> hook) { ShutdownHooks().push_back(std::move(hook)); }

int Runner::Run(const RunOptions& options, const std::function<void()>& boot) {
    // Before SDL starts, which then leaves them to us: every quit signal
    // ends the run one way.
    QuitSignals::Install();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Could not start SDL: ") + SDL_GetError());
        QuitSignals::Restore();
        return 1;
    }
    std::unique_ptr<Backend> backend = options.headless ? Backend::MakeHeadless() : Backend::MakeWindow();
    if (auto opened = backend->Open(options); !opened) {
        Log::Error("Could not open the " + std::string(options.headless ? "headless" : "window") +
                   " backend: " + opened.Reason());
        backend.reset();
        SDL_Quit();
        QuitSignals::Restore();
        return 1;
    }
    Backend::SetCurrent(backend.get());
    // Nobody looks at a headless frame unless it is read back; a window
    // redraws only what changed.
    FrameRenderer::SetDrawOnDemand(options.headless);
    FrameRenderer::SetSkipStillFrames(!options.headless);
    // The window draws again only what changed, and ambient motion at 30
    // frames a second: it looks the same at half the work.
    FrameRenderer::SetRedrawChangesOnly(!options.headless);
    FrameRenderer::SetIdleFrameInterval(options.headless ? 0 : 1.0 / 30);
    // Headless runs have no sound device but still track what plays; a
    // window without a device falls back to the same (the device says so).
    (void)AudioDevice::Open(options.headless ? AudioBackend::Silent : AudioBackend::Mixer);
    AudioSystem::Install();
    UISystem::Install();
    boot();

    World& world = World::Get();
    frames_ = 0;
    while (!world.QuitRequested() && (options.frames < 0 || frames_ < options.frames)) {
        backend->PumpEvents();
        if (QuitSignals::Received()) Application::Quit();
        if (world.QuitRequested()) break;
        World::Get().Step(backend->NextDelta());
        backend->Present();
        Input::EndFrame();
        ++frames_;
    }

    // A phone sends an app to the background before it ends it, and the
    // game saves there; a desktop quit does the same.
    Application::Pause(true);
    World::Get().NotifyQuit();
    for (auto& hook : ShutdownHooks()) hook();
    // On the disk before the network stops, which may take its whole wait.
    (void)PreferenceStore::Save();
    World::Reset();
    WebRequest::Shutdown();
    Texture::ReleaseAllUploads();
    AudioDevice::Close();
    FrameRenderer::SetDrawOnDemand(false);
    FrameRenderer::SetSkipStillFrames(false);
    FrameRenderer::SetRedrawChangesOnly(false);
    FrameRenderer::SetIdleFrameInterval(0);
    Backend::SetCurrent(nullptr);
    backend.reset();
    SDL_Quit();
    QuitSignals::Restore();
    return 0;
}

}  // namespace engine
