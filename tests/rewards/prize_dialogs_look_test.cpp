// How the grant dialog with two prizes and the level gift look on a phone
// screen.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "rewards/prize_fixture.h"

namespace rewardstest {
namespace {

class PrizeLook : public PrizeTest {};

TEST_F(PrizeLook, GrantWithTwoPrizes) {
    Grant()->OpenDialog(Prize(4, 120), Prize(2, 0, 5, 30), nullptr);
    Step(10);
    SaveScreenshot("prize_grant");
    EXPECT_TRUE(Shown(Grant()->m_twoPropObj));
}

TEST_F(PrizeLook, LevelGiftBar) {
    game_->SetLastCompletedLevelNumber(5);
    hub_->ShowGetCompleteGifPrizeDialog(5);
    Step(10);
    engine::Clock::Set(engine::Clock::UtcNowMs() + 1000);  // the bar has filled
    Step(2);
    SaveScreenshot("level_gift");
    EXPECT_TRUE(Shown(Gift()->m_giftBarObj));
}

}  // namespace
}  // namespace rewardstest
