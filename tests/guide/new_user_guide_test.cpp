// The first level's hand guide in the whole game, as a new player meets
// it: the hand draws the first word not yet found along the real wheel
// letters, hides while the screen is pressed and closes with the level.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/input.h"
#include "engine/ui/event_system.h"
#include "data/user_data_container.h"
#include "guide/new_user_guide.h"
#include "shell/game_screen_dialog.h"
#include "play/game_driver.h"
#include "support/wheel_drag.h"
#include "ui/screen_manager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using playtest::CurrentScreen;

constexpr const char* kDialogs = "MainCanvas/MainDialogs/";
constexpr int kFramesPerSecond = 60;

class NewUserGuideRun : public playtest::GameRun {
protected:
    // The first run from the start up to level 1 in play, the hand moving.
    GameController& OnLevelOne() {
        StartGame();
        PlayFromTheHomeStory();
        GameController* game = GameController::Instance();
        EXPECT_TRUE(game && PlayingLevel(*game, 1));
        guide_ = NewUserGuide::GetInstance();
        // The tap that started play was released as the guide opened: the
        // hand comes with the path after that.
        EXPECT_TRUE(guide_ && FramesUntil([this] { return HandShown(); }, 200)) << "the hand never came";
        return *game;
    }
    // Back to the main screen and in through the play button again.
    void ReEnter(GameController& game) {
        Qev::ScreenManager::Instance()->Home();
        FramesUntil([] { return CurrentScreen() == "main"; }, 120);
        ASSERT_EQ(CurrentScreen(), "main");
        TapPath("MainCanvas/screens/main/menu/play_button");
        ASSERT_TRUE(PlayingLevel(game, 1));
    }
    void Seconds(float s) { Step(int(s * kFramesPerSecond)); }
    // Steps until the hand starts a path; false when none began in 2.5 s.
    bool PathBegins() {
        const Vec2 here = HandPos();
        for (int i = 0; i < 150; ++i) {
            Step();
            if (HandShown() && Vec2::Distance(HandPos(), here) > 1 && Word() == word_) return true;
        }
        return false;
    }
    bool HandShown() const { return guide_->m_handObj->ActiveInHierarchy(); }
    bool TipShown() const { return guide_->m_tipObj->ActiveInHierarchy(); }
    Vec2 HandPos() const { return engine::RectOf(guide_->m_handObj.Get())->AnchoredPosition(); }
    Vec2 Marker(size_t i) const { return guide_->m_stepOnePoinRrecTrs[i]->AnchoredPosition(); }
    std::string Word() const { return guide_->m_txtWord->GetText(); }
    // Waits out the running path, so the next one names the current step's word.
    std::string NextWord() {
        Seconds(2.1f);
        return Word();
    }

    NewUserGuide* guide_ = nullptr;
    std::string word_;
};

TEST_F(NewUserGuideRun, OnAFreshLevelTheHandSlidesFromOToNOnTheWheelLettersEveryTwoSeconds) {
    GameController& game = OnLevelOne();
    ASSERT_EQ(guide_->m_stepNum, 1);
    EXPECT_EQ(Word(), "ON");
    EXPECT_TRUE(TipShown());

    // The markers the hand moves between stand on the wheel's tiles.
    const auto& tiles = game.letterWheel->LetterUIs();
    ASSERT_GE(tiles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Vec2 tile, marker;
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(tiles[i]->GetGameObject(), tile));
        ASSERT_TRUE(engine::EventSystem::ScreenCenterOf(guide_->m_stepOnePoinRrecTrs[i]->GetGameObject(), marker));
        EXPECT_LT(Vec2::Distance(tile, marker), 2.0f);
    }
    EXPECT_EQ(game.CurrentActiveLevel()->levelData->Letters().substr(0, 3), "NOT");

    // From the start of a path: at O, half way at 1 s, at N by 2 s, then O again.
    for (int i = 0; i < 200 && Vec2::Distance(HandPos(), Marker(1)) > 1; ++i) Step();
    ASSERT_LT(Vec2::Distance(HandPos(), Marker(1)), 1.0f) << "the hand never started at O";
    Seconds(1.0f);
    const float span = Vec2::Distance(Marker(0), Marker(1));
    const float fromO = Vec2::Distance(HandPos(), Marker(1)), toN = Vec2::Distance(HandPos(), Marker(0));
    EXPECT_NEAR(fromO + toN, span, 2.0f) << "off the line from O to N";
    EXPECT_GT(fromO, span * 0.25f);
    EXPECT_GT(toN, span * 0.1f);
    EXPECT_TRUE(HandShown());
    SaveScreenshot("level1_hand_guide");
    Seconds(0.98f);
    EXPECT_LT(Vec2::Distance(HandPos(), Marker(0)), 10.0f) << "not at N by 2 s";
    Seconds(0.1f);
    EXPECT_LT(Vec2::Distance(HandPos(), Marker(1)), 30.0f) << "the path did not start over";
    EXPECT_EQ(Word(), "ON");
}

TEST_F(NewUserGuideRun, TheHandDrawsTheFirstWordNotYetFoundInEveryOrder) {
    GameController& game = OnLevelOne();
    DragWord(*game.letterWheel, "TO");
    EXPECT_EQ(guide_->m_stepNum, 1);
    EXPECT_EQ(NextWord(), "ON") << "TO found first";
    DragWord(*game.letterWheel, "ON");
    EXPECT_EQ(guide_->m_stepNum, 2);
    EXPECT_EQ(NextWord(), "TON") << "then ON";
    EXPECT_TRUE(TipShown());

    // Back in with ON and TO found: the wheel's layout picks the step.
    ReEnter(game);
    EXPECT_EQ(guide_->m_stepNum, 2);
    EXPECT_EQ(NextWord(), "TON");

    DragWord(*game.letterWheel, "TON");
    ASSERT_EQ(game.LastCompletedLevelNumber(), 1);
    EXPECT_EQ(guide_->m_stepNum, -1);
    EXPECT_FALSE(guide_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(TipShown());
}

TEST_F(NewUserGuideRun, TONBeforeONKeepsONAndReEnteringWithONFoundStartsOnTON) {
    GameController& game = OnLevelOne();
    DragWord(*game.letterWheel, "TON");
    EXPECT_EQ(guide_->m_stepNum, 1);
    EXPECT_EQ(NextWord(), "ON");
    DragWord(*game.letterWheel, "ON");
    EXPECT_EQ(guide_->m_stepNum, 3);
    EXPECT_EQ(NextWord(), "TO");
    ReEnter(game);
    EXPECT_EQ(guide_->m_stepNum, 3) << "ON and TON found";
    EXPECT_EQ(NextWord(), "TO");
}

TEST_F(NewUserGuideRun, APressHidesTipAndHandAndAReleaseRestartsThePath) {
    GameController& game = OnLevelOne();
    word_ = "ON";
    const std::vector<Vec2> tiles = testsupport::WheelPointsFor(*game.letterWheel, "T");
    ASSERT_EQ(tiles.size(), 1u);
    engine::Input::PressPointer(tiles[0]);
    Frame();
    EXPECT_FALSE(TipShown());
    EXPECT_FALSE(HandShown());
    // A long hold: the running path ends and the next one shows the hand.
    EXPECT_TRUE(PathBegins()) << "the hand stayed hidden through a long hold";
    EXPECT_FALSE(TipShown());

    engine::Input::ReleasePointer(tiles[0]);
    Frame();
    EXPECT_TRUE(TipShown()) << "the tip comes back at once";
    EXPECT_FALSE(HandShown());
    EXPECT_LT(Vec2::Distance(HandPos(), Marker(1)), 15.0f) << "the path starts over at O";
    Seconds(1.9f);
    EXPECT_FALSE(HandShown()) << "the hand shows when the restarted path ends";
    EXPECT_TRUE(PathBegins());
    EXPECT_TRUE(TipShown());
}

TEST_F(NewUserGuideRun, AClickPressedAndReleasedInOneFrameBringsTheTipBack) {
    GameController& game = OnLevelOne();
    word_ = "ON";
    const std::vector<Vec2> tiles = testsupport::WheelPointsFor(*game.letterWheel, "T");
    ASSERT_EQ(tiles.size(), 1u);
    engine::Input::PressPointer(tiles[0]);
    engine::Input::ReleasePointer(tiles[0]);
    Frame();
    EXPECT_TRUE(TipShown()) << "a quick click hid the tip for good";
    EXPECT_TRUE(PathBegins());
}

TEST_F(NewUserGuideRun, ARestartAfterLevelOneKeepsTheFirstRunOverAndAReplayOpensNoDialogueGuide) {
    GameController& game = OnLevelOne();
    PlayLevelThrough(game);
    ASSERT_EQ(game.LastCompletedLevelNumber(), 1);
    EXPECT_FALSE(UserDataContainer::Instance()->m_showGuideMark);
    ASSERT_TRUE(TakeTheStartCoins());
    ASSERT_NE(PopupWithButtons(), nullptr);
    QuitGame();

    StartGame();
    EXPECT_FALSE(UserDataContainer::Instance()->m_showGuideMark) << "the first-run mark came back";
    EXPECT_FALSE(UserDataContainer::Instance()->m_firstSendCoinMark);
    EXPECT_EQ(ShownDialogs(), std::vector<std::string>{}) << "the home story opened again at start";

    // Level 1 played again: the tap-to-continue window, not the start coins.
    GameController* again = GameController::Instance();
    ASSERT_NE(again, nullptr);
    again->StartLevel(1);
    ASSERT_TRUE(PlayingLevel(*again, 1));
    EXPECT_FALSE(GameScreenDialog::GetInstance()->m_newUserGuideDialog->ActiveSelf()) << "the hand came back";
    PlayLevelThrough(*again);
    ASSERT_TRUE(FramesUntil([] {
        GameObject* tap = GameObject::Find(std::string(kDialogs) + "tap_to_continue");
        return tap && tap->ActiveInHierarchy();
    }, 300));
    EXPECT_EQ(GameObject::Find(std::string(kDialogs) + "get_free_prize"), nullptr);
}

}  // namespace
