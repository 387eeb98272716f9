// A prize claimed and the game quit while its grant still shows: the next
// start offers it again, with nothing paid and nothing marked. Confirmed
// before the quit, it is paid exactly once and stays claimed.

#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "guide/home_story.h"
#include "foundation/game_constants.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/show_prize_dialog.h"
#include "shell/game_screen_dialog.h"

using namespace engine;

namespace {

constexpr int kQuest = 1;
constexpr int kCoins = 30;

class PrizeGrantRun : public playtest::GameRun {
protected:
    // A finished quest's prize taken free, as its row would offer it: the
    // quest is marked claimed with the grant.
    void ClaimQuestPrize() {
        DataStruct::PropsData coins;
        coins.m_id = 4;
        coins.m_count = kCoins;
        coins.m_discount = -1;
        DataStruct::PropsData none;
        none.m_id = -1;
        // The install day's home story stands over the dialogs; the player
        // leaves it first.
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        GameScreenDialog* hub = GameScreenDialog::GetInstance();
        ASSERT_NE(hub, nullptr);
        hub->OpenGetPrizeDialog(
            coins, none, int(GameConstants::PrizeSource::QUESTS), nullptr, [] {
                UserDataContainer::Instance()->m_questsCompletedRecords[kQuest - 1] = true;
            });
        ASSERT_TRUE(hub->m_getPrizeDialog->ActiveSelf());
        Step(3 * 60);  // the free take comes after 2 s
        auto* claim = hub->m_getPrizeDialog->GetComponent<GetPrizeDialog>();
        ASSERT_TRUE(claim->m_btnGetObj->ActiveInHierarchy());
        Tap(claim->m_btnGetObj.Get());
        ASSERT_TRUE(FramesUntil([hub] { return hub->m_showPrizeDialog->ActiveSelf(); }, 120));
    }
    static bool QuestClaimed() { return UserDataContainer::Instance()->m_questsCompletedRecords[kQuest - 1]; }
};

TEST_F(PrizeGrantRun, QuitBeforeTheGrantIsConfirmedKeepsThePrizeOffered) {
    StartGame();
    ASSERT_NE(GameController::Instance(), nullptr);
    const int coins = GameController::Instance()->Coins();
    ClaimQuestPrize();
    EXPECT_FALSE(QuestClaimed());
    QuitGame();

    StartGame();
    EXPECT_FALSE(QuestClaimed()) << "the quest is offered again";
    EXPECT_EQ(GameController::Instance()->Coins(), coins);
}

TEST_F(PrizeGrantRun, GrantConfirmedBeforeTheQuitIsPaidOnce) {
    StartGame();
    ASSERT_NE(GameController::Instance(), nullptr);
    const int coins = GameController::Instance()->Coins();
    ClaimQuestPrize();
    Step(20);
    SaveScreenshot("play_prize_grant");
    Tap(GameScreenDialog::GetInstance()->m_showPrizeDialog->GetComponent<ShowPrizeDialog>()->m_okBtnObj.Get());
    EXPECT_EQ(GameController::Instance()->Coins(), coins + kCoins);
    EXPECT_TRUE(QuestClaimed());
    QuitGame();

    StartGame();
    EXPECT_TRUE(QuestClaimed());
    EXPECT_EQ(GameController::Instance()->Coins(), coins + kCoins);
}

}  // namespace
