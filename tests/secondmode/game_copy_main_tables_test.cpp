// The mode's two tables as the game reads them: category rows past the
// fifth or without a path to play refused one by one, nodes off their
// category's path refused, and a place without a node reported.

#include <gtest/gtest.h>

#include "data/data_fixture.h"
#include "data/data_loader_instance.h"
#include "support/log_capture.h"

namespace {

using engine::Assets;
using engine::LogLevel;

class GcTablesTest : public datatest::TableTest {
protected:
    testsupport::LogCapture log_;
};

TEST_F(GcTablesTest, CategoryRowsTheModeCannotPlayAreRefusedAlone) {
    Table("categoryItem",
          "h\r\n1,20,71,78,8,10,gamecopy/category1/level\r\n"
          "2,40,72,79,0,12,gamecopy/category2/level\r\n"   // no levels
          "3,60,73,80,12,12,gamecopy/category3/level\r\n"  // no place for the prize
          "4,80,74,81,12,15,\r\n"                          // no path
          "5,100,75,82,15,18,gamecopy/category5/level\r\n"
          "6,120,75,82,15,18,gamecopy/category6/level\r\n");  // a sixth category
    EXPECT_TRUE(loader_->LoadCategoryItemData());
    const auto& table = container_->m_categoryItemTable;
    EXPECT_EQ(table.size(), 2u);
    EXPECT_TRUE(table.count(1) && table.count(5));
    EXPECT_EQ(container_->m_firstStartGcLevel, 20);
    for (const char* piece : {"category 2: it has no levels", "category 3: its path needs more places",
                              "category 4: its level files have no path", "category 6: the mode has categories 1 to 5"})
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"databin/categoryItem", piece, "the row is refused"}), 1) << piece;
}

TEST_F(GcTablesTest, NodesOffTheirPathAreRefusedAndGapsReported) {
    Table("categoryItem", "h\r\n1,20,71,78,2,3,gamecopy/category1/level\r\n");
    Table("gameCopyItem",
          "h\r\n101,1,1,78,1,-1,0,-1,0\r\n"
          "102,1,4,78,2,-1,0,-1,0\r\n"    // past the path's 3 places
          "103,1,3,78,-1,4,50,-1,0\r\n"
          "104,7,1,78,1,-1,0,-1,0\r\n"    // no such category
          "105,1,2,78,9,-1,0,-1,0\r\n");  // past the 2 levels
    ASSERT_TRUE(loader_->LoadCategoryItemData());
    EXPECT_TRUE(loader_->LoadGameCopyItemData());
    const auto& nodes = container_->m_gameCopyItemTable;
    EXPECT_EQ(nodes.size(), 2u);
    EXPECT_TRUE(nodes.count(101) && nodes.count(103));
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"node 102", "place 4 is outside 1 to 3", "refused"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"node 104", "category 7 is not in the category table"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, {"node 105", "level 9 is outside 1 to 2"}), 1);
    EXPECT_EQ(log_.Count(LogLevel::Warning, "category 1 has no node at place 2."), 1);
}

}  // namespace
