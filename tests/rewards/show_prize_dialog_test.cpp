// The grant dialog: what it shows, what OK and Next pay and save, the
// offer's step run with the grant, a grant opened over one not yet
// confirmed, and prizes of no kind the game knows.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzle/game_controller.h"
#include "rewards/prize_fixture.h"

namespace rewardstest {
namespace {

// Reads the grant dialog's cells by child position, so a change in the order of the built layout
// has to be followed here.
class ShowPrize : public PrizeTest {
protected:
    // The cell's count label and its badge (hidden: "").
    static std::pair<std::string, std::string> CellTexts(engine::GameObject* cell) {
        // A hidden badge reads as empty, whatever text it still holds, because a label left over
        // from an earlier prize is not on screen.
        engine::GameObject* badge = cell->Child(1);
        return {cell->Child(0)->GetComponent<engine::Text>()->GetText(),
                badge->ActiveSelf() ? badge->Child(0)->GetComponent<engine::Text>()->GetText() : ""};
    }
    engine::GameObject* OneCell() const { return Grant()->m_onePropObj->Child(1); }
    // Counts the cells from 1: TwoCell(1) is child 2 and TwoCell(2) is child 3.
    engine::GameObject* TwoCell(int i) const { return Grant()->m_twoPropObj->Child(1 + i); }
};

TEST_F(ShowPrize, CellsShowCountsPicturesAndDiscountsInTheirLayout) {
    // Prize() takes id, count, discount and minutes here. A discount shows as tenths: 5 gives
    // "50%" and 7.5 gives "75%". A booster with a discount is labelled with its minutes, so the
    // one with count 2 and 45 minutes reads "45min". Coins show their count and no badge, even
    // when a discount of 5 is passed in.
    struct Case {
        const char* name;
        DataStruct::PropsData first;
        std::optional<DataStruct::PropsData> second;
        bool two;
        std::string count1, badge1, count2, badge2;
    } cases[] = {
        {"one coin prize", Prize(4, 100, 0), std::nullopt, false, "x 100", "", "", ""},
        {"second with id -1", Prize(2, 3), NoPrize(), false, "x 3", "", "", ""},
        {"booster discount", Prize(1, 0, 5, 30), std::nullopt, false, "30min", "50%", "", ""},
        {"coins and a booster", Prize(4, 20, 5), Prize(3, 2, 7.5f, 45), true, "x 20", "", "45min", "75%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grant()->OpenDialog(c.first, c.second, nullptr);
        // A second prize with id -1 counts as absent, just like nullopt: the number stays 1 and
        // the single layout shows.
        EXPECT_EQ(Grant()->m_prizeNum, c.two ? 2 : 1);
        EXPECT_EQ(Shown(Grant()->m_twoPropObj), c.two);
        EXPECT_EQ(Shown(Grant()->m_onePropObj), !c.two);
        engine::GameObject* first = c.two ? TwoCell(1) : OneCell();
        EXPECT_EQ(CellTexts(first), std::make_pair(c.count1, c.badge1));
        EXPECT_EQ(first->GetComponent<engine::Image>()->GetSprite(), Grant()->m_propsImgList[c.first.m_id - 1]);
        if (c.two) {
            EXPECT_EQ(CellTexts(TwoCell(2)), std::make_pair(c.count2, c.badge2));
        }
        if (c.first.m_id == 4) {
            // Whatever discount came in, 0 or 5 in these cases, coins are stored with -1, so
            // nothing later can treat them as discounted.
            EXPECT_EQ(Grant()->m_prize1.m_discount, -1) << "coins carry no discount";
        }
        // Confirms the prize before the next case opens. Otherwise the next OpenDialog() would
        // find it unconfirmed and pay it first, mixing the cases.
        Grant()->OnClickOK();
    }
}

TEST_F(ShowPrize, OkPaysCoinsThroughTheCoinEffectAndBoostersThenSavesBoth) {
    // These coins are put in hand before the dialog opens, so the payment is seen as an addition:
    // 50 + 120 = 170.
    game_->GiveCoins(50, false);
    const int hints = Boosters(2);
    Grant()->OpenDialog(Prize(4, 120), Prize(2, 3), nullptr);
    EXPECT_EQ(game_->Coins(), 50) << "nothing before OK";
    // -1 here shows that neither the coins given above nor the opening wrote the puzzle save.
    EXPECT_EQ(SavedCoins(), -1);
    Grant()->OnClickOK();
    EXPECT_FALSE(Shown(hub_->m_showPrizeDialog));
    EXPECT_EQ(game_->Coins(), 170);
    EXPECT_EQ(Boosters(2), hints + 3);
    EXPECT_EQ(SavedCoins(), 170) << "coins live in the puzzle save";
    EXPECT_FALSE(SavedUserData().empty()) << "boosters and claims live in the user data";
    // The prize is spent by the first press, so calling OK again on the closed dialog must leave
    // the sum at 170.
    Grant()->OnClickOK();
    EXPECT_EQ(game_->Coins(), 170) << "a second press pays nothing more";
}

TEST_F(ShowPrize, BoosterDiscountIsSetByAPrizeWithOneAndKeptByAPrizeWithout) {
    // Points at the booster's own data, which both grants below change, so the second grant builds
    // on the result of the first.
    DataStruct::PropsData* target = PropsController::SelectPropsData(1);
    target->m_discount = 6;
    target->m_discountTimeCount = 10;
    Grant()->OpenDialog(Prize(1, 2, -1, 15), std::nullopt, nullptr);
    Grant()->OnClickOK();
    EXPECT_EQ(target->m_discount, 6) << "a prize without a discount keeps the running one";
    // Minutes add up even when the discount is left alone: 10 + 15 = 25, and the second grant
    // makes it 25 + 30 = 55.
    EXPECT_EQ(target->m_discountTimeCount, 25);
    Grant()->OpenDialog(Prize(1, 0, 5, 30), std::nullopt, nullptr);
    Grant()->OnClickOK();
    EXPECT_EQ(target->m_discount, 5);
    EXPECT_EQ(target->m_discountTimeCount, 55);
    // The first grant brought 2 and the second 0: a prize of discount time adds no booster.
    EXPECT_EQ(target->m_count, 2);
}

TEST_F(ShowPrize, StepRunsWithTheGrantBeforeItsSave) {
    // Neither save could hold this text, so a step that never ran would fail the comparison below.
    std::string savedWhenStepRan = "unset";
    const std::string before = SavedUserData();
    // The step reads the save while the grant is under way. Finding the old text there proves the
    // order: step first, then save. The other way round, a quit after the grant could leave the
    // prize saved and the claim forgotten, and it could be taken again.
    Grant()->OpenDialog(Prize(4, 10), std::nullopt, nullptr, [&] {
        savedWhenStepRan = SavedUserData();
        user_->m_getDailyReward[0] = true;
    });
    EXPECT_FALSE(user_->m_getDailyReward[0]) << "nothing recorded while only shown";
    Grant()->OnClickOK();
    EXPECT_TRUE(user_->m_getDailyReward[0]);
    EXPECT_EQ(savedWhenStepRan, before) << "the step comes before the save";
    EXPECT_NE(SavedUserData(), before) << "and its claim is saved with the grant";
}

TEST_F(ShowPrize, GrantOpenedOverAnUnconfirmedOnePaysThatOneFirst) {
    int firstSteps = 0, secondSteps = 0;
    Grant()->OpenDialog(Prize(4, 30), Prize(3, 1), nullptr, [&] { ++firstSteps; });
    // Opening over a waiting grant must not lose it: the first prize is paid and its step run at
    // this call, before the new prize takes its place.
    Grant()->OpenDialog(Prize(4, 5), std::nullopt, nullptr, [&] { ++secondSteps; });
    EXPECT_EQ(game_->Coins(), 30);
    EXPECT_EQ(Boosters(3), 1);
    EXPECT_EQ(firstSteps, 1);
    // The second step has to wait for its own OK; running it now would record a claim whose prize
    // is not yet paid.
    EXPECT_EQ(secondSteps, 0);
    EXPECT_TRUE(Shown(hub_->m_showPrizeDialog));
    EXPECT_EQ(Grant()->m_prize1.m_count, 5) << "the new prize shows";
    Grant()->OnClickOK();
    EXPECT_EQ(game_->Coins(), 35);
    // Still 1 after the second OK, so the first grant was settled once and its step not kept.
    EXPECT_EQ(firstSteps, 1);
    EXPECT_EQ(secondSteps, 1);
}

TEST_F(ShowPrize, PrizeOfUnknownKindIsLoggedAndGrantsNothing) {
    const int hints = Boosters(2);
    // The unknown prize stands first, to show that failing on it does not stop the one after it.
    Grant()->OpenDialog(Prize(9, 4), Prize(2, 1), nullptr);
    EXPECT_FALSE(TwoCell(1)->GetComponent<engine::Image>()->Enabled()) << "no picture for it";
    Grant()->OnClickOK();
    EXPECT_EQ(Boosters(2), hints + 1) << "the known prize is still paid";
    EXPECT_EQ(game_->Coins(), 0);
    EXPECT_TRUE(log_.Has(engine::LogLevel::Warning, "[ShowPrizeDialog] A prize of unknown kind 9 was not granted."));
}

TEST_F(ShowPrize, NextShowsWithTheGiftMarkAndLeadsToTheSpinWheel) {
    // With this mark set, the grant offers Next in place of OK; the two buttons are not shown
    // together.
    user_->m_getGiftPrizeMark = true;
    Grant()->OpenDialog(Prize(2, 1), std::nullopt, nullptr);
    EXPECT_TRUE(Shown(Grant()->m_nextBtnObj));
    EXPECT_FALSE(Shown(Grant()->m_okBtnObj));
    Grant()->OnClickNext();
    EXPECT_EQ(Boosters(2), 1);
    EXPECT_TRUE(Shown(hub_->m_spinDialog));
    EXPECT_FALSE(user_->m_getGiftPrizeMark);
    // The mark was spent on the way to the wheel, so the following grant is back to OK.
    Grant()->OpenDialog(Prize(2, 1), std::nullopt, nullptr);
    EXPECT_TRUE(Shown(Grant()->m_okBtnObj));
    EXPECT_FALSE(Shown(Grant()->m_nextBtnObj));
}

TEST_F(ShowPrize, OkEndsTheStartGiftOnlyWithBothMarksAndSavesThatWithIt) {
    struct Case {
        bool first, shown, cleared;
    } cases[] = {{true, true, true}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown ? "both marks" : "only the saved mark");
        user_->m_firstSendCoinMark = c.first;
        user_->m_getSendCoinMark = c.shown;
        Grant()->OpenDialog(Prize(4, 200, 0), std::nullopt, nullptr);
        Grant()->OnClickOK();
        EXPECT_EQ(user_->m_firstSendCoinMark, !c.cleared);
        // In the second case m_getSendCoinMark starts out false, so there the telling check is the
        // one above: m_firstSendCoinMark must stay set.
        EXPECT_EQ(user_->m_getSendCoinMark, c.shown && !c.cleared);
    }
}

TEST_F(ShowPrize, BackKeyLeavesAShownPrizeUpAndUnpaid) {
    Grant()->OpenDialog(Prize(4, 40), std::nullopt, nullptr);
    // If the key closed the dialog, the prize would vanish without being paid; here it must
    // neither close nor pay.
    PressBack();
    EXPECT_TRUE(Shown(hub_->m_showPrizeDialog));
    EXPECT_EQ(game_->Coins(), 0);
}

}  // namespace
}  // namespace rewardstest
