#include "support/ui_fixture.h"

#include "engine/app/application.h"
#include "engine/app/input.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"

namespace testsupport {

void UITest::SetUp() {
    EngineTest::SetUp();
    engine::UISystem::Install();
    OpenBackend(540, 960);
}

void UITest::TearDown() {
    engine::World::Reset();
    engine::Texture::ReleaseAllUploads();
    engine::Backend::SetCurrent(nullptr);
    backend_.reset();
    engine::Application::Reset();
    EngineTest::TearDown();
}

void UITest::OpenBackend(int width, int height) {
    engine::Texture::ReleaseAllUploads();
    engine::Backend::SetCurrent(nullptr);
    backend_ = engine::Backend::MakeHeadless();
    engine::RunOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    auto opened = backend_->Open(options);
    ASSERT_TRUE(opened.Ok()) << opened.Reason();
    engine::Backend::SetCurrent(backend_.get());
}

std::string UITest::SaveScreenshot(const std::string& name) {
    std::string path = std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/" + name + ".png";
    auto saved = engine::Screenshot::Save(path);
    EXPECT_TRUE(saved.Ok()) << saved.Reason();
    return path;
}

void UITest::TapScreen(engine::Vec2 screen) {
    engine::Input::PressPointer(screen);
    Step();
    engine::Input::EndFrame();
    engine::Input::ReleasePointer(screen);
    Step();
    engine::Input::EndFrame();
}

}  // namespace testsupport
