// The desktop window: SDL2 video, the mouse as the finger, Escape as the
// back key, minimise and restore as the trip to the background and back.

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/app/frame_pacer.h"
#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_F12: return Key::F12;
        default: return std::nullopt;
    }
}

class WindowBackend final : public Backend {
public:
    ~WindowBackend() override { Close(); }

    Result<void> Open(const RunOptions& options) override {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            return Fail(std::string("could not start the video system: ") + SDL_GetError());
        videoStarted_ = true;
        Application::SetHeadless(false);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return Fail(std::string("could not open the window: ") + SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return Fail(std::string("could not make a renderer: ") + SDL_GetError());
        SDL_RendererInfo info{};
        vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Application::SetScreenSize(w, h);
        const int hz = RefreshRate();
        if (!FramePacer::IsSaneRefreshRate(hz))
            Log::Info("[Window] The display reports a refresh rate of " + std::to_string(hz) + " Hz; pacing to " +
                      std::to_string(FramePacer::kFallbackRefreshRate) + " frames a second");
        pacer_.SetRefreshRate(hz);
        last_ = SDL_GetPerformanceCounter();
        return {};
    }

    void PumpEvents() override {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
        if (Application::KeepAwake()) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
    }

    float NextDelta() override {
        uint64_t now = SDL_GetPerformanceCounter();
        double dt = double(now - last_) / double(SDL_GetPerformanceFrequency());
        last_ = now;
        // A long stall (a drag of the window, a breakpoint) is one slow frame.
        return static_cast<float>(std::clamp(dt, 0.0, 0.1));
    }

    void Present() override {
        // A frame left out shows what is on the screen already.
        if (FrameRenderer::LastFrameDrawn()) {
            SDL_RenderPresent(renderer_);
            if (!firstShown_) {
                firstShown_ = true;
                // Counted from SDL's start, the first thing the run does.
                Log::Info("[Window] First frame shown after " + std::to_string(SDL_GetTicks()) + " ms");
            }
        }
        pacer_.EndFrame(FrameRenderer::LastFrameDrawn() && vsync_);
    }

    void Close() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }

    SDL_Renderer* Renderer() const override { return renderer_; }

private:
    // The refresh rate of the window's display, 0 where it reports none.
    int RefreshRate() const {
        SDL_DisplayMode mode{};
        const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (fullscreen ? SDL_GetWindowDisplayMode(window_, &mode) != 0
                       : display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0)
            return 0;
        return mode.refresh_rate;
    }

    void ReadRefreshRate() { pacer_.SetRefreshRate(RefreshRate()); }

    Vec2 ToScreen(int x, int y) const {
        // Window points to renderer pixels, origin at the bottom left.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = float(Application::ScreenWidth()) / float(std::max(ww, 1));
        float sy = float(Application::ScreenHeight()) / float(std::max(wh, 1));
        return {x * sx, Application::ScreenHeight() - y * sy};
    }

    Vec2 FromTouch(float x, float y) const {
        return {x * Application::ScreenWidth(), (1.0f - y) * Application::ScreenHeight()};
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_KEYDOWN:
                if (auto key = KeyOf(e.key.keysym.sym); key && !e.key.repeat) Input::PressKey(*key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyOf(e.key.keysym.sym)) Input::ReleaseKey(*key);
                break;
            // Mouse events that SDL makes up from touches are left out: the
            // finger events below carry the same touches.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PressPointer(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::ReleasePointer(ToScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) Input::MovePointer(ToScreen(e.motion.x, e.motion.y));
                break;
            // One finger stands for the pointer; touch coordinates are 0..1.
            case SDL_FINGERDOWN:
                if (!finger_) {
                    finger_ = e.tfinger.fingerId;
                    Input::PressPointer(FromTouch(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (finger_ && *finger_ == e.tfinger.fingerId) Input::MovePointer(FromTouch(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (finger_ && *finger_ == e.tfinger.fingerId) {
                    Input::ReleasePointer(FromTouch(e.tfinger.x, e.tfinger.y));
                    finger_.reset();
                }
                break;
            case SDL_MOUSEWHEEL: {
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_WINDOWEVENT: HandleWindow(e.window); break;
            // A display came, went or turned: the window's may have another mode.
            case SDL_DISPLAYEVENT: ReadRefreshRate(); break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        if (w.windowID != SDL_GetWindowID(window_)) return;  // a message window's, say
        switch (w.event) {
            // A phone's app leaves the screen and comes back; another
            // window taking the keyboard is no such trip, so focus changes
            // alone are not passed on.
            case SDL_WINDOWEVENT_MINIMIZED: ToBackground(); break;
            case SDL_WINDOWEVENT_RESTORED:
                ToForeground();
                FrameRenderer::RequestRedraw();
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                int pw = 0, ph = 0;
                SDL_GetRendererOutputSize(renderer_, &pw, &ph);
                Application::SetScreenSize(pw, ph);
                FrameRenderer::RequestRedraw();
                // A fullscreen window changes size with the display's mode.
                ReadRefreshRate();
                break;
            }
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadRefreshRate(); break;
            // What the window showed may be gone.
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED: FrameRenderer::RequestRedraw(); break;
            default: break;
        }
    }

    // In a phone's order: focus goes before the pause and comes back after
    // it. A restore from maximised, never minimised, is no return.
    static void ToBackground() {
        if (Application::IsPaused()) return;
        Application::Focus(false);
        Application::Pause(true);
    }
    static void ToForeground() {
        if (!Application::IsPaused()) return;
        Application::Pause(false);
        Application::Focus(true);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    std::optional<SDL_FingerID> finger_;
    uint64_t last_ = 0;
    bool firstShown_ = false;
    bool vsync_ = false;
    FramePacer pacer_;
};

}  // namespace

std::unique_ptr<Backend> Backend::MakeWindow() { return std::make_unique<WindowBackend>(); }

}  // namespace engine
