#pragma once
// A fresh world with the UI installed on real X11 video, for tests that open
// a window (run under `xvfb-run -a`; they skip without a display). The test
// opens `backend_` (OpenWindow); tear-down closes it and restores the dummy
// driver.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/backend.h"
#include "support/engine_fixture.h"
#include "support/x11_video.h"

namespace testsupport {

class WindowTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the real window backend into `backend_` and makes it current.
    ::testing::AssertionResult OpenWindow(const std::string& title, int width = 540, int height = 960);
    // The backend's window.
    SDL_Window* Window() const;
    // Asks the X server to give `window` the keyboard, as a click on it or
    // an alt-tab does, running `turn` (which pumps the backend's events)
    // until SDL has heard of it; false when it never did.
    bool MoveKeyboardFocusTo(SDL_Window* window, const std::function<void()>& turn);
    // The keyboard to a window of another program and back to ours (an
    // alt-tab there and back), `turn` run all along.
    ::testing::AssertionResult KeyboardAwayAndBack(const std::function<void()>& turn);
    // Queues a window event as SDL reports one, for what the X server
    // cannot do without a window manager (minimise, restore).
    static void PushWindowEvent(uint8_t event, uint32_t windowId);

    std::unique_ptr<engine::Backend> backend_;
    X11Video video_;
};

}  // namespace testsupport
