#pragma once
// A fresh world with the UI installed on real X11 video, for tests that open
// a window (run under `xvfb-run -a`; they skip without a display). The test
// opens `backend_` itself; tear-down closes it and restores the dummy driver.

#include <memory>

#include "engine/app/backend.h"
#include "support/engine_fixture.h"
#include "support/x11_video.h"

namespace testsupport {

class WindowTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<engine::Backend> backend_;
    X11Video video_;
};

}  // namespace testsupport
