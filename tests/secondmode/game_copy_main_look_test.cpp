// The mode's own parts as the scene builds them, drawn headless: the
// loading window half full, and a level's top bar under the cool banner.


#include <gtest/gtest.h>

#include "data/data_loader_instance.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "scenes/gc_play_parts_builder.h"
#include "secondmode/gc_resume_window.h"
#include "game_copy_main_fixture.h"
#include "support/built_archive.h"

namespace {

class GcLookTest : public gctest::GcTest {
protected:
    void SetUp() override {
        GcTest::SetUp();
        // Image ids to pictures as the game maps them.
        ASSERT_TRUE(engine::GameObject::Create("loader")->AddComponent<DataLoaderInstance>()->LoadImageItemData());
        ASSERT_TRUE(testsupport::LoadBuiltArchive(*resources_)) << "the built image archive is missing";
        canvas_ = engine::CreateUIObject("canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0.5f;
        scenes::BuildGcPlayParts(canvas_, *gc_, scenes::HubParts{});
        scenes::BuildGcLoadingWindow(canvas_, *gc_);
        gc_->m_backObj = back_;
        user_->m_categoryItemTable[1].m_levelNum = 0;  // nothing to fetch
    }
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(GcLookTest, TheLoadingWindowHalfFull) {
    gc_->ShowLoadingDialog();
    Step(90, 1.0f / 60);
    auto* window = gc_->m_gcLoadingDialog->GetComponent<GcResumeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_loadingText->GetText(), "50%");
    EXPECT_FALSE(SaveScreenshot("gc_loading_window").empty());
}

TEST_F(GcLookTest, ALevelsTopBarUnderTheCoolBanner) {
    StartLevel(gctest::LevelJson());
    FindWord();
    CollectBee();
    EXPECT_EQ(gc_->m_gcCollectContentText->GetText(), "1/2");
    CollectBee();
    Step(40, 1.0f / 60);  // the banner has slid in
    ASSERT_TRUE(CoolShown());
    EXPECT_NEAR(gc_->m_gcCoolTipDialog->Child(0)->GetTransform()->LocalPosition().x, 0, 1);
    EXPECT_FALSE(SaveScreenshot("gc_top_bar_and_cool").empty());
    // It slides out after a second, then the settlement follows.
    Step(120, 1.0f / 60);
    EXPECT_LT(gc_->m_gcCoolTipDialog->Child(0)->GetTransform()->LocalPosition().x, -900);
    Step(130, 1.0f / 60);
    EXPECT_FALSE(CoolShown());
}

}  // namespace
