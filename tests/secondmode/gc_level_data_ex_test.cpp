// A second-mode level read from its file: the collect keys, and the levels
// refused because their bees could never all be collected.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "secondmode/game_copy_main.h"
#include "secondmode/gc_level_data_ex.h"
#include "support/log_capture.h"
#include "game_copy_main_fixture.h"

namespace {

using gctest::Bee;
using gctest::LevelJson;
using nlohmann::json;

// Feeds GcLevelDataEx a good level text with one thing changed per case, and checks what it keeps
// or why it refuses. Levels that differ only in their collect keys must stay playable, with the
// bees and step limit that the keys allow. Levels whose bees cannot all be collected, or whose
// text cannot be read, must end up without bees and log their reason once. The last test covers
// how level file names are put together.
struct ReadCase {
    const char* name;
    std::function<void(json&)> edit;
    size_t bees;
    int maxStep;
};

TEST(GcLevelDataExTest, ReadsTheCollectKeys) {
    const ReadCase cases[] = {
        {"as shipped", [](json&) {}, 2, 3},
        {"no ExistCollectItemData: MaxStep and items ignored", [](json& j) { j.erase("ExistCollectItemData"); }, 0, 0},
        {"ExistCollectItemData false", [](json& j) { j["ExistCollectItemData"] = false; }, 0, 0},
        {"ExistCollectItemData not a boolean", [](json& j) { j["ExistCollectItemData"] = 1; }, 0, 0},
        {"no MaxStep", [](json& j) { j.erase("MaxStep"); }, 2, 0},
        {"empty CollectItemInfo: a target of 0", [](json& j) { j["CollectItemInfo"] = json::array(); }, 0, 3},
        {"no CollectItemInfo", [](json& j) { j.erase("CollectItemInfo"); }, 0, 3},
        {"an item without its coin", [](json& j) { j["CollectItemInfo"][1].erase("CollectItemCoin"); }, 2, 3},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new copy for each case, so a key erased in one is back in the next.
        json level = LevelJson();
        c.edit(level);
        GcLevelDataEx ex(level.dump(), "level1.json");
        EXPECT_TRUE(ex.IsPlayable()) << ex.RefusalReason();
        EXPECT_EQ(ex.m_collectItems.size(), c.bees);
        EXPECT_EQ(ex.m_maxStep, c.maxStep);
        // Progress is not part of the file, so both counters start at 0 whatever the keys say.
        EXPECT_EQ(ex.m_collectedNum, 0);
        EXPECT_EQ(ex.m_usedStep, 0);
    }
}

TEST(GcLevelDataExTest, KeepsEachItemInFileOrder) {
    GcLevelDataEx ex(LevelJson().dump());
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(ex.m_collectItems.size(), 2u);
    const GcCollectItemInfo& second = ex.m_collectItems[1];
    EXPECT_EQ(second.m_collectIndex, 2);
    // The link is the other bee's number, not its place in the list: bee 2 waits for bee 1, which
    // is at index 0.
    EXPECT_EQ(second.m_preItemIndex, 1);
    // The row is in x and the column in y. The two values differ, so a swap would be noticed.
    EXPECT_EQ(second.m_cell.x, 4);  // row
    EXPECT_EQ(second.m_cell.y, 2);  // column
    EXPECT_EQ(second.m_coin, 5);
    EXPECT_EQ(ex.m_collectItems[0].m_preItemIndex, -1);
    // The record underneath is the level's own.
    EXPECT_EQ(ex.m_levelData->Words().size(), 4u);
}

// Holds the finished text and not an edit, because two of the cases are not JSON at all.
struct RefusalCase {
    const char* name;
    std::string text;
    const char* reason;  // a piece of the logged reason
};

std::string With(const std::function<void(json&)>& edit) {
    json level = LevelJson();
    edit(level);
    return level.dump();
}

TEST(GcLevelDataExTest, RefusesLevelsThatCannotBeWon) {
    // Bee takes number, row, column and predecessor. The unedited second bee is on row 4 and is
    // accepted, so row 5 is the first one below the board. A missing predecessor reads 0 and not
    // -1, so it asks for a bee 0 that does not exist. Bees 1 and 2 waiting for each other could
    // neither of them be collected first.
    const RefusalCase cases[] = {
        {"two bees on one cell",
         With([](json& j) { j["CollectItemInfo"][1] = Bee(2, 1, 0, 1); }), "shares its cell"},
        {"a bee below the board", With([](json& j) { j["CollectItemInfo"][1] = Bee(2, 5, 0, 1); }), "off the board"},
        {"a bee left of the board", With([](json& j) { j["CollectItemInfo"][0] = Bee(1, 0, -1, -1); }), "off the board"},
        {"a bee right of the board", With([](json& j) { j["CollectItemInfo"][1] = Bee(2, 0, 4, 1); }), "off the board"},
        {"a bee on no word", With([](json& j) { j["CollectItemInfo"][1] = Bee(2, 1, 1, 1); }), "not on a word"},
        {"a predecessor that is no bee",
         With([](json& j) { j["CollectItemInfo"][1] = Bee(2, 4, 2, 7); }), "does not have"},
        {"a missing predecessor reads 0, no bee",
         With([](json& j) { j["CollectItemInfo"][1].erase("CollectPreItemIndex"); }), "does not have"},
        {"bees waiting for each other",
         With([](json& j) { j["CollectItemInfo"][0] = Bee(1, 1, 0, 2); }), "waits for itself"},
        {"two bees with one number", With([](json& j) { j["CollectItemInfo"][1] = Bee(1, 4, 2, -1); }), "numbered"},
        {"a text that is not JSON", "{\"id\": \"broken\", ", "level1.json"},
        {"an empty text (never fetched)", "", "level1.json"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to exist before the level, which logs its refusal while being constructed. A new
        // capture per case keeps earlier lines out of the counts.
        testsupport::LogCapture log;
        GcLevelDataEx ex(c.text, "gamecopy/category1/level1.json");
        EXPECT_FALSE(ex.IsPlayable());
        // One bad bee empties the whole list, even where the other bee was fine.
        EXPECT_TRUE(ex.m_collectItems.empty());
        EXPECT_NE(ex.RefusalReason(), "");
        // One line names the file and the reason.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, {"gamecopy/category1/level1.json", "refused"}), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, c.reason), 1) << ex.RefusalReason();
    }
}

// The number is added straight to the path, and 9 and 12 show that one digit gets no padding.
TEST(GcLevelDataExTest, NamesLevelFilesFromOneWithoutLeadingZeros) {
    const std::string path = "gamecopy/category2/level";
    EXPECT_EQ(GcLevelFileName(path, 1), "gamecopy/category2/level1.json");
    EXPECT_EQ(GcLevelFileName(path, 9), "gamecopy/category2/level9.json");
    EXPECT_EQ(GcLevelFileName(path, 12), "gamecopy/category2/level12.json");
}

}  // namespace
