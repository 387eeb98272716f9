// A player with ad fill watches the free-coins video on the ad panel: paid
// once its countdown has run out, not when closed before.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "engine/core/game_object.h"
#include "guide/home_story.h"
#include "platform/ad_panel_presenter.h"
#include "play/game_driver.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/show_prize_dialog.h"

using namespace engine;

namespace {

constexpr const char* kDialogs = "MainCanvas/MainDialogs/";

class AdVideoRun : public playtest::GameDriver {
protected:
    void SetUp() override {
        GameDriver::SetUp();
        adsFilled_ = true;
        // A player some levels on, so the main screen is where the run starts.
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", 5}}}}.dump());
    }

    // The main screen with a video ready and the ad panel of the window.
    void StartWithAVideoReady() {
        StartFromSplash();  // headless, the app-open ad comes and goes by itself
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        panel_ = std::make_shared<AdPanelPresenter>();
        AdPresenter::SetCurrent(panel_);
        ASSERT_TRUE(FramesUntil([] { return AdsManager::GetInstance()->IsRewardVideoReady(); }))
            << "no rewarded video loaded";
    }

    void WatchFreeCoins() {
        TapPath("MainCanvas/screens/main/menu/free_coins/plate");
        ASSERT_TRUE(FramesUntil([] { return GameObject::Find(std::string(kDialogs) + "free_coins")->ActiveSelf(); }));
        TapPath(std::string(kDialogs) + "free_coins/card/watch");
        ASSERT_TRUE(panel_->IsPresenting()) << "the video's panel is up";
    }

    ShowPrizeDialog* PrizeShown() {
        auto* prize = GameObject::FindObjectOfType<ShowPrizeDialog>(true);
        return prize && prize->GetGameObject()->ActiveSelf() ? prize : nullptr;
    }

    std::shared_ptr<AdPanelPresenter> panel_;
};

TEST_F(AdVideoRun, FreeCoinsVideoWatchedToTheEndPaysAHundredCoins) {
    StartWithAVideoReady();
    WatchFreeCoins();
    Step(5 * 60);
    SaveScreenshot("play_free_coins_video");
    EXPECT_EQ(PrizeShown(), nullptr) << "nothing is paid mid-video";
    Step(6 * 60);  // past the countdown
    TapPath("AdPanelCanvas/card/close");
    ASSERT_TRUE(FramesUntil([&] { return PrizeShown() != nullptr; }, 120));
    EXPECT_EQ(PrizeShown()->m_prize1.m_count, 100);
    auto* offer = GameObject::FindObjectOfType<GetFreeCoinsDialog>(true);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->GetGameObject()->ActiveSelf()) << "the offer closes";
}

TEST_F(AdVideoRun, FreeCoinsVideoClosedEarlyPaysNothing) {
    StartWithAVideoReady();
    WatchFreeCoins();
    Step(3 * 60);
    TapPath("AdPanelCanvas/card/close");
    Step(60);
    EXPECT_FALSE(panel_->IsPresenting());
    EXPECT_EQ(PrizeShown(), nullptr);
    EXPECT_FALSE(AdsManager::GetInstance()->m_isFadeScreenShow) << "the game is usable again";
}

}  // namespace
