#include "support/window_fixture.h"

#include <SDL.h>

#include <chrono>

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"
#include "support/wait_until.h"

namespace testsupport {

void WindowTest::SetUp() {
    EngineTest::SetUp();
    if (std::string why = video_.Start(); !why.empty()) GTEST_SKIP() << why;
    engine::UISystem::Install();
}

::testing::AssertionResult WindowTest::OpenWindow(const std::string& title, int width, int height) {
    backend_ = engine::Backend::MakeWindow();
    engine::RunOptions options;
    options.width = width;
    options.height = height;
    options.title = title;
    auto opened = backend_->Open(options);
    if (!opened.Ok()) return ::testing::AssertionFailure() << opened.Reason();
    engine::Backend::SetCurrent(backend_.get());
    return ::testing::AssertionSuccess();
}

SDL_Window* WindowTest::Window() const { return backend_ ? SDL_RenderGetWindow(backend_->Renderer()) : nullptr; }

bool WindowTest::MoveKeyboardFocusTo(SDL_Window* window, const std::function<void()>& turn) {
    // SDL hears of X's focus change a little after it happened; asking
    // again now and then covers a window that was not yet mapped.
    auto asked = std::chrono::steady_clock::time_point{};
    return WaitUntil(
        [&] { return SDL_GetKeyboardFocus() == window; },
        [&] {
            if (std::chrono::steady_clock::now() - asked > std::chrono::milliseconds(500)) {
                SDL_SetWindowInputFocus(window);
                asked = std::chrono::steady_clock::now();
            }
            turn();
        },
        std::chrono::seconds(30));
}

::testing::AssertionResult WindowTest::KeyboardAwayAndBack(const std::function<void()>& turn) {
    SDL_Window* other = SDL_CreateWindow("another program", 0, 0, 200, 200, SDL_WINDOW_SHOWN);
    if (!other) return ::testing::AssertionFailure() << "no other window: " << SDL_GetError();
    const bool away = MoveKeyboardFocusTo(other, turn);
    const bool back = away && MoveKeyboardFocusTo(Window(), turn);
    SDL_DestroyWindow(other);
    if (!away || !back)
        return ::testing::AssertionFailure() << "the keyboard never moved to the other window and back";
    return ::testing::AssertionSuccess();
}

void WindowTest::PushWindowEvent(uint8_t event, uint32_t windowId) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = windowId;
    SDL_PushEvent(&e);
}

void WindowTest::TearDown() {
    engine::World::Reset();
    engine::Texture::ReleaseAllUploads();
    engine::Backend::SetCurrent(nullptr);
    if (backend_) backend_->Close();
    backend_.reset();
    video_.Stop();
    engine::Application::Reset();
    EngineTest::TearDown();
}

}  // namespace testsupport
