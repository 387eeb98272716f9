// The quests lists as the scene builds them, opened through the hub: each
// row's state from its lifetime counter and claim record, the twins' rows,
// the claim handed to the claim dialog and recorded only in the grant's
// step, and tables the list refuses.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/get_prize_dialog.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "rewards/quests_item_dialog.h"
#include "scenes/quests_dialog_builder.h"
#include "shell/hub_fixture.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

using State = QuestsItemDialog::State;
using Quest = DataStruct::QuestsItemInfo;

// The shipped table's shape: quest id, text, target, prizes.
std::vector<Quest> ShippedQuests() {
    // Read against the checks below, quest 4 has target 30, a first prize of id 4 and count 150,
    // and a second of id 2 and count 1. A -1 where the second prize's id stands, as in quest 2,
    // makes a one-prize row. The value after the id is 1 for quests 1 to 3, which the tests expect
    // in the daily section, and 2 for the rest. Several expectations repeat these numbers, so a
    // change here has to be carried into them.
    return {{1, 1, 1, 0, 1, 4, 50, -1, 0},    {2, 1, 2, 2, 5, 4, 80, -1, 0},    {3, 1, 3, 0, 10, 4, 100, 2, 1},
            {4, 2, 4, 2, 30, 4, 150, 2, 1},   {5, 2, 5, 3, 20, 4, 150, 1, 1},   {6, 2, 6, 4, 15, 4, 200, 2, 2},
            {7, 2, 7, 5, 10, 4, 250, 1, 2},   {8, 2, 8, 6, 5, 4, 300, 3, 1},    {9, 2, 9, 7, 3, 4, 400, 3, 2},
            {10, 2, 10, 0, 50, 4, 500, 3, 2}, {11, 2, 11, 0, 2000, 4, 600, 1, 3}};
}

// Builds both quests dialogs side by side and lets m_showUIMark decide which one a test looks at.
// The helpers read the rows' own objects, so the tests check what the player would see as well as
// the state behind it.
class QuestsListTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        GameObject* dialogs = CreateUIObject("MainDialogs");
        hub_->m_questsDialog = scenes::BuildQuestsDialog(dialogs)->GetGameObject();
        hub_->m_questsDialogV2 = scenes::BuildQuestsDialogV2(dialogs)->GetGameObject();
        hub_->m_getPrizeDialog = Dialog<GetPrizeDialog>("claim");
        hub_->m_questsIconObj = Icon("quests icon");
        // The table goes in before any opening, because the rows are built from it when the list
        // opens.
        SetTable(ShippedQuests());
        Step();
    }
    // Replaces the whole table. Without the clear, rows of an earlier table would stay under ids
    // the new one lacks, and the empty-list check would still find quests. Entries are keyed by
    // their own id, so of two quests with one id the later wins.
    void SetTable(const std::vector<Quest>& quests) {
        user_->m_questsItemTable.clear();
        for (const Quest& q : quests) user_->m_questsItemTable[q.m_id] = q;
    }
    void UseNewUi() { user_->m_showUIMark = GameConstants::UiVersionMark::NEW_UI; }

    // The hub's quests entry, then a frame for the rows' own start.
    void Open() {
        hub_->OnClickQuests();
        Step();
    }
    // Returns the live list of the dialog the current mark selects, not a copy. After switching
    // the mark, open the other dialog before reading it, or the list seen is not the one just
    // built.
    std::vector<Ref<GameObject>>& Rows() {
        if (user_->m_showUIMark == GameConstants::UiVersionMark::OLD_UI)
            return On<QuestsDialog>(hub_->m_questsDialog)->m_questsItemObjList;
        return On<QuestsDialogV2>(hub_->m_questsDialogV2)->m_questsItemObjList;
    }
    // Looks a row up by quest id, not by position, since the old list leaves out quest 1 and
    // refused quests leave no row. A null result therefore means the quest has no row. The pointer
    // lasts until the next opening rebuilds the rows, so fetch it again after Open().
    QuestsItemDialog* Row(int id) {
        for (auto& row : Rows())
            if (auto* item = row ? row->GetComponent<QuestsItemDialog>() : nullptr; item && item->Row().m_id == id)
                return item;
        return nullptr;
    }
    // Sorts the flat row list into sections by each row's parent. The ids come out in list order,
    // so comparing them with a vector checks the order as well as the membership.
    std::vector<int> Ids(GameObject* section) {
        std::vector<int> ids;
        for (auto& row : Rows())
            if (row->Parent() == section) ids.push_back(row->GetComponent<QuestsItemDialog>()->Row().m_id);
        return ids;
    }
    // The bar holds its fill image as child 0 and its text as child 1; the two helpers rely on
    // that order.
    static std::string BarText(QuestsItemDialog* row) { return row->m_barObj->Child(1)->GetComponent<Text>()->GetText(); }
    static float BarFill(QuestsItemDialog* row) { return row->m_barObj->Child(0)->GetComponent<Image>()->GetFillAmount(); }
    // Runs the button's listeners directly, so it can press a row whatever its button looks like
    // at that moment.
    static void Press(QuestsItemDialog* row) { row->m_btnGetorGoObj->GetComponent<Button>()->onClick.Invoke(); }
    GetPrizeDialog* Claim() { return On<GetPrizeDialog>(hub_->m_getPrizeDialog); }
    // Records count from zero while quest ids start at 1: quest 4 is recorded at index 3.
    bool Recorded(int id) const { return user_->m_questsCompletedRecords[size_t(id - 1)]; }
};

TEST_F(QuestsListTest, ARowGoesFromGoToGetToClaimedAsItsCounterReachesTheTarget) {
    struct Case {
        int good;
        bool recorded;
        State state;
        std::string text;
        float fill;
    };
    // Quest 4 wants 30 Good praises.
    const Case cases[] = {
        {0, false, State::InProgress, "0/30", 0.0f},
        {29, false, State::InProgress, "29/30", 29.0f / 30},
        {30, false, State::Claimable, "30/30", 1.0f},
        {45, false, State::Claimable, "30/30", 1.0f},
        {45, true, State::Claimed, "30/30", 1.0f},
        {10, true, State::InProgress, "10/30", 10.0f / 30},  // a record alone claims nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("good " + std::to_string(c.good) + (c.recorded ? ", recorded" : ""));
        user_->m_contnyInfo.m_goodNum = c.good;
        user_->m_questsCompletedRecords[3] = c.recorded;
        // Opening again rebuilds the rows from the counter and record just set. The row has to be
        // fetched after this, as the previous case's row is replaced.
        Open();
        QuestsItemDialog* row = Row(4);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetState(), c.state);
        EXPECT_EQ(BarText(row), c.text);
        EXPECT_FLOAT_EQ(BarFill(row), c.fill);
        EXPECT_EQ(row->m_btnGetorGoObj->ActiveSelf(), c.state != State::Claimed);
        EXPECT_EQ(row->m_completedObj->ActiveSelf(), c.state == State::Claimed);
        // The two faces are children of the button, so they are compared while the button itself
        // is on; a claimed row hides it and shows the completed mark instead.
        if (c.state != State::Claimed) {
            EXPECT_EQ(row->m_btnGetorGoObj->Child(0)->ActiveSelf(), c.state == State::InProgress) << "Go face";
            EXPECT_EQ(row->m_btnGetorGoObj->Child(1)->ActiveSelf(), c.state == State::Claimable) << "Get face";
        }
    }
}

TEST_F(QuestsListTest, EachQuestReadsItsOwnCounter) {
    // The new list is needed here, because the old one has no row for quest 1.
    UseNewUi();
    // The first value is the Good count. With 7, quest 2 is capped at "5/5" while quest 4 still
    // reads "7/30", so one counter serves two targets.
    user_->m_contnyInfo = {7, 20, 15, 10, 5, 3};
    user_->m_completedBonusWordsNum = 10;
    game_->SetLastCompletedLevelNumber(50);
    // One point short of quest 11's 2000, which keeps that row in progress right at the edge.
    game_->GamePoints = 1999;
    Open();
    // Quests 2 and 4 share the Good counter (targets 5 and 30).
    const std::vector<std::pair<int, std::string>> expected = {
        {1, "0/1"},   {2, "5/5"},   {3, "10/10"}, {4, "7/30"},  {5, "20/20"},       {6, "15/15"},
        {7, "10/10"}, {8, "5/5"},   {9, "3/3"},   {10, "50/50"}, {11, "1999/2000"}};
    for (const auto& [id, text] : expected) {
        ASSERT_NE(Row(id), nullptr) << "quest " << id;
        EXPECT_EQ(BarText(Row(id)), text) << "quest " << id;
    }
    EXPECT_EQ(Row(1)->GetState(), State::InProgress) << "quest 1 never completes";
    EXPECT_EQ(Row(4)->GetState(), State::InProgress);
    EXPECT_EQ(Row(11)->GetState(), State::InProgress);
}

TEST_F(QuestsListTest, TheTwinsListTheirRowsInTheirSections) {
    Open();
    auto* old = On<QuestsDialog>(hub_->m_questsDialog);
    // Quest 1 is missing from the old list and present in the new one; that is the one difference
    // between the twins' rows, and the reason the old list counts 10 of the 11 quests.
    EXPECT_EQ(Ids(old->m_dailyContent.Get()), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(old->m_questsContent.Get()), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(hub_->m_showDialog.Get(), old->GetGameObject());
    Open();  // a second opening leaves one set of rows
    Step();
    EXPECT_EQ(Rows().size(), 10u);
    std::vector<QuestsItemDialog*> built;
    // Counts the row components in the dialog's hierarchy, apart from the dialog's own list. A
    // rebuild that reset the list but left the old objects in place would pass the size check
    // above and show 20 here.
    old->GetGameObject()->GetComponentsInChildren(built);
    EXPECT_EQ(built.size(), 10u) << "the first set is gone";
    old->CloseDialog();

    UseNewUi();
    Open();
    auto* v2 = On<QuestsDialogV2>(hub_->m_questsDialogV2);
    EXPECT_EQ(Ids(v2->m_dailyContent.Get()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(v2->m_questsContent.Get()), (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(hub_->m_showDialog.Get(), v2->GetGameObject());
}

TEST_F(QuestsListTest, PrizesShowInTheLayoutOfTheirCount) {
    UseNewUi();
    Open();
    QuestsItemDialog* one = Row(2);  // 80 coins
    EXPECT_TRUE(one->m_onePrizeObj->ActiveSelf());
    EXPECT_FALSE(one->m_twoPrizeObj->ActiveSelf());
    // In the one-prize layout the count label sits one level deeper than in the two-prize layout
    // read further down.
    EXPECT_EQ(one->m_onePrizeObj->Child(0)->Child(0)->Child(0)->GetComponent<Text>()->GetText(), "x80");
    QuestsItemDialog* two = Row(11);  // 600 coins and 3 target hints
    EXPECT_TRUE(two->m_isTwoPrize);
    EXPECT_TRUE(two->m_twoPrizeObj->ActiveSelf());
    EXPECT_FALSE(two->m_onePrizeObj->ActiveSelf());
    GameObject* second = two->m_twoPrizeObj->Child(1)->Child(0);
    EXPECT_EQ(second->Child(0)->GetComponent<Text>()->GetText(), "x3");
    // Pictures are indexed by prize id minus one, so the hint prize with id 1 takes entry 0.
    EXPECT_EQ(second->GetComponent<Image>()->GetSprite(), two->m_propsImgList[0]);
}

TEST_F(QuestsListTest, GetHandsThePrizesToTheClaimAndTheGrantRecordsIt) {
    // 40 passes both targets, 5 and 30. Quest 2 stays unclaimed throughout, to show that claiming
    // quest 4 leaves it alone.
    user_->m_contnyInfo.m_goodNum = 40;  // quests 2 and 4 reached
    // The icon's animation is on before the claim, so finding it off afterwards is the claim's
    // doing.
    hub_->m_questsIconObj->GetComponent<veltra::AnimationController>()->SetEnabled(true);
    Open();
    Press(Row(4));
    GetPrizeDialog* claim = Claim();
    ASSERT_TRUE(claim->GetGameObject()->ActiveSelf());
    EXPECT_EQ(claim->m_prizeSource, int(GameConstants::PrizeSource::QUESTS));
    EXPECT_EQ(claim->m_prize1.m_id, 4);
    EXPECT_EQ(claim->m_prize1.m_count, 150);
    // A discount of -1 stands for a prize without one.
    EXPECT_FLOAT_EQ(claim->m_prize1.m_discount, -1.0f);
    EXPECT_EQ(claim->m_prize2.m_id, 2);
    EXPECT_EQ(claim->m_prize2.m_count, 1);
    EXPECT_EQ(On<QuestsDialog>(hub_->m_questsDialog)->m_questsID, 4);
    EXPECT_TRUE(Logged("QuestsItemDialog::OnClickGet() "));
    EXPECT_FALSE(Recorded(4)) << "nothing is recorded before the grant";
    EXPECT_TRUE(Attention(hub_->m_questsIconObj));

    ASSERT_TRUE(claim->m_onGranted);
    // Calls the step the row handed over, standing in for the grant. Up to here the press has
    // opened the claim and noted the quest id, but left the record unset.
    claim->m_onGranted();
    // Gives the rebuilt rows a frame before their states are read.
    Step();
    EXPECT_TRUE(Recorded(4));
    EXPECT_FALSE(Recorded(2));
    EXPECT_FALSE(Attention(hub_->m_questsIconObj)) << "a claim stops the icon, whatever still waits";
    EXPECT_EQ(Row(4)->GetState(), State::Claimed) << "the list is built again";
    EXPECT_EQ(Row(2)->GetState(), State::Claimable);
    EXPECT_EQ(hub_->m_showDialog.Get(), hub_->m_questsDialog.Get());
}

TEST_F(QuestsListTest, ARowBuiltBeforeItsClaimDoesNotPayAgain) {
    user_->m_contnyInfo.m_goodNum = 5;
    Open();
    QuestsItemDialog* row = Row(2);
    ASSERT_EQ(row->GetState(), State::Claimable);
    // The row keeps the Claimable state it was built with, so the press has to look at the record
    // again; going by the row's state would open a second claim.
    user_->m_questsCompletedRecords[1] = true;  // taken since the row was built
    // Capturing starts after the opening, so the warning found below comes from the press.
    testsupport::LogCapture log;
    Press(row);
    EXPECT_FALSE(Claim()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Quest 2 cannot be claimed"));
}

TEST_F(QuestsListTest, RowsWithoutAClaimRecordOrATargetAreSkipped) {
    UseNewUi();
    std::vector<Quest> quests = ShippedQuests();
    // Index 4 is quest 5, as the vector counts from zero.
    quests[4].m_count = 0;                            // quest 5: nothing to reach
    quests.push_back({12, 2, 3, 0, 1, 4, 999, -1, 0});  // no record for quest 12
    SetTable(quests);
    user_->m_completedBonusWordsNum = 5;
    testsupport::LogCapture log;
    Open();
    EXPECT_EQ(Row(12), nullptr);
    EXPECT_EQ(Row(5), nullptr);
    // Twelve quests go in and two are refused, which leaves ten; a bad row costs the list nothing
    // but itself.
    EXPECT_EQ(Rows().size(), 10u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "row 12 has quest id 12, outside 1..11"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "row 5 has target 0"));

    SetTable({});
    Open();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(hub_->m_showDialog.Get(), hub_->m_questsDialogV2.Get()) << "an empty list still opens";
}

}  // namespace
