// The play window between picking a second-mode level and playing it: its
// two-second bar, its wait for the image archive, and the first-run coin
// gift it hands to the prize dialog.

#include <gtest/gtest.h>

#include "data/resource_manager.h"
#include "engine/ui/canvas.h"
#include "rewards/show_prize_dialog.h"
#include "scenes/level_flow_windows_builder.h"
#include "screens/play_window.h"
#include "secondmode/game_copy_main.h"
#include "secondmode/game_copy_main_fixture.h"
#include "shell/hub_fixture.h"

namespace {

class PlayWindowTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        resources_ = engine::GameObject::Create("resources")->AddComponent<ResourceManager>();
        resources_->m_isImageLoaded = true;
        hub_->m_showPrizeDialog = Dialog<ShowPrizeDialog>("show prize");
        engine::GameObject* canvas = engine::CreateUIObject("canvas");
        canvas->AddComponent<engine::Canvas>();
        window_ = scenes::BuildPlayWindow(canvas);
        hub_->m_playWindowDialog = window_->GetGameObject();
        mode_ = engine::GameObject::Create("second mode")->AddComponent<GameCopyMain>();
        mode_->m_settngIconObj = engine::CreateUIObject("settings icon");
        Step();
    }

    bool Shown() const { return window_->GetGameObject()->ActiveSelf(); }
    std::string Percent() const { return window_->m_loadingText->GetText(); }
    ShowPrizeDialog* Prize() { return On<ShowPrizeDialog>(hub_->m_showPrizeDialog); }
    // Steps until the label reads `percent`; the frames it took.
    int FramesToPercent(const std::string& percent) {
        int frames = 0;
        while (Percent() != percent && frames < 400) {
            Step();
            ++frames;
        }
        return frames;
    }

    ResourceManager* resources_ = nullptr;
    PlayWindow* window_ = nullptr;
    GameCopyMain* mode_ = nullptr;
};

TEST_F(PlayWindowTest, ASecondModeLevelFillsTheBarInTwoSecondsHandsOutTheFirstGiftOnceAndLoads) {
    user_->m_firstSendCoinMark = true;
    user_->m_contnyWordNum = 3;
    // The category's levels, built when the mode's loading window was full.
    mode_->m_gcPackInfo = std::make_shared<DataStruct::GcPackInfo>();
    mode_->m_gcPackInfo->m_gcCategoryInfo = std::make_shared<DataStruct::GcCategoryInfo>();
    for (int i = 0; i < 3; ++i)
        mode_->m_gcPackInfo->m_gcCategoryInfo->m_levelDataExs.push_back(
            std::make_shared<GcLevelDataEx>(gctest::LevelJson().dump()));
    mode_->StartGcLevel(3);
    EXPECT_EQ(mode_->m_playLevelIndex, 2);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(window_->m_loadGameCopyLevel);
    EXPECT_FALSE(mode_->m_settngIconObj->ActiveSelf());
    EXPECT_EQ(Percent(), "0%");

    EXPECT_NEAR(FramesToPercent("50%"), 60, 2);
    EXPECT_NEAR(60 + FramesToPercent("100%"), 120, 2);
    EXPECT_EQ(Prize()->OpenCount(), 0) << "nothing before the window closes";
    // The run's first opening waits 0.05 s once the bar is done.
    Step(2);
    EXPECT_TRUE(Shown());
    Step(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(user_->m_contnyWordNum, 0) << "the second-mode level loaded";

    ASSERT_EQ(Prize()->OpenCount(), 1);
    EXPECT_EQ(Prize()->m_prize1.m_id, 4);
    EXPECT_EQ(Prize()->m_prize1.m_count, PlayWindow::kFirstGiftCoins);
    EXPECT_FALSE(Prize()->m_prize2.has_value());
    EXPECT_TRUE(user_->m_getSendCoinMark);
    Step(60);
    EXPECT_EQ(Prize()->OpenCount(), 1) << "handed once";
}

TEST_F(PlayWindowTest, TheBarWaitsAtFullForTheImageArchiveAndLaterOpeningsCloseAtOnce) {
    resources_->m_isImageLoaded = false;
    hub_->ShowPlayWindow(1);
    FramesToPercent("100%");
    Step(120);
    EXPECT_TRUE(Shown()) << "the archive is still loading";
    EXPECT_EQ(Percent(), "100%");
    resources_->m_isImageLoaded = true;
    Step();  // the bar is done
    Step(4);
    EXPECT_FALSE(Shown());

    // The close delay is spent: a second opening closes on the first frame
    // after its bar is done. No gift is pending, so none is handed out.
    hub_->ShowPlayWindow(1);
    FramesToPercent("100%");
    Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Prize()->OpenCount(), 0);
}

TEST_F(PlayWindowTest, TheBackKeyWaitsForTheLevelToLoad) {
    hub_->ShowPlayWindow(1);
    Step(10);
    PressBack();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hub_->m_showDialog.Get(), window_->GetGameObject());
}

}  // namespace
