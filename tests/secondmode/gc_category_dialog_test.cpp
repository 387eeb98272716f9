// A category page filled from its rows of the level table: node pictures,
// numbers, places and prizes, the dotted lines drawn once between
// neighbours, and rows or nodes that do not match.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "gc_map_fixture.h"

namespace gcmaptest {
namespace {

// Builds one row of the level table for the tests that refill a page by hand. The category is
// taken from the id, so 114 belongs to category 1. A level of -1 makes a prize node, which also
// gets a different picture, and a prize type of -1 means that slot is empty.
DataStruct::GameCopyItemInfo Row(int id, int place, int level, int prize1, int count1, int prize2, int count2) {
    DataStruct::GameCopyItemInfo row;
    row.m_id = id;
    row.m_categoryId = id / 100;
    row.m_levelIndex = place;
    row.m_bgImg = level == -1 ? 86 : 78;
    row.m_level = level;
    row.m_prizeType_1 = prize1;
    row.m_prizeNum_1 = count1;
    row.m_prizeType_2 = prize2;
    row.m_prizeNum_2 = count2;
    return row;
}

// Places and levels drift apart along the path because a prize node uses up a place but no level.
// Place 5 is a prize node, so place 9 carries level 8.
TEST_F(GcMapTest, NodesTakeTheirRowsNumbersAndPrizes) {
    map_->LoadData();
    ASSERT_EQ(map_->m_levelObjs.size(), 10u);
    struct Case {
        int place;
        int level;
        std::vector<std::pair<int, int>> prizes;
    };
    const Case cases[] = {{1, 1, {}}, {4, 4, {}}, {5, -1, {{4, 100}, {2, 1}}}, {9, 8, {}}, {10, -1, {{4, 300}, {3, 1}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        GameObject* node = Node(c.place);
        CopyLevel* level = Level(node);
        EXPECT_EQ(level->m_index, c.place);
        EXPECT_EQ(level->m_level, c.level);
        GameObject* label = node->Child(0);
        EXPECT_EQ(label->Name(), "level");
        EXPECT_EQ(label->ActiveSelf(), c.level != -1) << "a prize node shows no number";
        if (c.level != -1) {
            EXPECT_EQ(TextOf(label), std::to_string(c.level));
        }
        // Stops the test on a mismatch, since the loop below indexes the node's prizes by the
        // expected count.
        ASSERT_EQ(level->m_levelPrizeList.size(), c.prizes.size());
        for (size_t i = 0; i < c.prizes.size(); ++i) {
            EXPECT_EQ(level->m_levelPrizeList[i].m_id, c.prizes[i].first);
            EXPECT_EQ(level->m_levelPrizeList[i].m_count, c.prizes[i].second);
            EXPECT_EQ(level->m_levelPrizeList[i].m_discount, -1);
        }
        EXPECT_NE(node->GetComponent<engine::Image>()->GetSprite(), nullptr) << "its picture from the archive";
    }
}

TEST_F(GcMapTest, ANodeWithoutAFirstPrizeCarriesTheSecondOnly) {
    map_->LoadData();
    std::vector<DataStruct::GameCopyItemInfo> rows;
    for (int place = 10; place >= 1; --place) rows.push_back(Row(100 + place, place, place, -1, 0, -1, 0));
    // The rows were pushed from place 10 down, so rows[0] is the row for place 10. Its first prize
    // slot is empty and its second holds prize 1, twice.
    rows[0] = Row(110, 10, -1, -1, 0, 1, 2);
    Page(1)->LoadData(rows);
    const auto& prizes = Level(Node(10))->m_levelPrizeList;
    // The empty slot is skipped and not stored as a blank entry, so the second prize moves up to
    // index 0.
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0].m_id, 1);
    EXPECT_EQ(prizes[0].m_count, 2);
}

TEST_F(GcMapTest, EachPageDrawsItsLinesOnceBetweenNeighbouringNodes) {
    for (int category : {1, 5}) {
        SCOPED_TRACE(category);
        SetPlace(category, 1, 1);
        map_->LoadData();
        map_->LoadData();
        GcCategoryDialog* page = Page(category);
        const size_t n = page->m_levelObjs.size();
        // A page of 10 nodes needs 9 lines. The map is loaded twice above, so lines added again on
        // the second fill would show up here.
        ASSERT_EQ(page->m_lineObjs.size(), n - 1) << "filled twice, drawn once";
        // Counts the objects under the parent as well, which catches lines dropped from the list
        // but left in the scene.
        EXPECT_EQ(page->m_rtUIParent->ChildCount(), n - 1);
        for (size_t k = 0; k + 1 < n; ++k) {
            GameObject* line = page->m_lineObjs[k].Get();
            const engine::Vec3 a = At(page->m_levelObjs[k].Get());
            const engine::Vec3 b = At(page->m_levelObjs[k + 1].Get());
            EXPECT_EQ(line->Name(), "UILine");
            EXPECT_TRUE(line->ActiveSelf());
            const engine::Vec3 mid = At(line);
            EXPECT_NEAR(mid.x, (a.x + b.x) / 2, 0.5f);
            EXPECT_NEAR(mid.y, (a.y + b.y) / 2, 0.5f);
            // SizeDelta is in the line's local units, so it is scaled by the parent before being
            // compared with the distance between the nodes.
            const float scale = page->m_rtUIParent->GetTransform()->LossyScale().x;
            const engine::Vec2 size = engine::RectOf(line)->SizeDelta();
            EXPECT_NEAR(size.x * scale, Distance(a, b), 0.5f);
            EXPECT_EQ(size.y, 10);
            // The factor turns radians into degrees: a neighbour straight above gives 90, one
            // level to the right gives 0.
            const float angle = std::atan2(b.y - a.y, b.x - a.x) * 57.29578f;
            EXPECT_NEAR(line->GetTransform()->LocalEulerAngles().z, angle, 0.01f);
        }
    }
}

// A row is matched to its node by place and not by its position in the list. Row 114 therefore
// finds no node and is refused, and leaving out place 7 empties only that node.
TEST_F(GcMapTest, RowsAndNodesThatDoNotMatchAreLoggedAndRefused) {
    testsupport::LogCapture log;
    map_->LoadData();
    std::vector<DataStruct::GameCopyItemInfo> rows;
    rows.push_back(Row(114, 14, 12, -1, 0, -1, 0));  // beyond the page's 10 nodes
    for (int place = 10; place >= 1; --place)
        if (place != 7) rows.push_back(Row(100 + place, place, place, -1, 0, -1, 0));
    // The map has already filled the page once, so this second fill must also clear what place 7
    // got from the first.
    Page(1)->LoadData(rows);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"Row 114", "refused"}), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, {"Place 7", "no row"}), 1);

    // The bee on the empty node opens nothing and changes nothing.
    map_->m_beeTargetObj = Node(7);
    // Place 2 serves as a marker: if either the bee's selection or the node's own click went
    // through, it would be overwritten with 7.
    user_->m_gameCopyData.m_copyLevelIndex = 2;
    map_->SelectBeeNode();
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 2);
    Level(Node(7))->OnClickSelect();
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 2);
    EXPECT_FALSE(Shown(Claim()->GetGameObject()));
}

// Two separate reasons for having no bee. A row promising 30 places on a page of 10 nodes still
// shows the map, while a category without a row leaves every page hidden as well.
TEST_F(GcMapTest, APageShorterThanItsCategoryOrAMissingCategoryRowLeavesTheBeeAlone) {
    testsupport::LogCapture log;
    user_->m_categoryItemTable[1].m_levelIndexNum = 30;
    map_->LoadData();
    EXPECT_TRUE(map_->Shown());
    EXPECT_FALSE(map_->m_beeObj);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"30 places", "10 nodes"}), 1);

    user_->m_categoryItemTable.erase(2);
    SetPlace(2, 1, 1);
    map_->LoadData();
    EXPECT_FALSE(map_->m_beeObj);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"no row 2"}), 1);
    for (size_t k = 0; k < map_->m_categortyObjs->ChildCount(); ++k)
        EXPECT_FALSE(map_->m_categortyObjs->Child(k)->ActiveSelf());
}

TEST_F(GcMapTest, APageOfOneNodeIsLoggedWithoutABee) {
    testsupport::LogCapture log;
    // Children are removed from the front until two are left, only one of which counts as a node.
    // The removal has to be immediate, because the loop waits for the child count to drop.
    GameObject* content = Page(1)->m_content.Get();
    while (content->ChildCount() > 2) GameObject::DestroyImmediate(content->Child(0));
    // The row is shortened to match the single node, so the error for a page shorter than its
    // category does not apply and the bee's own check is reached.
    user_->m_categoryItemTable[1].m_levelIndexNum = 1;
    map_->LoadData();
    EXPECT_EQ(map_->m_levelObjs.size(), 1u);
    EXPECT_FALSE(map_->m_beeObj);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"the bee stays put"}), 1);
}

TEST_F(GcMapTest, ANodesOwnButtonPointsTheRecordAtIt) {
    // The node under the bee: one behind or ahead of it is not played.
    SetPlace(1, 1, 4);
    map_->LoadData();
    // Both fields are cleared after the map has loaded, so the 4s checked below can only come from
    // the click.
    user_->m_gameCopyData.m_copyLevel = 0;
    user_->m_gameCopyData.m_copyLevelIndex = 0;
    CopyLevel* level = Level(Node(4));
    level->OnClickSelect();
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevel, 4);
    EXPECT_EQ(user_->m_gameCopyData.m_copyLevelIndex, 4);
}

}  // namespace
}  // namespace gcmaptest
