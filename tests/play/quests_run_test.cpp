// The quests list in the whole game: opened from the main screen's quests
// icon, a quest claimed only when its grant is confirmed (a quit before
// that leaves it claimable), claimed quests kept over a restart, Go
// starting the next level and the close trying an interstitial.

#include <string>

#include <nlohmann/json.hpp>

#include "ads/ads_manager.h"
#include "data/data_storage_manager.h"
#include "data/user_data_container.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "puzzle/game_controller.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_item_dialog.h"
#include "shell/game_screen_dialog.h"

using namespace engine;

namespace {

using State = QuestsItemDialog::State;

class QuestsRun : public playtest::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        // A player some levels on, past the first-run guide.
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", 5}}}}.dump());
    }

    void StartOnMainScreen() {
        StartGame();
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        Step(5);
    }
    QuestsDialog* OpenQuests() {
        TapPath("MainCanvas/screens/main/menu/feature_icons/quests/plate");
        EXPECT_TRUE(FramesUntil([] { return QuestsDialog::GetInstance() != nullptr; }, 60));
        Step(10);
        return QuestsDialog::GetInstance();
    }
    static QuestsItemDialog* Row(int id) {
        for (auto& row : QuestsDialog::GetInstance()->m_questsItemObjList)
            if (auto* item = row ? row->GetComponent<QuestsItemDialog>() : nullptr; item && item->Row().m_id == id)
                return item;
        return nullptr;
    }
    // A press on the row's own button.
    static void Press(int id) {
        QuestsItemDialog* row = Row(id);
        ASSERT_NE(row, nullptr) << "no row " << id;
        row->m_btnGetorGoObj->GetComponent<Button>()->onClick.Invoke();
    }
    static GetPrizeDialog* Claim() {
        auto* hub = GameScreenDialog::GetInstance();
        auto* claim = hub->m_getPrizeDialog->GetComponent<GetPrizeDialog>();
        return claim->GetGameObject()->ActiveSelf() ? claim : nullptr;
    }
    static bool Recorded(int id) { return UserDataContainer::GetInstance()->m_questsCompletedRecords[size_t(id - 1)]; }
};

TEST_F(QuestsRun, AQuestIsClaimedOnlyWithItsGrantAndStaysClaimedOverARestart) {
    StartOnMainScreen();
    UserDataContainer::GetInstance()->m_contnyInfo.m_goodNum = 7;  // quest 2 wants 5, quest 4 wants 30
    QuestsDialog* list = OpenQuests();
    ASSERT_NE(list, nullptr);
    SaveScreenshot("quests_list");
    EXPECT_EQ(list->m_questsItemObjList.size(), 10u) << "the old list leaves out quest 1";
    ASSERT_EQ(Row(2)->GetState(), State::Claimable);
    EXPECT_EQ(Row(4)->GetState(), State::InProgress);

    Press(2);
    GetPrizeDialog* claim = Claim();
    ASSERT_NE(claim, nullptr) << "Get opens the claim dialog";
    EXPECT_EQ(claim->m_prizeSource, 2);
    EXPECT_EQ(claim->m_prize1.m_id, 4);
    EXPECT_EQ(claim->m_prize1.m_count, 80);
    EXPECT_EQ(claim->m_prize2.m_id, -1);
    EXPECT_FALSE(Recorded(2)) << "nothing is recorded before the grant";

    // Quit with the grant not yet confirmed: the quest waits for the player.
    QuitGame();
    StartOnMainScreen();
    OpenQuests();
    ASSERT_NE(Row(2), nullptr);
    ASSERT_EQ(Row(2)->GetState(), State::Claimable);

    Press(2);
    claim = Claim();
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->m_onGranted) << "the claim hands its record step to the grant";
    claim->m_onGranted();  // what the grant runs as it pays, before it saves
    DataStorageManager::SaveUserData();
    EXPECT_TRUE(Recorded(2));
    Step(3);
    ASSERT_NE(Row(2), nullptr) << "the list is built again";
    EXPECT_EQ(Row(2)->GetState(), State::Claimed);
    EXPECT_TRUE(Row(2)->m_completedObj->ActiveSelf());
    EXPECT_FALSE(Row(2)->m_btnGetorGoObj->ActiveSelf());

    QuitGame();
    StartOnMainScreen();
    OpenQuests();
    ASSERT_NE(Row(2), nullptr);
    EXPECT_EQ(Row(2)->GetState(), State::Claimed);
}

TEST_F(QuestsRun, GoClosesTheListAndPlaysTheNextLevel) {
    StartOnMainScreen();
    ASSERT_NE(OpenQuests(), nullptr);
    ASSERT_EQ(Row(5)->GetState(), State::InProgress);
    Press(5);
    EXPECT_FALSE(QuestsDialog::GetInstance() && QuestsDialog::GetInstance()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(PlayingLevel(*GameController::Instance(), 6));
}

class QuestsAdsRun : public QuestsRun {
protected:
    void SetUp() override {
        QuestsRun::SetUp();
        adsFilled_ = true;
    }
};

TEST_F(QuestsAdsRun, ClosingTheListTriesAnInterstitialAndTheBackKeyDoesNot) {
    StartOnMainScreen();
    UserDataContainer::GetInstance()->m_showGuideMark = false;  // the guide's interstitial ban is over
    AdsManager* ads = AdsManager::GetInstance();
    ads->SetAdsShowLimit(false);  // no spacing between interstitials to wait out
    ASSERT_TRUE(FramesUntil([&] { return ads->IsInterstitialReady() && !ads->m_isFadeScreenShow; }))
        << "no interstitial loaded";
    QuestsDialog* list = OpenQuests();
    ASSERT_NE(list, nullptr);
    PressBack();
    EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(ads->m_isFadeScreenShow) << "the back key skips the close steps";
    EXPECT_FALSE(list->m_questsItemObjList.empty()) << "the rows stay until the next opening";

    list = OpenQuests();
    // The opening asks for an interstitial; let that one load.
    ASSERT_TRUE(FramesUntil([&] { return ads->IsInterstitialReady(); })) << "no interstitial after the opening";
    // A shown interstitial marks the remove-ads offer due; the fade itself
    // may be gone again within the tap's frames.
    UserDataContainer* user = UserDataContainer::GetInstance();
    user->m_hasShowMoveAdsMark = false;
    user->m_showMoveAdsMark = false;
    TapPath("MainCanvas/MainDialogs/quests/card/paper/close");
    EXPECT_FALSE(list->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(list->m_questsItemObjList.empty());
    EXPECT_TRUE(user->m_showMoveAdsMark) << "the close shows the interstitial";
}

}  // namespace
