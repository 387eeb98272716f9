#pragma once
// A fresh world with an open headless backend (an off-screen surface the
// size of a phone screen) and the UI installed, so tests can build canvases,
// step frames, raycast and take screenshots.

#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/core/math.h"
#include "support/engine_fixture.h"

namespace testsupport {

class UITest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reopens the backend at another size.
    void OpenBackend(int width, int height);
    // Saves the current frame under <build>/screenshots/<name>.png and
    // returns the path.
    std::string SaveScreenshot(const std::string& name);

    // A press and release at a screen point through the pointer path, a
    // frame each.
    void TapScreen(engine::Vec2 screen);

    std::unique_ptr<engine::Backend> backend_;
};

}  // namespace testsupport
