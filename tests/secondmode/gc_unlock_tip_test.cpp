// The tip that the next category is open: Play with the category complete
// or not, Back and the back key, and a saved category out of range.

#include <gtest/gtest.h>

#include "foundation/image_res_id.h"
#include "gc_tips_fixture.h"

namespace {

using Id = GameConstants::ImageResId;

// Play chooses its way by the save: m_cateIndexLast names the category, and that category's
// completion mark decides between the next category and the loading window.
class GcUnlockTip : public gctips::GcTipsTest {};

TEST_F(GcUnlockTip, PlayGoesOnToTheNextCategoryOnlyWhenTheCurrentOneIsComplete) {
    const struct {
        int category;
        bool complete;
        // Exactly one of the two rises by one in each case. A complete category 5, the last one,
        // still takes the next-category way.
        int next, loading;
    } cases[] = {{1, true, 1, 0}, {1, false, 0, 1}, {5, true, 1, 0}, {3, false, 0, 1}};
    for (const auto& c : cases) {
        // Category and mark in one number: 11 is category 1 complete, 30 is category 3 incomplete.
        SCOPED_TRACE(c.category * 10 + c.complete);
        nextCategories_ = loadings_ = 0;
        user_->m_gameCopySaveData.m_gcCateCompleteMarks = {};
        user_->m_gameCopySaveData.m_cateIndexLast = c.category;
        // Categories count from 1 and marks from 0, so category 5 uses marks[4]. The other marks
        // are false.
        user_->m_gameCopySaveData.m_gcCateCompleteMarks[size_t(c.category - 1)] = c.complete;
        unlock_->LoadData();
        EXPECT_TRUE(unlock_->GetGameObject()->ActiveSelf());
        unlock_->OnClickPlay();
        EXPECT_FALSE(unlock_->GetGameObject()->ActiveSelf());
        EXPECT_EQ(nextCategories_, c.next);
        EXPECT_EQ(loadings_, c.loading);
    }
}

TEST_F(GcUnlockTip, BackAndTheBackKeyOnlyCloseTheTip) {
    user_->m_gameCopySaveData.m_cateIndexLast = 2;
    // With the mark set, Play would go on to the next category, so a count of 0 below shows that
    // closing does not.
    user_->m_gameCopySaveData.m_gcCateCompleteMarks[1] = true;
    const auto before = user_->m_gameCopySaveData.m_gcCateCompleteMarks;
    unlock_->LoadData();
    unlock_->OnClickBack();
    EXPECT_FALSE(unlock_->GetGameObject()->ActiveSelf());
    unlock_->LoadData();
    unlock_->OnBackKey();
    EXPECT_FALSE(unlock_->GetGameObject()->ActiveSelf());
    EXPECT_EQ(nextCategories_ + loadings_, 0);
    EXPECT_EQ(user_->m_gameCopySaveData.m_cateIndexLast, 2);
    EXPECT_EQ(user_->m_gameCopySaveData.m_gcCateCompleteMarks, before);
}

TEST_F(GcUnlockTip, TheFlowersAreSetOnOpening) {
    unlock_->m_imgflower1->SetSprite(nullptr);
    unlock_->LoadData();
    EXPECT_EQ(unlock_->m_imgflower1->GetSprite(), resources_->GetImageResource(Id::UI_COMMON_FLOWER_1));
    EXPECT_EQ(unlock_->m_imgflower2->GetSprite(), resources_->GetImageResource(Id::UI_COMMON_FLOWER_2));
    // Rules out that the comparison above matched two missing sprites.
    EXPECT_NE(unlock_->m_imgflower1->GetSprite(), nullptr);
}

TEST_F(GcUnlockTip, ASavedCategoryOutOfRangeReloadsTheMapWithALogLine) {
    // 0 and 6 lie right beside the valid range; as mark indices they would be -1 and 5, outside
    // the five marks.
    for (int category : {0, 6, -1}) {
        SCOPED_TRACE(category);
        loadings_ = 0;
        user_->m_gameCopySaveData.m_cateIndexLast = category;
        unlock_->LoadData();
        unlock_->OnClickPlay();
        EXPECT_EQ(nextCategories_, 0);
        EXPECT_EQ(loadings_, 1);
    }
    // One warning for each of the three values, counted over the whole test.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "is outside 1 to 5; the map reloads it"), 3);
}

}  // namespace
