// The windows around starting a level in a new player's game: the resume
// window on coming back; replaying level 1 from its popup with coins,
// without enough of them and with a video; and the home story's notice
// going on to play, with and without a level-complete popup under it.

#include <algorithm>
#include <memory>
#include <string>

#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "foundation/game_event_manager.h"
#include "guide/home_story.h"
#include "platform/ad_panel_presenter.h"
#include "play/game_driver.h"
#include "screens/not_enough_star_dialog.h"
#include "shell/game_screen_dialog.h"
#include "shell/resume_window.h"

using namespace engine;
using playtest::CurrentScreen;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kDialogs = "MainCanvas/MainDialogs/";

std::string Dialog(const std::string& path) { return std::string(kDialogs) + path; }

class LevelFlowWindowsRun : public playtest::GameRun {
protected:
    // The popup's Replay, with the player holding `coins`.
    void OpenReplayTip(Lumora::LevelCompletePopup& popup, int coins) {
        GameController* game = GameController::Instance();
        game->GiveCoinsIAP(coins - game->Coins());
        Tap(popup.m_rePlayBtnObj.Get());
        Step(30);
    }
    // Whether the level in play has been started again since `before`.
    static bool Restarted(const std::shared_ptr<ActiveLevel>& before) {
        auto now = GameController::Instance()->CurrentActiveLevel();
        return now && now != before && now->levelData->LevelNumber == 1 && CurrentScreen() == "game";
    }
    static NotEnoughStarDialog* Notice() { return GameObject::FindObjectOfType<NotEnoughStarDialog>(true); }
    static HomeStory* Story() { return GameObject::FindObjectOfType<HomeStory>(true); }
};

TEST_F(LevelFlowWindowsRun, ComingBackShowsTheLoadingPictureWithItsBarForThreeSeconds) {
    StartGame();
    Frame();
    GameEventManager::Send(GameConstants::GameEventType::ERT_APP_STATE_CHANGE_TO_FOREGROUND);
    auto* window = GameObject::FindObjectOfType<ResumeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_background->GetSprite(), UserDataContainer::GetInstance()->m_defaultLoadSprite);
    for (int i = 0; i < 75; ++i) Frame();
    EXPECT_EQ(window->m_loadingText->GetText(), "41%");
    SaveScreenshot("resume_window");
    // No ad network serves this player: the window goes once the bar is full.
    ASSERT_TRUE(FramesUntil([] { return !GameObject::FindObjectOfType<ResumeWindow>(); }, 200));
    EXPECT_EQ(CurrentScreen(), "main");
}

TEST_F(LevelFlowWindowsRun, AReplayPaidWithExactlyTheCoinsClosesThePopupAndPlaysTheLevelAgain) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    OpenReplayTip(*popup, 200);
    ASSERT_EQ(ShownDialogs(), Names{"replay_tip"});
    EXPECT_FALSE(popup->m_nextBtnObj->ActiveInHierarchy()) << "the popup's content hides under the tip";
    SaveScreenshot("replay_tip");

    auto before = GameController::Instance()->CurrentActiveLevel();
    TapPath(Dialog("replay_tip/card/gold"));
    EXPECT_EQ(GameController::Instance()->Coins(), 0);
    EXPECT_FALSE(popup->IsShowing());
    ASSERT_TRUE(FramesUntil([&] { return Restarted(before); }, 120));
    EXPECT_EQ(ShownDialogs(), Names{});
}

TEST_F(LevelFlowWindowsRun, TooFewCoinsOpenTheStoreOverTheTipAndTakeNothing) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    OpenReplayTip(*popup, 199);
    auto before = GameController::Instance()->CurrentActiveLevel();
    TapPath(Dialog("replay_tip/card/gold"));
    Step(30);
    Names shown = ShownDialogs();
    EXPECT_EQ(shown.size(), 2u) << "the store's entry over the tip";
    EXPECT_NE(std::find(shown.begin(), shown.end(), "replay_tip"), shown.end());
    EXPECT_EQ(GameController::Instance()->Coins(), 199);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(GameController::Instance()->CurrentActiveLevel(), before);
}

TEST_F(LevelFlowWindowsRun, AReplayByVideoStartsOnlyOnTheReward) {
    adsFilled_ = true;
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    auto panel = std::make_shared<AdPanelPresenter>();
    AdPresenter::SetCurrent(panel);
    ASSERT_TRUE(FramesUntil([] { return AdsManager::GetInstance()->IsRewardVideoReady(); })) << "no video loaded";
    OpenReplayTip(*popup, 0);
    auto before = GameController::Instance()->CurrentActiveLevel();
    TapPath(Dialog("replay_tip/card/video"));
    ASSERT_TRUE(panel->IsPresenting());
    Step(3 * 60);
    EXPECT_FALSE(Restarted(before)) << "nothing before the video has paid";
    EXPECT_EQ(ShownDialogs(), Names{"replay_tip"});
    Step(8 * 60);  // past the countdown
    TapPath("AdPanelCanvas/card/close");
    ASSERT_TRUE(FramesUntil([&] { return Restarted(before); }, 180));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_EQ(ShownDialogs(), Names{});
}

TEST_F(LevelFlowWindowsRun, TheNoticeTellsTheMissingStarsAndItsButtonsLeaveOrKeepTheRoom) {
    StartGame();
    HomeStory* story = Story();
    ASSERT_TRUE(story->GetGameObject()->ActiveSelf()) << "the first run opens the room";
    story->ShowNotEnoughStarDialog(7);
    Frame();
    ASSERT_EQ(ShownDialogs(), (Names{"home_story", "not_enough_star"}));
    EXPECT_EQ(Notice()->m_numText->GetText(), "Beat 7 more stars to unlock");
    SaveScreenshot("not_enough_star");

    // Close and Escape hide only the notice.
    TapPath(Dialog("not_enough_star/card/close"));
    EXPECT_EQ(ShownDialogs(), Names{"home_story"});
    story->ShowNotEnoughStarDialog(2);
    PressBack();
    EXPECT_EQ(ShownDialogs(), Names{"home_story"});

    // No level-complete popup yet in this run: play starts as the main
    // screen's button does.
    ASSERT_EQ(Lumora::LevelCompletePopup::GetInstance(), nullptr);
    story->ShowNotEnoughStarDialog(2);
    TapPath(Dialog("not_enough_star/card/continue"));
    EXPECT_EQ(ShownDialogs(), Names{"new_user_guide"}) << "the room closed; the first level's hand shows";
    EXPECT_TRUE(PlayingLevel(*GameController::Instance(), 1));
}

TEST_F(LevelFlowWindowsRun, TheNoticeGoesOnThroughThePopupWhileItShowsAndThroughTheMainScreenAfter) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    GameScreenDialog::GetInstance()->OnClickOpenHomeStoryDialog();
    Story()->ShowNotEnoughStarDialog(3);
    Frame();
    TapPath(Dialog("not_enough_star/card/continue"));
    EXPECT_FALSE(Story()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsShowing(); }, 120));
    ASSERT_TRUE(PlayingLevel(*GameController::Instance(), 2)) << "the popup went on to the next level";

    // The popup is gone now but has an instance: play goes on as the main
    // screen's button does, with the level after the last completed one.
    auto before = GameController::Instance()->CurrentActiveLevel();
    GameScreenDialog::GetInstance()->OnClickOpenHomeStoryDialog();
    Story()->ShowNotEnoughStarDialog(3);
    Frame();
    TapPath(Dialog("not_enough_star/card/continue"));
    ASSERT_TRUE(FramesUntil([&] {
        auto now = GameController::Instance()->CurrentActiveLevel();
        return now != before && now->levelData->LevelNumber == 2 && CurrentScreen() == "game";
    }, 120));
    EXPECT_EQ(ShownDialogs(), Names{});
}

}  // namespace
