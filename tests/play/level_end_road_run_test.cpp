// The road from a completed level to the next, walked once: Next opens the
// gift ("Well Played") and after it a prize game; Escape on a step gives the
// popup back, and its Next then plays on, so no step is offered twice and no
// prize drawn twice.

#include "ads/ads_manager.h"
#include "economy/props_controller.h"
#include "play/game_driver.h"
#include "rewards/lucky_chest_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "screens/tap_to_continue_dialog.h"
#include "shell/game_screen_dialog.h"

using namespace engine;

namespace {

constexpr const char* kDialogs = "MainCanvas/MainDialogs/";
constexpr int kCoinsId = 4;

class LevelEndRoad : public playtest::GameRun {
protected:
    void SetUp() override {
        adsFilled_ = true;  // the chests open for a video
        GameRun::SetUp();
    }

    static GameObject* Dialog(const std::string& name) { return GameObject::Find(kDialogs + name); }
    static bool Shown(const std::string& name) {
        GameObject* go = Dialog(name);
        return go && go->ActiveInHierarchy();
    }

    // On from a popup whose Next must play on at once: the next level in
    // play, and no step of the road shown on the way.
    void NextPlaysOnTo(Lumora::LevelCompletePopup& popup, GameController& game, int level) {
        Tap(popup.m_nextBtnObj.Get());
        bool stepAgain = false;
        const bool playing = FramesUntil([&] {
            stepAgain = stepAgain || Shown("level_gift") || Shown("lucky_chest");
            auto active = game.CurrentActiveLevel();
            return active && active->levelData->LevelNumber == level && playtest::CurrentScreen() == "game";
        }, 300);
        EXPECT_FALSE(stepAgain) << "the popup's Next ran the road again";
        EXPECT_TRUE(playing) << "the popup's Next did not play level " << level;
    }

    // What the player holds of a prize's kind.
    static int Held(const DataStruct::PropsData& prize) {
        if (prize.m_id == kCoinsId) return GameController::Instance()->Coins();
        const DataStruct::PropsData* booster = PropsController::SelectPropsData(prize.m_id);
        return booster ? booster->m_count : 0;
    }
};

TEST_F(LevelEndRoad, EscapeOnWellPlayedGivesThePopupBackWhoseNextPlaysOn) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    Tap(popup->m_nextBtnObj.Get());
    ASSERT_TRUE(FramesUntil([] { return Shown("level_gift/card/next"); }, 120)) << "Next opened no gift";
    PressBack();
    ASSERT_FALSE(Shown("level_gift"));
    ASSERT_TRUE(popup->IsShowing() && popup->m_nextBtnObj->ActiveInHierarchy()) << "Escape lost the popup";
    NextPlaysOnTo(*popup, *GameController::Instance(), 2);
}

TEST_F(LevelEndRoad, EscapeOnTheLuckyChestLeavesNoSecondDrawAndPaysThePrizeOnce) {
    Lumora::LevelCompletePopup* popup = FinishLevelOne();
    ASSERT_NE(popup, nullptr);
    GameController* game = GameController::Instance();
    Tap(popup->m_nextBtnObj.Get());
    ASSERT_TRUE(FramesUntil([] { return Shown("level_gift/card/next"); }, 120));
    TapPath(std::string(kDialogs) + "level_gift/card/next");
    ASSERT_TRUE(PlayingLevel(*game, 2));
    PlayLevelThrough(*game);
    TapToContinueDialog* tap = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        tap = GameObject::FindObjectOfType<TapToContinueDialog>();
        return tap && tap->m_tapToContinueObj->ActiveInHierarchy();
    }, 300));
    Tap(tap->button->GetGameObject());
    popup = PopupWithButtons();
    ASSERT_NE(popup, nullptr);

    // Level 2's road: the gift, then the lucky chest.
    Tap(popup->m_nextBtnObj.Get());
    ASSERT_TRUE(FramesUntil([] { return Shown("level_gift/card/next"); }, 120));
    TapPath(std::string(kDialogs) + "level_gift/card/next");
    ASSERT_TRUE(Shown("lucky_chest")) << "level 2's gift did not lead to the lucky chest";
    auto* chest = Dialog("lucky_chest")->GetComponent<LuckyChestDialog>();
    ASSERT_TRUE(FramesUntil([&] { return chest->m_btnNextObj->ActiveInHierarchy(); }, 600)) << "the chests never settled";
    ASSERT_TRUE(FramesUntil([] { return AdsManager::GetInstance()->IsRewardVideoReady(); })) << "no video to open a chest";

    // One chest opened for its video; its prize granted.
    Tap(chest->m_chestObjs[0].Get());
    ASSERT_TRUE(FramesUntil([] { return Shown("show_prize/card/ok"); }, 600)) << "the chest's video paid nothing";
    const DataStruct::PropsData prize = Dialog("show_prize")->GetComponent<ShowPrizeDialog>()->m_prize1;
    const int before = Held(prize);
    Step(30);
    TapPath(std::string(kDialogs) + "show_prize/card/ok");
    ASSERT_TRUE(FramesUntil([] { return !Shown("show_prize"); }, 120));
    Step(30);
    const int paid = Held(prize);
    EXPECT_EQ(paid, before + prize.m_count);

    // Escape on the chest: the popup again, and its Next plays level 3
    // without five fresh chests on the way.
    PressBack();
    ASSERT_FALSE(Shown("lucky_chest"));
    ASSERT_TRUE(popup->IsShowing() && popup->m_nextBtnObj->ActiveInHierarchy()) << "Escape lost the popup";
    NextPlaysOnTo(*popup, *game, 3);
    Step(60);
    EXPECT_EQ(Held(prize), paid) << "the chest's prize was paid again";
}

}  // namespace
