// The claim dialog: taken free or doubled after a video (completed, closed
// early, not shown), what it hands to the grant dialog, the source's claim
// recorded only with the grant, and the second mode's prize node.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "foundation/game_constants.h"
#include "rewards/prize_fixture.h"

namespace rewardstest {
namespace {

using Source = GameConstants::PrizeSource;

// The hub holds two instances of the claim dialog, reached through Claim() and FreeClaim(). The
// tests open one of them, end it by a free take or a video, and then look at what arrived in the
// grant dialog.
class ClaimPrize : public PrizeTest {
protected:
    static bool Usable(const engine::Ref<engine::GameObject>& button) {
        return button->GetComponent<engine::Button>()->interactable;
    }
    // freeInstance picks which of the two instances opens, so a test must read back the matching
    // one. The step is empty by default, for tests that do not follow the claim.
    void Open(bool freeInstance, DataStruct::PropsData first, DataStruct::PropsData second, Source source,
              ShowPrizeDialog::GrantStep step = {}) {
        if (freeInstance) hub_->OpenGetFreePrizeDialog(first, second, int(source), nullptr, std::move(step));
        else hub_->OpenGetPrizeDialog(first, second, int(source), nullptr, std::move(step));
    }
};

TEST_F(ClaimPrize, FreeTakeHandsThePrizesOnUnchangedAndTheStepRunsOnlyWithTheGrant) {
    int claimed = 0;
    // Prize takes id, count, discount and minutes: the second prize here has count 0 and 30
    // minutes at 5 tenths.
    Open(false, Prize(4, 30), Prize(2, 0, 5, 30), Source::QUESTS, [&] { ++claimed; });
    EXPECT_FALSE(Shown(Claim()->m_btnGetObj)) << "the free take waits";
    // One step just longer than the delay is enough to bring up the free button.
    Step(1, GetPrizeDialog::kFreeButtonDelay + 0.1f);
    ASSERT_TRUE(Shown(Claim()->m_btnGetObj));
    EXPECT_FALSE(Shown(Claim()->m_btnCloseObj));
    Claim()->OnClickGet(false);
    EXPECT_FALSE(Shown(hub_->m_getPrizeDialog));
    // Both buttons are locked once the prizes are handed on, so a second tap cannot hand them on
    // again.
    EXPECT_FALSE(Usable(Claim()->m_btnGetObj));
    EXPECT_FALSE(Usable(Claim()->m_btnGetObjByAds));
    ASSERT_TRUE(Shown(hub_->m_showPrizeDialog));
    EXPECT_EQ(Grant()->m_prize1.m_count, 30);
    ASSERT_TRUE(Grant()->m_prize2.has_value());
    EXPECT_EQ(Grant()->m_prize2->m_discountTimeCount, 30);
    EXPECT_EQ(claimed, 0) << "not claimed before the grant is confirmed";
    Grant()->OnClickOK();
    EXPECT_EQ(claimed, 1);
    // Id 4 is paid as coins, and the balance moves only when the grant is confirmed.
    EXPECT_EQ(game_->Coins(), 30);
}

TEST_F(ClaimPrize, VideoDoublesOnlyWhenWatchedToTheEnd) {
    StartAds();
    struct Case {
        const char* name;
        bool watched;
        // A watched video doubles 200 coins to 400 and 30 minutes to 60. The zeros of the other
        // case are not compared with anything, since no grant opens there.
        int coins, minutes;
    } cases[] = {
        {"watched", true, 400, 60},
        {"closed early", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(false, Prize(4, 200), Prize(1, 0, 5, 30), Source::QUESTS);
        Claim()->OnClickGet(true);
        FinishVideo(c.watched);
        EXPECT_EQ(Shown(hub_->m_showPrizeDialog), c.watched);
        EXPECT_EQ(Shown(hub_->m_getPrizeDialog), !c.watched) << "an unfinished video leaves the offer open";
        if (c.watched) {
            EXPECT_EQ(Grant()->m_prize1.m_count, c.coins);
            // Doubling a discount prize acts on its minutes, as its count is 0.
            EXPECT_EQ(Grant()->m_prize2->m_count, 0) << "a discount prize keeps count 0";
            EXPECT_EQ(Grant()->m_prize2->m_discountTimeCount, c.minutes);
            Grant()->OnClickOK();
        } else {
            Claim()->ClosePrizeDialog();
        }
        // Showing a video uses it up, so the next case has to wait until another one is ready.
        ASSERT_TRUE(Frames([&] { return ads_->IsRewardVideoReady(); }));
    }
}

TEST_F(ClaimPrize, VideoThatCannotShowLeavesTheOfferOpen) {
    StartAds();
    presenter_->refuse = true;
    Open(true, Prize(4, 200), NoPrize(), Source::SEND_START_COIN);
    EXPECT_TRUE(Shown(FreeClaim()->m_btnGetObj)) << "the start gift's take shows at once";
    FreeClaim()->OnClickGet(true);
    // The dim layer going away shows that the refusal was answered; without an answer the offer
    // would stay covered.
    ASSERT_TRUE(Frames([&] { return !ads_->m_isFadeScreenShow; })) << "the refused show is never answered";
    EXPECT_TRUE(Shown(hub_->m_getFreePrizeDialog));
    EXPECT_FALSE(Shown(hub_->m_showPrizeDialog));
    // The take can be tried again after a failed show.
    EXPECT_TRUE(Usable(FreeClaim()->m_btnGetObj));
}

TEST_F(ClaimPrize, EachInstanceIsPaidForItsOwnVideo) {
    StartAds();
    Open(true, Prize(4, 200), NoPrize(), Source::SEND_START_COIN);
    FreeClaim()->ClosePrizeDialog();
    // The free instance registered last; the other one asked for this video.
    Open(false, Prize(2, 2), NoPrize(), Source::QUESTS);
    // If the video's end went to the instance registered last, the grant would hold 400 coins
    // instead of the doubled prize 2 x 2 = 4 of id 2.
    Claim()->OnClickGet(true);
    FinishVideo(true);
    ASSERT_TRUE(Shown(hub_->m_showPrizeDialog));
    EXPECT_EQ(Grant()->m_prize1.m_id, 2);
    EXPECT_EQ(Grant()->m_prize1.m_count, 4);
    EXPECT_FALSE(Shown(hub_->m_getFreePrizeDialog));
}

TEST_F(ClaimPrize, SecondModeMarkIsSetWithTheGrantAndClearedByIt) {
    bool markDuringStep = false;
    // The mark is set just for the time of the grant, so the step samples it; after OnClickOK it
    // is already false.
    Open(false, Prize(3, 1), NoPrize(), Source::GAME_COPY, [&] { markDuringStep = user_->m_gameCopyGetPrizeMark; });
    Claim()->OnClickGet(false);
    EXPECT_FALSE(user_->m_gameCopyGetPrizeMark) << "nothing marked while the grant is only shown";
    Grant()->OnClickOK();
    EXPECT_TRUE(markDuringStep);
    EXPECT_FALSE(user_->m_gameCopyGetPrizeMark);
    EXPECT_EQ(Boosters(3), 1);
}

TEST_F(ClaimPrize, PrizeNodeWithoutPrizesOpensNothing) {
    const std::vector<DataStruct::PropsData> empty;
    // A null list and an empty one are both refused with false, before any dialog opens.
    EXPECT_FALSE(GetPrizeDialog::OpenPrizeNode(nullptr));
    EXPECT_FALSE(GetPrizeDialog::OpenPrizeNode(&empty));
    EXPECT_FALSE(Shown(hub_->m_getPrizeDialog));
    const std::vector<DataStruct::PropsData> one{Prize(2, 2)};
    ASSERT_TRUE(GetPrizeDialog::OpenPrizeNode(&one));
    EXPECT_EQ(Claim()->m_prizeNum, 1);
    EXPECT_EQ(Claim()->m_prizeSource, int(Source::GAME_COPY));
    const std::vector<DataStruct::PropsData> three{Prize(2, 2), Prize(4, 9), Prize(1, 1)};
    ASSERT_TRUE(GetPrizeDialog::OpenPrizeNode(&three));
    // Of three prizes the first two are used: m_prizeNum stops at 2 and the second prize is the
    // entry with count 9.
    EXPECT_EQ(Claim()->m_prizeNum, 2);
    EXPECT_EQ(Claim()->m_prize2.m_count, 9);
}

}  // namespace
}  // namespace rewardstest
