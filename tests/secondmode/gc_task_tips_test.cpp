// The task tip before a second-mode level and the task banner as it
// starts: their texts for one bee and none, their pictures, Play and close,
// and the banner's own close that lets the bees fly.

#include <gtest/gtest.h>

#include "foundation/image_res_id.h"
#include "gc_tips_fixture.h"

namespace {

using Id = GameConstants::ImageResId;

// The two dialogs are linked by user_->m_gcLevelBeeNum: the tip's LoadData writes the level's bee
// count there and the banner's LoadData takes its texts from it. A test of the banner alone sets
// that number by hand.
class GcTaskTips : public gctips::GcTipsTest {};

TEST_F(GcTaskTips, TheTipAndTheBannerNameTheLevelAndItsBees) {
    const struct {
        int category, level;
        const char *title, *task, *count;
        int bees;
    } cases[] = {
        {2, 1, "LEVEL 2-1", "Collect 1 Bees", "x1", 1},
        {3, 2, "LEVEL 3-2", "Collect 0 Bees", "x0", 0},
        {1, 3, "LEVEL 1-3", "Collect 12 Bees", "x12", 12},
    };
    // Level n reads entry n - 1, so level 3 has 12 bees. The same list serves every category here;
    // the category number only shows in the title.
    Levels({1, 0, 12});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        tip_->LoadData(c.category, c.level);
        EXPECT_TRUE(tip_->GetGameObject()->ActiveSelf());
        EXPECT_EQ(tip_->m_levelNum, c.level);
        EXPECT_EQ(tip_->m_titleText->GetText(), c.title);
        EXPECT_EQ(tip_->m_taskContentText->GetText(), c.task);
        EXPECT_EQ(user_->m_gcLevelBeeNum, c.bees);
        banner_->LoadData();
        EXPECT_EQ(banner_->m_numText->GetText(), c.count);
        EXPECT_EQ(banner_->m_contentText->GetText(), c.task);
        banner_->CloseDialog();
    }
}

TEST_F(GcTaskTips, TheTipSetsItsPicturesOnEveryOpening) {
    Levels({1});
    // Cleared first, so that the sprite found below must have come from LoadData.
    tip_->m_bgImg->SetSprite(nullptr);
    tip_->LoadData(1, 1);
    const struct {
        engine::Image* image;
        Id id;
    } pictures[] = {{tip_->m_bgImg.Get(), Id::UI_COMMON_PRIZEBG},
                    {tip_->m_titleImg.Get(), Id::UI_COMMON_TITLE},
                    {tip_->m_flowerImg1.Get(), Id::UI_COMMON_FLOWER_1},
                    {tip_->m_flowerImg2.Get(), Id::UI_COMMON_FLOWER_2}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(static_cast<int>(p.id));
        ASSERT_NE(p.image, nullptr);
        // Checked before the comparison, because a missing sprite on both sides would compare
        // equal.
        ASSERT_NE(p.image->GetSprite(), nullptr);
        EXPECT_EQ(p.image->GetSprite(), resources_->GetImageResource(p.id));
    }
}

TEST_F(GcTaskTips, PlayStartsTheLevelAndCloseLeavesItUnstarted) {
    Levels({0, 1});
    tip_->LoadData(4, 2);
    tip_->OnClickPlay();
    EXPECT_FALSE(tip_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(started_, std::vector<int>{2});

    // Raised by hand so that the check after closing can see it cleared.
    user_->m_gameCopyData.m_levelWon = true;
    tip_->LoadData(4, 2);
    tip_->OnClickClose();
    EXPECT_FALSE(tip_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(user_->m_gameCopyData.m_levelWon);
    // The single entry is the one from Play above.
    EXPECT_EQ(started_.size(), 1u) << "closing started the level";
    EXPECT_EQ(user_->m_gcLevelBeeNum, 1);

    // Picked again: the same tip; the back key closes it as its close does.
    user_->m_gameCopyData.m_levelWon = true;
    tip_->LoadData(4, 2);
    EXPECT_EQ(tip_->m_titleText->GetText(), "LEVEL 4-2");
    EXPECT_EQ(tip_->m_taskContentText->GetText(), "Collect 1 Bees");
    tip_->OnBackKey();
    EXPECT_FALSE(tip_->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(user_->m_gameCopyData.m_levelWon);
    EXPECT_EQ(started_.size(), 1u);
}

TEST_F(GcTaskTips, ALevelTheCategoryDoesNotHoldReadsNoBeesWithALogLine) {
    Levels({3});
    // Just below and just above the only level the list holds.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        // A leftover count, so that the 0 below proves LoadData overwrote it.
        user_->m_gcLevelBeeNum = 7;
        tip_->LoadData(1, level);
        EXPECT_EQ(tip_->m_taskContentText->GetText(), "Collect 0 Bees");
        EXPECT_EQ(user_->m_gcLevelBeeNum, 0);
    }
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "is not among the category's levels"), 2);
}

TEST_F(GcTaskTips, TheBannerClosesItselfAfterThreeSecondsAndStartsTheBeesOnce) {
    user_->m_gcLevelBeeNum = 2;
    banner_->LoadData();
    EXPECT_TRUE(banner_->GetGameObject()->ActiveSelf());
    banner_->OnBackKey();  // no button, no back key
    // 2.9 s and then 0.15 s more, 3.05 s in all, bracket the three-second close with a frame or
    // more on either side.
    Run(2.9f);
    EXPECT_TRUE(banner_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(moveStarts_, 0);
    Run(0.15f);
    EXPECT_FALSE(banner_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(moveStarts_, 1);
    Run(5.0f);
    EXPECT_EQ(moveStarts_, 1);

    // Opened again before it closed: still one start, three seconds after the last opening.
    banner_->LoadData();
    Run(1.0f);
    banner_->LoadData();
    // The first opening would have closed 2 s into this run, its own three seconds being up. The
    // count staying at 1 shows that the second opening replaced that timer.
    Run(2.9f);
    EXPECT_EQ(moveStarts_, 1);
    Run(0.15f);
    EXPECT_EQ(moveStarts_, 2);
    Run(5.0f);
    EXPECT_EQ(moveStarts_, 2);
}

}  // namespace
