// The level-completion gift: due every third level, taken by a video and
// recorded only once its grant is confirmed; otherwise a bar to the next
// gift and the way on by level number. Also the free offers' videos.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/get_free_coins_dialog.h"
#include "rewards/prize_fixture.h"

namespace rewardstest {
namespace {

// The tests complete a level, open the gift dialog for it and follow its main button. Whether the
// gift was taken is kept in the level's stored record, so a test can mark it there beforehand or
// read it back afterwards.
class LevelGift : public PrizeTest {
protected:
    // The last completed level and the level shown are separate inputs, because the bar and the
    // gift need not follow the same one.
    void CompleteAndOpen(int lastCompleted, int level) {
        game_->SetLastCompletedLevelNumber(lastCompleted);
        hub_->ShowGetCompleteGifPrizeDialog(level);
    }
    std::string Percent() const { return Gift()->m_giftBarObj->Child(1)->GetComponent<engine::Text>()->GetText(); }
    bool GiftTaken(int level) const {
        // A level without a record counts as not taken.
        auto record = UserLevelDataManager::GetInstance()->SelectLevelData(level);
        return record && record->m_hasGetGiftPrizeMark;
    }
};

TEST_F(LevelGift, MainButtonLeadsOnByLevelNumber) {
    struct Case {
        int level;
        // A pointer to a member lets each case name the hub field of the dialog it expects, read
        // below as hub_->*c.opened.
        engine::Ref<engine::GameObject> GameScreenDialog::*opened;
        const char* line;
    } cases[] = {
        {2, &GameScreenDialog::m_luckyChestDialog, "getCompleteGiftPrize next openLuckyChest"},
        {4, &GameScreenDialog::m_luckyCardDialog, "getCompleteGiftPrize next openLuckyCard"},
        {5, &GameScreenDialog::m_luckyChestDialog, "getCompleteGiftPrize next openLuckyChest"},
        {7, &GameScreenDialog::m_luckyCardDialog, "getCompleteGiftPrize next openLuckyCard"},
    };
    // No case is a multiple of 3, so no gift is due. Levels 2 and 5 leave remainder 2 and open the
    // chest; 4 and 7 leave remainder 1 and open the card.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CompleteAndOpen(c.level, c.level);
        EXPECT_FALSE(Gift()->m_isGiftDue);
        EXPECT_TRUE(user_->m_nextLevelMark);
        Gift()->OnClickFreeoOrNext();
        EXPECT_TRUE(Shown(hub_->*c.opened));
        EXPECT_TRUE(Logged(c.line));
        EXPECT_FALSE(Shown(hub_->m_getCompleteGifPrizeDialog));
        (hub_->*c.opened)->SetActive(false);
    }
    // A multiple of 3 whose gift was taken goes to the spin wheel.
    UserLevelDataManager::GetInstance()->UpdatetGiftPrizeMark(6);
    CompleteAndOpen(6, 6);
    Gift()->OnClickFreeoOrNext();
    EXPECT_TRUE(Shown(hub_->m_spinDialog));
    EXPECT_TRUE(Logged("getCompleteGiftPrize next openSpin"));
}

TEST_F(LevelGift, LevelOneGoesToTheHomeStoryStep) {
    // Level 1 leaves remainder 1 just as 4 and 7 do, but with this flag false it leads to the home
    // story instead of the card.
    user_->m_isCommonStatus = false;
    CompleteAndOpen(1, 1);
    Gift()->OnClickFreeoOrNext();
    EXPECT_TRUE(Shown(hub_->m_homeStoryDialog));
    EXPECT_FALSE(Shown(hub_->m_getCompleteGifPrizeDialog));
}

TEST_F(LevelGift, BarFillsToTheProgressInOneSecondOfTheClock) {
    struct Case {
        int last, level;
        // The bar shows the last completed level's remainder in thirds, cut to a whole percent: 5
        // gives 2/3, so 66 and not 67. The third case tells the two inputs apart: level 5 would
        // give 66%, but last completed 7 gives 33%.
        const char* percent;
    } cases[] = {{4, 4, "33%"}, {5, 5, "66%"}, {7, 5, "33%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CompleteAndOpen(c.last, c.level);
        EXPECT_TRUE(Shown(Gift()->m_giftBarObj));
        EXPECT_FALSE(Shown(Gift()->m_giftPrizeObj));
        EXPECT_FALSE(Shown(Gift()->m_btnNextObj));
        // With the second button hidden, the main one stands in the middle.
        EXPECT_EQ(Gift()->m_freeOrNextBtnObj->GetTransform()->LocalPosition().x, 0);
        EXPECT_EQ(Percent(), "0%");
        const int64_t start = engine::Clock::UtcNowMs();
        // The fill follows the clock rather than the frame time, so the clock is set by hand to
        // half a second and then to the full second, with one step after each to redraw the text.
        engine::Clock::Set(start + 500);
        Step();
        EXPECT_NE(Percent(), "0%") << "half way";
        EXPECT_NE(Percent(), c.percent) << "half way";
        engine::Clock::Set(start + 1000);
        Step();
        EXPECT_EQ(Percent(), c.percent);
        Gift()->OnClickClose();
    }
}

TEST_F(LevelGift, DueGiftIsTakenByVideoAndRecordedOnlyWithItsGrant) {
    StartAds();
    CompleteAndOpen(3, 3);
    ASSERT_TRUE(Gift()->m_isGiftDue);
    EXPECT_TRUE(Shown(Gift()->m_giftPrizeObj));
    EXPECT_TRUE(Shown(Gift()->m_btnNextObj));
    EXPECT_FALSE(Shown(Gift()->m_giftBarObj));
    // A due gift shows two buttons, so the main one moves aside to make room.
    EXPECT_EQ(Gift()->m_freeOrNextBtnObj->GetTransform()->LocalPosition().x, GetCompleteGifPrizeDialog::kDueButtonX);
    EXPECT_TRUE(user_->m_getGiftPrizeMark);

    Gift()->OnClickFreeoOrNext();
    // This line is logged when the video is accepted for showing, before it is known whether it
    // will be watched to the end.
    EXPECT_TRUE(Logged("getCompleteGiftPrize ads success"));
    FinishVideo(false);
    EXPECT_TRUE(Shown(hub_->m_getCompleteGifPrizeDialog)) << "closed early: still offered";
    EXPECT_FALSE(Shown(hub_->m_showPrizeDialog));

    // The first video was used up by the early close, so the second try waits for another.
    ASSERT_TRUE(Frames([&] { return ads_->IsRewardVideoReady(); }));
    Gift()->OnClickFreeoOrNext();
    FinishVideo(true);
    EXPECT_FALSE(Shown(hub_->m_getCompleteGifPrizeDialog));
    ASSERT_TRUE(Shown(hub_->m_showPrizeDialog));
    EXPECT_TRUE(Shown(Grant()->m_nextBtnObj));
    EXPECT_FALSE(GiftTaken(3)) << "not recorded before the grant is confirmed";
    // Confirming with the next button does two things: it records the gift for level 3 and leads
    // on to the spin wheel.
    Grant()->OnClickNext();
    EXPECT_TRUE(GiftTaken(3));
    EXPECT_TRUE(Shown(hub_->m_spinDialog));
    hub_->m_spinDialog->SetActive(false);
    // The same level opened again finds the stored mark, so the gift is no longer due.
    CompleteAndOpen(3, 3);
    EXPECT_FALSE(Gift()->m_isGiftDue) << "a gift is taken once";
}

TEST_F(LevelGift, SecondButtonSkipsToTheSpinWheelAndLeavesTheGiftDue) {
    CompleteAndOpen(3, 3);
    Gift()->OnClickNext();
    EXPECT_TRUE(Shown(hub_->m_spinDialog));
    // Skipping records nothing, so the gift is still there to be taken later.
    EXPECT_FALSE(GiftTaken(3));
}

TEST_F(LevelGift, NoVideoLogsTheErrorAndStaysOpen) {
    CompleteAndOpen(3, 3);  // no ad manager: no video
    Gift()->OnClickFreeoOrNext();
    EXPECT_TRUE(Logged("getCompleteGiftPrize ads error"));
    EXPECT_TRUE(Shown(hub_->m_getCompleteGifPrizeDialog));
}

TEST_F(LevelGift, TableAndDrawFollowTheWeights) {
    EXPECT_EQ(GetCompleteGifPrizeDialog::GetGiftPrizeBySlot(2).m_count, 25);
    EXPECT_EQ(GetCompleteGifPrizeDialog::GetGiftPrizeBySlot(10).m_id, 3);
    EXPECT_EQ(GetCompleteGifPrizeDialog::GetGiftPrizeBySlot(10).m_count, 2);
    // Slots run from 0 to 11, so 12 is just past the end and yields an empty prize with id 0.
    EXPECT_EQ(GetCompleteGifPrizeDialog::GetGiftPrizeBySlot(12).m_id, 0);
    EXPECT_EQ(GetCompleteGifPrizeDialog::GetGiftPrizeBySlot(4).m_discount, -1);
    // A fixed seed makes the draws the same on each run, so the shares checked below do not vary
    // by chance.
    engine::Random::Seed(7);
    int slots[12] = {};
    // The drawn slot is used directly as an index, so it must stay within 0 to 11.
    for (int i = 0; i < 20000; ++i) ++slots[GetCompleteGifPrizeDialog::DrawGiftSlot()];
    // Slots 2, 1 and 0 take about 93% together, leaving some 7% for the other nine. The tolerance
    // of 0.02 is 400 of the 20000 draws.
    EXPECT_NEAR(slots[2] / 20000.0, 0.53, 0.02);
    EXPECT_NEAR(slots[1] / 20000.0, 0.30, 0.02);
    EXPECT_NEAR(slots[0] / 20000.0, 0.10, 0.02);
}

class FreeOffers : public PrizeTest {};

TEST_F(FreeOffers, VideosPayThroughTheGrantDialog) {
    StartAds();
    struct Case {
        const char* name;
        AdPlacement placement;
        // Both limits are 100 here, so the two comparisons below amount to an exact check; a
        // placement with a random amount would set them apart.
        int minCoins, maxCoins;
    } cases[] = {
        {"store close", AdPlacement::APD_GET_GOLD_STORE_CLOSE_ADS, 100, 100},
        {"home", AdPlacement::APD_GET_GOLD_HOME_ADS, 100, 100},
    };
    // This offer belongs to dialogs_ rather than to the hub, while its prize is still paid through
    // the hub's grant dialog.
    auto* offer = On<GetFreeCoinsDialog>(dialogs_->m_freeCoinDialog);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = game_->Coins();
        offer->OpenDialog(c.placement);
        offer->OnClickFreeCoin();
        FinishVideo(true);
        EXPECT_FALSE(Shown(dialogs_->m_freeCoinDialog));
        ASSERT_TRUE(Shown(hub_->m_showPrizeDialog));
        EXPECT_EQ(Grant()->m_prize1.m_id, 4);
        EXPECT_GE(Grant()->m_prize1.m_count, c.minCoins);
        EXPECT_LE(Grant()->m_prize1.m_count, c.maxCoins);
        EXPECT_EQ(Grant()->m_prizeNum, 1);
        Grant()->OnClickOK();
        // Measured against the balance at the start of the case, as the coins of the earlier case
        // are already in it.
        EXPECT_EQ(game_->Coins(), before + Grant()->m_prize1.m_count);
        ASSERT_TRUE(Frames([&] { return ads_->IsRewardVideoReady(); }));
    }
}

}  // namespace
}  // namespace rewardstest
