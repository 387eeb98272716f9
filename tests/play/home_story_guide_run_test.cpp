// A new player's first run, as it unfolds in the whole game: the room's
// story and the door bought with three given stars; level 1 with the hand;
// the start coins straight after it; then the popup's spotlight on the story
// button, into the room onto a furnishing too dear, the notice of missing
// stars, and on into level 2 with the guide saved as done.

#include "data/user_data_container.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "engine/ui/event_system.h"
#include "guide/home_story.h"
#include "guide/home_story_user_guide_dialog.h"
#include "guide/new_user_guide.h"
#include "guide/spotlight_image.h"
#include "play/game_driver.h"
#include "screens/not_enough_star_dialog.h"
#include "shell/game_screen_dialog.h"

using namespace engine;

namespace {

class FirstRun : public playtest::GameRun {
protected:
    void SetUp() override {
        homeStoryGuideDone_ = false;
        GameRun::SetUp();
    }

    static bool Shown(const Ref<GameObject>& go) { return go && go->ActiveInHierarchy(); }

    // The story's three messages, then its door step and the door, bought
    // with the given stars.
    void BuyTheDoorThroughTheStory(HomeStory& room) {
        for (int message = 0; message < 3; ++message) {
            Step(5);
            Tap(room.m_guidePanel->GetTransform()->GetChild(0)->GetGameObject());
        }
        Tap(room.m_guidePanel->GetTransform()->GetChild(1)->GetGameObject());
        ASSERT_TRUE(Shown(room.m_btnHome.m_door));
        Tap(room.m_btnHome.m_door.Get());
        ASSERT_TRUE(UserDataContainer::Instance()->m_homeStoryWealthyData.doorMark);
    }

    // The number on the main screen's star counter.
    static std::string HomeStarText() {
        GameObject* label = GameScreenDialog::GetInstance()->m_homeStarObj->Child(0)->Child(1);
        return label->GetComponent<Text>()->GetText();
    }
};

TEST_F(FirstRun, RoomLevelOneCoinsAndTheHomeStoryGuideInOrder) {
    StartGame();
    UserDataContainer* user = UserDataContainer::Instance();
    ASSERT_TRUE(user->m_showGuideMark);

    // The room tells its story in three messages, then offers the door.
    HomeStory* room = HomeStory::GetInstance();
    ASSERT_TRUE(room && Shown(room->m_guidePanel)) << "a new player's game does not open on the room's story";
    EXPECT_EQ(room->m_starNumText->GetText(), "3");
    for (const Ref<GameObject>* message : {&room->m_guideStep1Msg1, &room->m_guideStep1Msg2, &room->m_guideStep1Msg3}) {
        EXPECT_TRUE(Shown(*message));
        Step(5);
        Tap(room->m_guidePanel->GetTransform()->GetChild(0)->GetGameObject());
    }
    GameObject* doorStep = room->m_guidePanel->GetTransform()->GetChild(1)->GetGameObject();
    ASSERT_TRUE(doorStep->ActiveInHierarchy()) << "the door step did not follow the third message";
    Tap(doorStep);
    ASSERT_TRUE(Shown(room->m_btnHome.m_door));
    Tap(room->m_btnHome.m_door.Get());
    EXPECT_TRUE(user->m_homeStoryWealthyData.doorMark);
    EXPECT_EQ(room->m_starNum, 0) << "the given stars were real";
    Step(130);  // the buttons come back 2 s after the door
    EXPECT_TRUE(Shown(room->m_btnHome.m_window));

    // Out of the room into level 1, where the hand draws "ON".
    PlayFromTheHomeStory();
    ASSERT_TRUE(FramesUntil([] { return playtest::CurrentScreen() == "game"; }));
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game && PlayingLevel(*game, 1));
    NewUserGuide* hand = NewUserGuide::GetInstance();
    ASSERT_TRUE(hand && FramesUntil([&] { return hand->m_handObj->ActiveInHierarchy(); }, 200));
    EXPECT_EQ(hand->m_txtWord->GetText(), "ON");
    PlayLevelThrough(*game);
    ASSERT_EQ(game->LastCompletedLevelNumber(), 1);
    EXPECT_EQ(hand->m_stepNum, -1);
    EXPECT_FALSE(user->m_showGuideMark) << "level 1 did not end the first-run guide";

    // The start coins, then the popup with its spotlight on the story button.
    const int coinsBefore = game->Coins();
    ASSERT_TRUE(TakeTheStartCoins());
    EXPECT_EQ(game->Coins(), coinsBefore + 200);
    Lumora::LevelCompletePopup* popup = PopupWithButtons();
    ASSERT_NE(popup, nullptr);
    HomeStoryUserGuideDialog* guide = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        guide = HomeStoryUserGuideDialog::GetInstance();
        return guide && guide->GetGameObject()->ActiveInHierarchy();
    }, 120)) << "the popup did not open the home story guide after level 1";
    EXPECT_EQ(guide->m_curStep, 0);
    Step(90);  // the hole closes in on the story button
    Vec2 story, hole;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(popup->m_storyBtnObj.Get(), story));
    ASSERT_TRUE(EventSystem::ScreenCenterOf(guide->m_stepRects[0]->GetGameObject(), hole));
    EXPECT_NEAR(hole.x, story.x, 1.5f);
    EXPECT_NEAR(hole.y, story.y, 1.5f);
    EXPECT_NEAR(guide->m_guideMaterial->GetFloat(SpotlightImage::kSize), guide->m_targetRadius, 1.0f);
    SaveScreenshot("spotlight_step");

    // Next lies under the overlay: it is not pressed.
    Tap(popup->m_nextBtnObj.Get());
    Step(10);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(guide->m_curStep, 0);

    // The story button opens the room, which hands the guide its window:
    // the first furnishing on show now that the door is bought.
    Tap(guide->m_stepRects[0]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 1);
    ASSERT_TRUE(room->GetGameObject()->ActiveInHierarchy()) << "the story button did not open the room";
    EXPECT_EQ(room->m_starNum, 3);
    EXPECT_EQ(room->m_guideItemCost, 5);
    EXPECT_EQ(guide->m_realStepObjs[1].Get(), room->m_btnHome.m_window.Get());
    Step(30);
    Tap(guide->m_stepRects[1]->GetGameObject());
    EXPECT_EQ(guide->m_curStep, 2);
    NotEnoughStarDialog* notice = NotEnoughStarDialog::GetInstance();
    ASSERT_TRUE(notice && notice->GetGameObject()->ActiveSelf());
    EXPECT_EQ(notice->m_numText->GetText(), NotEnoughStarDialog::MessageFor(2));
    EXPECT_EQ(room->m_starNum, 3) << "the guide spent stars";
    Step(30);

    Tap(guide->m_stepRects[2]->GetGameObject());
    EXPECT_FALSE(guide->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(user->m_storySecondGuideCompleteMark);
    EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(room->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(PlayingLevel(*game, 2)) << "the notice's Continue did not play on";

    // What the run earned is stored: a restart neither reopens the story
    // nor forgets the door, the coins or the finished guide.
    const int coins = game->Coins();
    QuitGame();
    StartGame();
    user = UserDataContainer::Instance();
    EXPECT_FALSE(user->m_showGuideMark);
    EXPECT_TRUE(user->m_storySecondGuideCompleteMark);
    EXPECT_TRUE(user->m_homeStoryWealthyData.doorMark);
    game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Coins(), coins);
}

TEST_F(FirstRun, TheHandGuideHidesWhileTheRoomCoversLevelOneAndComesBackOnTheBoard) {
    StartGame();
    HomeStory* room = HomeStory::GetInstance();
    ASSERT_NE(room, nullptr);
    PlayFromTheHomeStory();  // the story left with its door still to buy
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game && PlayingLevel(*game, 1));
    NewUserGuide* hand = NewUserGuide::GetInstance();
    ASSERT_TRUE(hand && FramesUntil([&] { return Shown(hand->m_handObj); }, 200));
    ASSERT_TRUE(Shown(hand->m_tipObj));

    // Escape on the board opens the room's story again; the board's guide
    // keeps out of it through the story, the door and the buttons' return,
    // longer than one of the hand's rounds.
    PressBack();
    ASSERT_TRUE(Shown(room->m_guidePanel)) << "Escape in level 1 did not open the room's story";
    bool leaked = false;
    auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            leaked = leaked || Shown(hand->m_tipObj) || Shown(hand->m_handObj) || Shown(hand->m_lineParentObjs);
        }
    };
    watch(150);
    SaveScreenshot("room_over_level_one");
    BuyTheDoorThroughTheStory(*room);
    watch(150);
    EXPECT_FALSE(leaked) << "the level's tip or hand showed over the room";

    // Back on the board the tip is there at once and the hand on its round.
    PlayFromTheHomeStory();
    ASSERT_TRUE(PlayingLevel(*game, 1));
    EXPECT_FALSE(room->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(FramesUntil([&] { return Shown(hand->m_tipObj); }, 10)) << "the tip stayed away from the board";
    EXPECT_TRUE(FramesUntil([&] { return Shown(hand->m_handObj); }, 200)) << "the hand stayed away from the board";
    EXPECT_EQ(hand->m_txtWord->GetText(), "ON");
}

TEST_F(FirstRun, TheMainScreensStarCounterReadsAsTheRoomsDoes) {
    StartGame();
    HomeStory* room = HomeStory::GetInstance();
    ASSERT_TRUE(room && Shown(room->m_guidePanel));
    EXPECT_EQ(room->m_starNumText->GetText(), "3") << "the story's given stars";
    EXPECT_EQ(HomeStarText(), "3");

    // Out of the story with the door unbought, onto the main screen.
    PressBack();
    PressBack();
    ASSERT_TRUE(FramesUntil([] { return playtest::MainScreenUp() && ShownDialogs().empty(); }, 120));
    ASSERT_TRUE(Shown(GameScreenDialog::GetInstance()->m_homeStarObj));
    EXPECT_EQ(HomeStarText(), "3") << "the main screen forgets the stars the room offers";

    // The room again from the main screen: the door spends the given stars,
    // and the counter under the room follows at once.
    TapPath("MainCanvas/screens/main/menu/home_story/plate");
    ASSERT_TRUE(Shown(room->m_guidePanel));
    EXPECT_EQ(room->m_starNumText->GetText(), "3");
    BuyTheDoorThroughTheStory(*room);
    EXPECT_EQ(room->m_starNumText->GetText(), "0");
    EXPECT_EQ(HomeStarText(), "0") << "the main screen's counter missed the purchase";
}

}  // namespace
