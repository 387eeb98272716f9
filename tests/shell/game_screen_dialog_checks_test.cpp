// The hub's counters and checks: the day of the daily cycle, the daily and
// quests attention marks, the quest bars, the home star counter and the
// unlock of the second game mode.

#include "engine/ui/text.h"
#include "hub_fixture.h"
#include "secondmode/game_copy_main.h"

using namespace hubtest;

namespace {

class HubChecksTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        hub_->m_dailyIconObj = Icon("daily icon");
        hub_->m_questsIconObj = Icon("quests icon");
        Step();
    }
    void Quest(int key, int id, int target) {
        DataStruct::QuestsItemInfo row;
        row.m_id = id;
        row.m_count = target;
        user_->m_questsItemTable[key] = row;
    }
};

TEST_F(HubChecksTest, DailyDayCountsTwentyEightDaysThenRestarts) {
    struct Row {
        int64_t day;  // days after the cycle's first call
        int expected;
    };
    // Each row follows the one before, on the same stored record.
    const Row rows[] = {
        {0, 1}, {1, 2}, {27, 28}, {28, 1}, {29, 2},  // the restart made day 28 the new day 1
        {20, 1},                                      // clock set back: a new cycle starts today
        {21, 2},
    };
    for (const Row& s : rows) {
        SCOPED_TRACE(s.day);
        SetDay(kStartDay + s.day);
        EXPECT_EQ(hub_->GetDailyToDay(), s.expected);
    }
}

TEST_F(HubChecksTest, DailyIconWantsAttentionOnlyWhileTodayIsUnclaimed) {
    SetDay(kStartDay + 3);
    hub_->GetDailyToDay();  // day 1 starts here
    user_->m_getDailyReward[0] = true;
    EXPECT_FALSE(hub_->CheckDailyPrizeStatus());
    EXPECT_FALSE(Attention(hub_->m_dailyIconObj));

    SetDay(kStartDay + 1);  // the clock went back: day 1 again, still claimed
    EXPECT_FALSE(hub_->CheckDailyPrizeStatus());

    SetDay(kStartDay + 2);
    EXPECT_TRUE(hub_->CheckDailyPrizeStatus());
    EXPECT_TRUE(Attention(hub_->m_dailyIconObj));
}

TEST_F(HubChecksTest, QuestBarsCompareTheQuestsProgressWithItsTarget) {
    user_->m_contnyInfo.m_goodNum = 5;
    user_->m_contnyInfo.m_outstandingNum = 2;
    user_->m_completedBonusWordsNum = 8;
    game_->SetLastCompletedLevelNumber(12);
    game_->GamePoints = 300;
    struct Case {
        int id, target;
        bool done;
    };
    const Case cases[] = {
        {2, 5, true},   {4, 6, false},   // good words
        {2, 3, true},                    // progress above the target
        {2, 0, false},                   // a target of 0 is never reached
        {2, -4, false},
        {3, 8, true},   {12, 9, false},  // bonus words
        {9, 2, true},   {5, 1, false},   // outstanding, great
        {10, 12, true}, {10, 13, false}, // last completed level
        {11, 300, true},                 // game points
        {1, 1, false},  {0, 1, false},  {13, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "quest " << c.id << " target " << c.target);
        EXPECT_EQ(hub_->CheckQuestsBarResult(c.id, c.target), c.done);
    }
}

TEST_F(HubChecksTest, QuestsIconWantsAttentionForADoneUnclaimedQuestOnly) {
    user_->m_completedBonusWordsNum = 10;
    Quest(1, 12, 5);  // done, but quest 12 has no claimed flag
    hub_->CheckQuestsPrizeStatus();
    EXPECT_FALSE(Attention(hub_->m_questsIconObj));

    Quest(2, 3, 5);
    user_->m_questsCompletedRecords[2] = true;  // done and claimed
    hub_->CheckQuestsPrizeStatus();
    EXPECT_FALSE(Attention(hub_->m_questsIconObj));

    user_->m_questsCompletedRecords[2] = false;
    hub_->CheckQuestsPrizeStatus();
    EXPECT_TRUE(Attention(hub_->m_questsIconObj));
}

TEST_F(HubChecksTest, HomeStarsAreTheTotalLessTheUsedNeverBelowZero) {
    struct Case {
        int levels, used;
        const char* shown;
        int usedAfter;
    };
    const Case cases[] = {
        {4, 5, "7", 5},
        {4, 12, "0", 12},
        {4, 20, "0", 12},  // more used than earned: lowered to the total
        {0, 0, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        user_->m_levelDataInfo.clear();
        GiveStars(c.levels, 3);
        user_->m_usedStarCount = c.used;
        hub_->HideHomeStar();
        hub_->ShowHomeStar();
        EXPECT_EQ(starText_->GetText(), c.shown);
        EXPECT_EQ(user_->m_usedStarCount, c.usedAfter);
        EXPECT_TRUE(hub_->m_homeStarObj->ActiveSelf());
    }
    hub_->HideHomeStar();
    EXPECT_FALSE(hub_->m_homeStarObj->ActiveSelf());
}

TEST_F(HubChecksTest, SecondModeUnlocksInExactlyOneCall) {
    engine::GameObject* gcObject = engine::GameObject::Create("game copy");
    auto* gc = gcObject->AddComponent<GameCopyMain>();
    gc->m_gameCopyIcon = Hidden("gc icon");
    engine::CreateUIObject("0", gc->m_gameCopyIcon.Get());
    auto* label = engine::CreateUIObject("label", engine::CreateUIObject("1", gc->m_gameCopyIcon.Get()))
                      ->AddComponent<engine::Text>();
    hub_->m_gameCopyObj = gcObject;
    user_->m_showGameCopyMark = user_->m_firstStartGcMark = false;  // the start-up check unlocked it at level 0
    user_->m_firstStartGcLevel = 5;
    user_->m_gameCopySaveData.m_cateIndexLast = 2;

    game_->SetLastCompletedLevelNumber(4);
    EXPECT_FALSE(hub_->CheckStartGameCopy());
    EXPECT_FALSE(gc->m_gameCopyIcon->ActiveSelf());

    game_->SetLastCompletedLevelNumber(5);
    EXPECT_TRUE(hub_->CheckStartGameCopy());
    EXPECT_TRUE(user_->m_showGameCopyMark);
    EXPECT_TRUE(user_->m_firstStartGcMark);
    EXPECT_TRUE(gc->m_gameCopyIcon->ActiveSelf());

    gc->m_gameCopyIcon->SetActive(false);
    EXPECT_FALSE(hub_->CheckStartGameCopy());
    EXPECT_FALSE(hub_->CheckStartGameCopy());
    EXPECT_TRUE(gc->m_gameCopyIcon->ActiveSelf()) << "later calls refresh the icon";
    EXPECT_EQ(label->GetText(), "2 / 5");
}

}  // namespace
