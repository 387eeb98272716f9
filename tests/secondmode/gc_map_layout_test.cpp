// The map as built: five pages with one node per place on a path that fits
// the reference screen, the panels LoadData fills, and a look at it.

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "gc_map_fixture.h"
#include "scenes/gc_map_pages_builder.h"
#include "economy/num_unit_conversion.h"

namespace gcmaptest {
namespace {

// Checks how the map is built and what LoadData then puts on it. The first two tests read the
// built pages and the path formula without calling LoadData, so they check the builder's work
// rather than loaded data. The next two change coins or saved progress beforehand, since LoadData
// works from them, and the last saves a picture to look at and makes no check of its own.
TEST_F(GcMapTest, EachPageHoldsOneNodeButtonPerPlaceAndTheBeeParentLast) {
    const int places[] = {10, 12, 15, 15, 18};
    ASSERT_EQ(map_->m_categortyObjs->ChildCount(), 5u);
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        GcCategoryDialog* page = Page(c);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->GetGameObject()->ActiveSelf()) << "hidden until shown";
        GameObject* content = page->m_content.Get();
        // Pages count from one and the array from zero, so page 5 reads places[4] and expects 19
        // children: 18 nodes and the bee's parent. The count is asserted because the lines below
        // index children up to places[c - 1].
        ASSERT_EQ(content->ChildCount(), static_cast<size_t>(places[c - 1] + 1));
        for (int k = 0; k < places[c - 1]; ++k) {
            GameObject* node = content->Child(k);
            EXPECT_NE(node->GetComponent<engine::Button>(), nullptr);
            EXPECT_NE(node->GetComponent<engine::Image>(), nullptr);
            EXPECT_NE(node->GetComponent<CopyLevel>(), nullptr);
            ASSERT_NE(node->Child(0), nullptr);
            EXPECT_EQ(node->Child(0)->Name(), "level");
            EXPECT_NE(node->Child(0)->GetComponent<engine::Text>(), nullptr);
        }
        EXPECT_EQ(content->Child(places[c - 1])->ChildCount(), 0u) << "the bee's parent";
        EXPECT_TRUE(page->m_lineTemplate && page->m_rtUIParent);
    }
    EXPECT_FALSE(map_->GetGameObject()->ActiveSelf()) << "hidden at start";
    EXPECT_NE(map_->m_beePrfb->GetComponent<engine::Button>(), nullptr);
}

TEST_F(GcMapTest, ThePathWindsWithinTheScreenWithoutNodesTouching) {
    for (int count : {10, 12, 15, 18}) {
        SCOPED_TRACE(count);
        for (int p = 1; p <= count; ++p) {
            const engine::Vec2 a = scenes::GcPathPoint(p, count);
            // The point is a node's centre and 80 the room kept around it, so x must stay within
            // 460 either side and y within 680.
            EXPECT_LE(std::abs(a.x) + 80, 540);
            EXPECT_GE(a.y - 80, -760) << "above the browser";
            EXPECT_LE(a.y + 80, 760) << "below the top bar";
            // q starts above p, so each pair is measured once, neighbours and distant turns of the
            // path alike.
            for (int q = p + 1; q <= count; ++q) {
                const engine::Vec2 b = scenes::GcPathPoint(q, count);
                EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), 180) << p << " and " << q;
            }
            if (p > 1) {
                const engine::Vec2 before = scenes::GcPathPoint(p - 1, count);
                EXPECT_LE(std::hypot(a.x - before.x, a.y - before.y), 320) << "neighbours stay close";
            }
        }
    }
}

TEST_F(GcMapTest, LoadingFillsTheBackgroundCoinsAndCategoryTip) {
    game_->GiveCoins(1500, false);
    map_->LoadData();
    EXPECT_NE(map_->m_mapBgImgObj->GetSprite(), nullptr);
    // The expected text comes from the current balance, not from 1500, so coins the player already
    // had do not matter.
    EXPECT_EQ(map_->m_coinsNumext->GetText(), NumUnitConversion::NumChange(game_->Coins(), 2));
    EXPECT_EQ(TextOf(map_->m_catetipObj->Child(0)), "1 / 5");
    EXPECT_EQ(gc_->m_categoryItem.m_id, 1);
    EXPECT_EQ(gc_->m_categoryItem.m_levelIndexNum, 10);
}

TEST_F(GcMapTest, SavedProgressBelowOneIsRepairedToTheStart) {
    // Zero and a negative value are both tried, and the repair must reach the run-time category as
    // well as the saved one.
    SetPlace(0, -2, 0);
    map_->LoadData();
    const auto& save = user_->m_gameCopySaveData;
    EXPECT_EQ(save.m_cateIndexLast, 1);
    EXPECT_EQ(save.m_copyLevelLast, 1);
    EXPECT_EQ(save.m_copyLeveIndexLast, 1);
    EXPECT_EQ(user_->m_gameCopyData.m_cateIndex, 1);
    EXPECT_EQ(map_->m_beeTargetObj.Get(), Node(1));
}

TEST_F(GcMapTest, Screenshot) {
    SetHearts(2, MinutesAgo(12));
    SetPlace(1, 3, 3);
    map_->LoadData();
    Seconds(0.5f);
    SaveScreenshot("gc_map");
}

}  // namespace
}  // namespace gcmaptest
