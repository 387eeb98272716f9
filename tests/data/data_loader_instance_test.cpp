// The seven configuration tables loaded into the container: rows in column
// order, their keys and lists, and what a bad table leaves behind.

#include <gtest/gtest.h>

#include "data_fixture.h"

using engine::Assets;
using engine::LogLevel;

namespace datatest {
namespace {

// Starts a test from seven valid tables; giving Table a name again replaces that table's text,
// which is how the tests spoil one table and leave the rest as they were.
class DataLoaderInstanceTest : public TableTest {
protected:
    // The "h" line in each text is the header row. It is skipped, and the row numbers in the
    // warnings start at 1 with the first row after it.
    static void AllTables() {
        Table("DailyItem", "h\r\n1,1,4,50,-1,2,1,30,8.5\r\n2,1,2,1,-1,-1,-1,0,-1\r\n");
        Table("PropsPriceItem", "h\r\n1,60\r\n2,25\r\n3,100\r\n");
        Table("storeItem", "h\r\n1,25,0,0,0,reward_video,0,0,0,0\r\n2,0,3.99,2.99,1,dovik.removeads,0,0,0,0\r\n"
                           "3,200,1.99,0.99, 0,dovik.coins.200,2,1,3,4,extra\r\n");
        Table("questsItem", "h\r\n1,1,1,0,1,4,50,-1,0\r\n");
        Table("imageItem", "h\r\n1,main/btn_play.png\r\n1,main/again.png\r\n");
        Table("categoryItem", "h\r\n1, 45 ,71,78,8,10,gamecopy/category1/level\r\n");
        Table("gameCopyItem", "h\r\n101,1,1,78,1,-1,0,-1,0\r\n");
    }
};

TEST_F(DataLoaderInstanceTest, AllSevenTablesLoadRowsInColumnOrder) {
    AllTables();
    EXPECT_TRUE(loader_->Initilize());
    EXPECT_TRUE(loader_->FailedTables().empty());
    const auto& day = container_->m_dailyItemTable.at(1);
    EXPECT_EQ(day.m_prizeType_1, 1);
    EXPECT_EQ(day.m_prizeId_1, 4);
    EXPECT_EQ(day.m_prizeNum_1, 50);
    EXPECT_FLOAT_EQ(day.m_discount_1, -1);
    EXPECT_EQ(day.m_prizeType_2, 2);
    EXPECT_EQ(day.m_prizeNum_2, 30);
    EXPECT_FLOAT_EQ(day.m_discount_2, 8.5f);
    EXPECT_EQ(container_->m_propsPriceItemTable.at(3).m_propsPrice, 100);

    const auto& store = container_->m_storeItemTable;
    ASSERT_EQ(store.size(), 3u);
    EXPECT_FALSE(store.at(1).m_removeAds);
    EXPECT_TRUE(store.at(2).m_removeAds);
    EXPECT_TRUE(store.at(3).m_removeAds);  // " 0" is not "0"
    EXPECT_FLOAT_EQ(store.at(2).m_oldPrice, 3.99f);
    EXPECT_EQ(store.at(3).m_item2_count, 4);  // the extra cell is ignored
    // Row 1 carries "reward_video" in the same column, yet the list holds only the ids of rows 2
    // and 3, in row order.
    EXPECT_EQ(container_->m_storeIDList, (std::vector<std::string>{"dovik.removeads", "dovik.coins.200"}));

    EXPECT_EQ(container_->m_questsItemTable.at(1).m_prize_num_1, 50);
    ASSERT_EQ(container_->m_imageItemTable.size(), 2u);  // a repeated id keeps both rows, in order
    EXPECT_EQ(container_->m_imageItemTable[1].m_url, "main/again.png");
    EXPECT_EQ(container_->m_categoryItemTable.at(1).m_path, "gamecopy/category1/level");
    EXPECT_EQ(container_->m_firstStartGcLevel, 45);
    EXPECT_EQ(container_->m_gameCopyItemTable.at(101).m_bgImg, 78);
}

TEST_F(DataLoaderInstanceTest, BadRowEndsTheTableThereAndTheRestStillLoads) {
    AllTables();
    // Row 3 repeats key 1, so loading stops there with rows 1 and 2 kept. The row with key 3 is
    // well formed but comes after the stop and is not loaded.
    Table("DailyItem", "h\r\n1,1,4,50,-1,2,1,30,8\r\n2,1,2,1,-1,-1,-1,0,-1\r\n1,1,1,1,1,1,1,1,1\r\n3,1,1,1,1,1,1,1,1\r\n");
    Table("PropsPriceItem", "h\r\n1,60\r\n2\r\n3,100\r\n");
    // Cells count from 0 and rows from 1: the x is the seventh cell, reported as cell 6 of row 1.
    // With the first row bad, nothing of the table is kept.
    Table("questsItem", "h\r\n1,1,1,0,1,4,x,-1,0\r\n");
    EXPECT_FALSE(loader_->Initilize());
    EXPECT_EQ(loader_->FailedTables(),
              (std::vector<std::string>{"databin/DailyItem", "databin/PropsPriceItem", "databin/questsItem"}));
    EXPECT_EQ(container_->m_dailyItemTable.size(), 2u);
    EXPECT_TRUE(log_.Has(LogLevel::Warning,
                         "DataLoaderInstance::Initilize  LoadDailyItemData Error, m_dailyItemTable count=2"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "databin/DailyItem row 3: the key 1 stands in an earlier row"));
    EXPECT_EQ(container_->m_propsPriceItemTable.size(), 1u);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "databin/PropsPriceItem row 2: the row has 1 cells"));
    EXPECT_TRUE(container_->m_questsItemTable.empty());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "databin/questsItem row 1: cell 6 (\"x\") is not an integer"));
    // The later tables loaded regardless.
    EXPECT_EQ(container_->m_gameCopyItemTable.size(), 1u);
    // A key without a row gives a null pointer, so callers have to test the result before they use
    // it.
    EXPECT_EQ(UserDataContainer::FindRow(container_->m_questsItemTable, 1), nullptr);
}

TEST_F(DataLoaderInstanceTest, MissingTableLeavesAnEmptyTableAndReportsIt) {
    AllTables();
    Assets::ResetForTesting();
    AllTables();
    Table("questsItem", "");  // a text with no rows at all
    Assets::AddMemoryAsset("databin/storeItem.csv", "\n");
    EXPECT_FALSE(loader_->Initilize());
    EXPECT_TRUE(container_->m_questsItemTable.empty());
    EXPECT_TRUE(container_->m_storeIDList.empty());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "DataLoaderInstance::Initilize  LoadQuestsItemData Error, csvData null"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "databin/questsItem holds no rows; the table is empty."));
    EXPECT_EQ(container_->m_imageItemTable.size(), 2u);

    // A reload after the text went away leaves no stale rows behind.
    loader_->LoadImageItemData();
    // Removes the text but not the rows loaded just before, so the empty table below shows that a
    // failed load clears the table itself.
    Assets::ResetForTesting();
    EXPECT_FALSE(loader_->LoadImageItemData());
    EXPECT_TRUE(container_->m_imageItemTable.empty());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "databin/imageItem could not be read ("));
}

// Whatever went wrong, the table gets one line: the file, the reason and
// what stays of the table.
TEST_F(DataLoaderInstanceTest, EachBadTableGetsOneLine) {
    // The third text lacks only its last CR LF: both rows parse and stay, and the warning tells of
    // the cut. In the fourth the cut also leaves row 2 with one cell, so that row is dropped and
    // the same single line gives both reasons.
    struct Case {
        const char* text;  // nullptr: no such table
        size_t rows;
        const char* says;
    } cases[] = {
        {nullptr, 0, "could not be read (Assets: no asset 'databin/PropsPriceItem'"},
        {"", 0, "holds no rows; the table is empty."},
        {"h\r\n1,60\r\n2,25", 2, "the file is cut short; its 2 rows are loaded."},
        {"h\r\n1,60\r\n2", 1, "row 2: the row has 1 cells; the table needs at least 2 (the last row does not end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "missing");
        Assets::ResetForTesting();
        if (c.text) Table("PropsPriceItem", c.text);
        // The log is cleared so the count of one below covers this load alone, not those of
        // earlier cases.
        log_.Clear();
        loader_->LoadPropsPriceItemData();
        EXPECT_EQ(container_->m_propsPriceItemTable.size(), c.rows);
        ASSERT_EQ(log_.Entries().size(), 1u);
        EXPECT_EQ(log_.Count(LogLevel::Warning, {"databin/PropsPriceItem", c.says}), 1) << log_.Entries()[0].text;
    }
}

TEST_F(DataLoaderInstanceTest, CategoryTableWithOnlyItsHeaderLeavesTheFirstLevelUnset) {
    AllTables();
    // 7 marks the field as untouched: a load that reset it without a row to read from would show
    // up as another number.
    container_->m_firstStartGcLevel = 7;
    Table("categoryItem", "h\r\n");
    EXPECT_FALSE(loader_->LoadCategoryItemData());
    EXPECT_EQ(container_->m_firstStartGcLevel, 7);
    EXPECT_TRUE(log_.Has(LogLevel::Warning,
                         "DataLoaderInstance::Initilize  LoadCategoryItemData Error, m_categoryItemTable count=0"));
}

TEST_F(DataLoaderInstanceTest, EmptyLineAtTheEndLosesNoRowButIsReported) {
    AllTables();
    // The text splits into three rows: the header, "1,60" and one with a single empty cell. The
    // table needs 2 cells, so the last row ends the load and the result is false although the
    // price row is in.
    Table("PropsPriceItem", "h\r\n1,60\r\n\r\n");
    EXPECT_FALSE(loader_->LoadPropsPriceItemData());
    EXPECT_EQ(container_->m_propsPriceItemTable.size(), 1u);
}

}  // namespace
}  // namespace datatest
