// How a second-mode level looks with its bees resting on their cells: a
// headless screenshot of the puzzle screen under the built image archive.

#include <gtest/gtest.h>

#include <memory>

#include "data/data_loader_instance.h"
#include "data/resource_manager.h"
#include "engine/app/application.h"
#include "engine/app/backend.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"
#include "engine/ui/ui_system.h"
#include "gc_move_dialog_fixture.h"
#include "support/built_archive.h"

namespace {

using gcbees::Bee;

class GcBeesLook : public gcbees::GcBeeTest {
protected:
    void SetUp() override {
        GcBeeTest::SetUp();
        engine::UISystem::Install();
        backend_ = engine::Backend::MakeHeadless();
        engine::RunOptions options;
        options.headless = true;
        options.width = 540;
        options.height = 960;
        auto opened = backend_->Open(options);
        ASSERT_TRUE(opened.Ok()) << opened.Reason();
        engine::Backend::SetCurrent(backend_.get());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Texture::ReleaseAllUploads();
        engine::Backend::SetCurrent(nullptr);
        backend_.reset();
        engine::Application::Reset();
        GcBeeTest::TearDown();
    }

    std::unique_ptr<engine::Backend> backend_;
};

TEST_F(GcBeesLook, BeesRestOnTheirCells) {
    Build({Bee(1, 0, 1), Bee(2, 2, 0), Bee(3, 4, 1), Bee(4, 6, 2)});
    // The image table into the user state the level was built with, then
    // the built archive; the bees take their frames when they first show.
    engine::GameObject* art = engine::GameObject::Create("art");
    ASSERT_TRUE(art->AddComponent<DataLoaderInstance>()->LoadImageItemData());
    ASSERT_TRUE(testsupport::LoadBuiltArchive(*art->AddComponent<ResourceManager>()))
        << "the built image archive is missing";
    Start();
    Run(2.2f);
    for (const auto& data : moves_->m_moveDatas) ASSERT_TRUE(data.m_moveObj->ActiveSelf());
    Step();
    const std::string path = std::string(DOVIK_TEST_OUTPUT_DIR) + "/screenshots/gc_bees_on_cells.png";
    auto saved = engine::Screenshot::Save(path);
    EXPECT_TRUE(saved.Ok()) << saved.Reason();
}

}  // namespace
