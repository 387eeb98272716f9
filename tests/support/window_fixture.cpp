#include "support/window_fixture.h"

#include <gtest/gtest.h>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"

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
