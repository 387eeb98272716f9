// A way back from every screen, as a new player finds it: Escape closes
// the dialog on top and nothing else, the game quits only from the bare
// main screen, and no dialog leaves the player without a button to go on.

#include "engine/app/application.h"
#include "engine/ui/image.h"
#include "guide/new_user_guide.h"
#include "play/game_driver.h"
#include "screens/pack_item_ui.h"
#include "screens/ui_controller.h"
#include "shell/game_screen_dialog.h"
#include "ui/screen_manager.h"

using namespace engine;
using playtest::CurrentScreen;

namespace {

using Names = std::vector<std::string>;

constexpr const char* kDialogs = "MainCanvas/MainDialogs/";
constexpr const char* kMenu = "MainCanvas/screens/main/menu/";

class GameWayBack : public playtest::GameRun {
protected:
    static bool PopupButtonsShown(Lumora::LevelCompletePopup& popup) {
        return popup.IsShowing() && popup.m_nextBtnObj->ActiveInHierarchy() && popup.m_rePlayBtnObj->ActiveInHierarchy();
    }
};

TEST_F(GameWayBack, EscapeClosesTheTopDialogOfTheMainScreenAndQuitsOnlyWhenNoneIsLeft) {
    StartGame();
    ASSERT_EQ(CurrentScreen(), "main");
    struct Case {
        const char* dialog;
        std::function<void()> open;
    };
    auto tap = [this](const std::string& path) { return [this, path] { TapPath(kMenu + path); }; };
    const std::vector<Case> cases = {
        {"home_story", [] {}},  // the first-run story card, open at start
        {"spin", tap("feature_icons/spin/plate")},
        {"daily", tap("feature_icons/daily/plate")},
        {"quests", tap("feature_icons/quests/plate")},
        {"free_coins", tap("free_coins/plate")},
        {"home_story", tap("home_story/plate")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.open();
        ASSERT_EQ(ShownDialogs(), Names{c.dialog});
        if (std::string_view(c.dialog) == "home_story") {
            // The room's back first: its leave panel, which Escape closes with it.
            PressBack();
            ASSERT_EQ(ShownDialogs(), Names{c.dialog});
            EXPECT_TRUE(GameObject::Find(std::string(kDialogs) + "home_story/room/main_panel"));
        }
        PressBack();
        EXPECT_EQ(ShownDialogs(), Names{});
        EXPECT_EQ(CurrentScreen(), "main");
        EXPECT_FALSE(Application::IsQuitting());
    }

    // One over another: each press closes the top one. The welcome back on
    // returning to the game is a loading window: the key waits until it has
    // gone by itself, and never reaches the offer under it meanwhile.
    TapPath(std::string(kMenu) + "free_coins/plate");
    GameScreenDialog::GetInstance()->ShowLoadingDialog();
    ASSERT_EQ(ShownDialogs(), (Names{"resume", "free_coins"}));
    PressBack();
    PressBack();
    EXPECT_EQ(ShownDialogs(), (Names{"resume", "free_coins"}));
    ASSERT_TRUE(FramesUntil([] { return ShownDialogs() == Names{"free_coins"}; }, 400));
    PressBack();
    EXPECT_EQ(ShownDialogs(), Names{});
    EXPECT_FALSE(Application::IsQuitting());

    PressBack();
    EXPECT_TRUE(Application::IsQuitting()) << "the bare main screen quits";
}

TEST_F(GameWayBack, EscapeOverTheLevelFlowClosesTheDialogAndLeavesAWayOn) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    // Replay's tip and Next's gift hide the popup's content; Escape on
    // either gives it back with its buttons.
    for (const char* button : {"replay", "next"}) {
        SCOPED_TRACE(button);
        Tap(GameObject::Find(std::string("MainCanvas/popups/level_complete/content/") + button));
        ASSERT_EQ(ShownDialogs().size(), 1u);
        PressBack();
        EXPECT_EQ(ShownDialogs(), Names{});
        EXPECT_TRUE(PopupButtonsShown(*popup));
    }
    // The gift was offered once: Next now plays on.
    Tap(popup->m_nextBtnObj.Get());
    GameController* game = GameController::Instance();
    ASSERT_TRUE(PlayingLevel(*game, 2));

    // The free-coins offer over the board, as a hint without the coins opens it.
    GameScreenDialog::GetInstance()->ShowStoreDialog();
    ASSERT_EQ(ShownDialogs(), Names{"free_coins"});
    PressBack();
    EXPECT_EQ(ShownDialogs(), Names{}) << "nothing opens under the offer";
    EXPECT_EQ(CurrentScreen(), "game");
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(GameWayBack, EscapeOnTheFirstLevelsStartCoinsGoesOnToThePopup) {
    StartGame();
    PlayFromTheHomeStory();
    GameController* game = GameController::Instance();
    ASSERT_TRUE(PlayingLevel(*game, 1));
    PlayLevelThrough(*game);
    ASSERT_TRUE(FramesUntil([] {
        GameObject* claim = GameObject::Find(std::string(kDialogs) + "get_free_prize");
        return claim && claim->ActiveSelf();
    }, 300));
    PressBack();
    EXPECT_NE(PopupWithButtons(), nullptr) << "the finished level was left without its popup";
}

TEST_F(GameWayBack, ReplaysPlayAgainClosedReturnsToThePopupWithItsButtons) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    Tap(popup->m_rePlayBtnObj.Get());
    ASSERT_EQ(ShownDialogs(), Names{"replay_tip"});
    TapPath(std::string(kDialogs) + "replay_tip/card/close");
    Step(30);
    SaveScreenshot("replay_tip_closed");
    EXPECT_EQ(ShownDialogs(), Names{});
    EXPECT_TRUE(PopupButtonsShown(*popup));
}

TEST_F(GameWayBack, OnTheInstallDayBackOpensTheUnfinishedRoomWhoseLeavePanelPlaysOnOrGoesHome) {
    ASSERT_NE(FinishLevelOne(), nullptr);
    QuitGame();
    // Later on the install day play goes on at once; back opens the
    // unfinished room, whose leave panel plays on or, on Escape, goes home.
    StartGame();
    GameController* game = GameController::Instance();
    ASSERT_TRUE(PlayingLevel(*game, 2));
    TapPath("MainCanvas/top_bar_layer/top_bar/back_button");
    ASSERT_EQ(ShownDialogs(), Names{"home_story"});
    PlayFromTheHomeStory();
    EXPECT_EQ(ShownDialogs(), Names{});
    EXPECT_TRUE(PlayingLevel(*game, 2));

    TapPath("MainCanvas/top_bar_layer/top_bar/back_button");
    TapPath(std::string(kDialogs) + "home_story/room/back");
    ASSERT_TRUE(GameObject::Find(std::string(kDialogs) + "home_story/room/main_panel/card/next"));
    PressBack();
    EXPECT_EQ(ShownDialogs(), Names{});
    EXPECT_TRUE(FramesUntil([] { return CurrentScreen() == "main"; }, 120)) << "the main screen is out of reach";
    EXPECT_FALSE(Application::IsQuitting());
}

TEST_F(GameWayBack, TheFirstRunsBoardStepsBackThroughTheRoomToTheMainScreenAndPlayBringsTheHandBack) {
    StartGame();
    PlayFromTheHomeStory();
    ASSERT_TRUE(PlayingLevel(*GameController::Instance(), 1));
    ASSERT_EQ(ShownDialogs(), Names{"new_user_guide"}) << "the first level's hand";
    PressBack();  // the first level shows no top bar
    // The guide stays with the board, its tip and hand hidden under the room.
    ASSERT_EQ(ShownDialogs(), (Names{"home_story", "new_user_guide"}));
    Frame();
    NewUserGuide* guide = NewUserGuide::GetInstance();
    ASSERT_NE(guide, nullptr);
    EXPECT_FALSE(guide->m_tipObj->ActiveInHierarchy()) << "the board's tip over the room";
    EXPECT_FALSE(guide->m_handObj->ActiveInHierarchy()) << "the board's hand over the room";
    PressBack();  // the room's back: its leave panel
    ASSERT_EQ(ShownDialogs(), (Names{"home_story", "new_user_guide"}));
    PressBack();
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "main"; }, 120));
    EXPECT_EQ(ShownDialogs(), Names{}) << "the hand left with the board";
    TapPath(std::string(kMenu) + "play_button");
    ASSERT_TRUE(PlayingLevel(*GameController::Instance(), 1));
    EXPECT_TRUE(FramesUntil([] { return ShownDialogs() == Names{"new_user_guide"}; }, 120));
}

TEST_F(GameWayBack, EscapeWhileTheMagnifierWaitsForItsCellPutsItAwayUnpaidAndStaysOnTheBoard) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    Tap(popup->m_nextBtnObj.Get());
    TapPath(std::string(kDialogs) + "level_gift/card/next");
    GameController* game = GameController::Instance();
    ASSERT_TRUE(PlayingLevel(*game, 2));
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    ASSERT_GE(game->Coins(), game->CoinCostPerTargetHint) << "the start coins buy a magnifier";
    const int coins = game->Coins();
    const auto found = game->CurrentActiveLevel()->levelSaveData->FoundWords;
    Tap(hub->m_hintTargetBtnObj.Get());
    ASSERT_TRUE(game->PlayerSelectingHint()) << "the magnifier does not wait for a cell";
    GameObject* overlay = GameObject::Find("MainCanvas/screens/game/hint_select_overlay");
    ASSERT_TRUE(overlay && overlay->ActiveInHierarchy());

    PressBack();
    EXPECT_FALSE(game->PlayerSelectingHint()) << "Escape left the magnifier waiting";
    EXPECT_FALSE(overlay->ActiveInHierarchy());
    EXPECT_EQ(ShownDialogs(), Names{}) << "Escape left the level";
    EXPECT_EQ(CurrentScreen(), "game");
    Step(60);
    EXPECT_EQ(game->Coins(), coins) << "a magnifier put away is not paid";
    EXPECT_EQ(game->CurrentActiveLevel()->levelSaveData->FoundWords, found);

    // The next press is the board's own again: it leads into the room.
    PressBack();
    EXPECT_EQ(ShownDialogs(), Names{"home_story"});
}

TEST_F(GameWayBack, ARestartThatGoesStraightOnToTheNextLevelShowsItsRoomAndBackButton) {
    ASSERT_NE(FinishLevelOne(), nullptr);
    QuitGame();
    StartGame();
    ASSERT_TRUE(PlayingLevel(*GameController::Instance(), 2));
    Step(60);
    SaveScreenshot("way_back_restart_next_level");
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    EXPECT_FALSE(hub->m_homeStarObj->ActiveSelf()) << "the home screen's star counter stays behind";
    UIController* shell = UIController::Instance();
    engine::Image* room = shell->backgroundFadeImage ? shell->backgroundFadeImage.Get() : shell->backgroundImage.Get();
    EXPECT_NE(room->GetSprite(), nullptr) << "the level's room picture";
    EXPECT_EQ(room->GetSprite(), GameController::Instance()->CurrentActiveLevel()->packInfo->background);
}

TEST_F(GameWayBack, AScreenChangeClosesACardLeftOpen) {
    ASSERT_NE(FinishLevelOne(), nullptr);
    QuitGame();
    StartGame();
    ASSERT_TRUE(PlayingLevel(*GameController::Instance(), 2));
    // While the room is unfinished, back leads into it first; the way home
    // is taken here directly.
    Qev::ScreenManager::Instance()->Home();
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "main"; }, 60));

    // The completed level 1 in the level list offers its replay tip.
    TapPath(std::string(kMenu) + "feature_icons/level_list/plate");
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "pack"; }, 120));
    UIController* shell = UIController::Instance();
    auto* firstPack = shell->packListContainer->GetChild(0)->GetGameObject()->GetComponent<Lumora::PackItemUI>();
    Tap(firstPack->categoryListContainer->GetChild(0)->GetGameObject());
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "level"; }, 120));
    Tap(shell->levelListContainer->GetChild(0)->GetGameObject());
    ASSERT_EQ(ShownDialogs(), Names{"replay_tip"});

    // Back, as the top bar's button does, opens the unfinished room over
    // it; the room's Play leads to a level, and the tip goes with the list.
    Qev::ScreenManager::Instance()->Back();
    Frame();
    ASSERT_EQ(ShownDialogs(), (Names{"replay_tip", "home_story"}));
    PlayFromTheHomeStory();
    ASSERT_TRUE(FramesUntil([] { return CurrentScreen() == "game"; }, 60));
    EXPECT_EQ(ShownDialogs(), Names{});
}

}  // namespace
