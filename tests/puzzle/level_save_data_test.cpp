/*
 * Checks the saved state of one level: how it starts, how it passes through JSON and when it still
 * belongs to its level. A record built from LevelData gets hint flags and coin entries for each
 * word and, for a grid level, a character grid. ToJson writes it and the JSON constructor reads it
 * back leniently, without looking at the level, so FitsLevel is the separate step that compares
 * the two.
 */
#include "puzzle/level_save_data.h"

#include <gtest/gtest.h>

#include "puzzle/level_data.h"
#include "puzzle_fixture.h"

using puzzletest::GridLevel;
using puzzletest::ListLevel;
using Json = nlohmann::ordered_json;

TEST(LevelSaveData, NewListRecordHasFlagsAndCoinsPerWordAndNoGrid) {
    LevelData level(ListLevel("l", "TACE", {"CAT", "ACE", "TEA"}));
    LevelSaveData record(level);
    EXPECT_TRUE(record.CharacterGrid.empty());
    ASSERT_EQ(record.HintFlags.size(), 3u);
    // In the level's word order.
    EXPECT_EQ(record.HintFlags.begin()->first, "ACE");
    // One flag per letter, all unset. The coin entries below have the same length but start at -1,
    // because 0 is a usable value there.
    EXPECT_EQ(record.HintFlags.begin()->second, std::vector<bool>(3, false));
    EXPECT_EQ(*record.WordCoinIndices.Get("TEA"), std::vector<int32_t>(3, -1));
    EXPECT_EQ(record.ToJson()["character_grid"], Json::array());
    EXPECT_FALSE(record.HasProgress());
}

TEST(LevelSaveData, NewGridRecordMarksWordCellsBlankAndOthersZero) {
    LevelData level(GridLevel("g", "ANT", 3, 4, {{"ANT", false, 1, 0}}));
    LevelSaveData record(level);
    // Cells are written as character codes: ANT covers columns 0 to 2 of row 1, which hold 32, a
    // space still to be filled, while cells of no word hold 0.
    EXPECT_EQ(record.ToJson()["character_grid"],
              Json::parse("[[0,0,0,0],[32,32,32,0],[0,0,0,0]]"));
}

TEST(LevelSaveData, JsonRoundTripKeepsEveryMemberAndOrder) {
    LevelData level(GridLevel("g", "TONE", 3, 3, {{"TON", false, 1, 0}, {"ONE", true, 0, 2}}));
    LevelSaveData record(level);
    // Found words are kept as plain text: "net" is no word of this level, yet it survives the
    // round trip and the record still fits.
    record.FoundWords = {"TON", "net"};
    (*record.HintFlags.Get("ONE"))[1] = true;
    (*record.WordCoinIndices.Get("TON"))[2] = 2;
    *record.Cell(1, 0) = u'T';
    record.ExtraWordCount = 1;
    record.GcLevelMark = true;

    // The ordered JSON type keeps the keys as they were written, so the first key can be checked.
    // Reading back goes through dumped text, as a saved file would.
    const Json written = record.ToJson();
    EXPECT_EQ(written.begin().key(), "found_words");
    LevelSaveData read(Json::parse(written.dump()));
    EXPECT_EQ(read.FoundWords, record.FoundWords);
    EXPECT_EQ(read.HintFlags, record.HintFlags);
    EXPECT_EQ(read.WordCoinIndices, record.WordCoinIndices);
    EXPECT_EQ(read.CharacterGrid, record.CharacterGrid);
    EXPECT_EQ(read.ExtraWordCount, 1);
    EXPECT_TRUE(read.GcLevelMark);
    EXPECT_TRUE(read.FitsLevel(level));
}

TEST(LevelSaveData, MissingOrOddMembersReadAsEmpty) {
    LevelSaveData none(Json::parse(R"({"found_words":["A"]})"));
    EXPECT_EQ(none.FoundWords, std::vector<std::string>{"A"});
    EXPECT_TRUE(none.CharacterGrid.empty());
    EXPECT_TRUE(none.WordCoinIndices.empty());

    // Not what ToJson writes: read as far as it makes sense, never thrown.
    LevelSaveData odd(Json::parse(
        R"({"found_words":[1,"B"],"hint_indices":[{"key":"B"},{"value":[true]},7],
            "character_grid":[5,[65,-3,70000]],"extra_words":"x","gclevel_mark":1})"));
    EXPECT_EQ(odd.FoundWords, std::vector<std::string>{"B"});
    // Of the three hint entries only the one with a key is kept; its missing value reads as an
    // empty flag list.
    ASSERT_EQ(odd.HintFlags.size(), 1u);
    EXPECT_TRUE(odd.HintFlags.Get("B")->empty());
    // The 5 is not a row but still takes a place, so the row after it keeps index 1. In that row
    // 65 is A, while -3 and 70000 do not fit a 16-bit character and become spaces.
    ASSERT_EQ(odd.CharacterGrid.size(), 2u);
    EXPECT_EQ(odd.CharacterGrid[1], (std::vector<char16_t>{u'A', u' ', u' '}));
    EXPECT_EQ(odd.ExtraWordCount, 0);
    EXPECT_FALSE(odd.GcLevelMark);
}

TEST(LevelSaveData, ProgressCountsWordsExtrasAndHintsOnly) {
    LevelData level(GridLevel("g", "ANT", 1, 3, {{"ANT", false, 0, 0}}));
    LevelSaveData record(level);
    EXPECT_FALSE(record.HasProgress());
    (*record.WordCoinIndices.Get("ANT"))[0] = 0;
    *record.Cell(0, 0) = u'A';
    // A coin entry and a letter in a cell have just been set, and neither counts as progress.
    EXPECT_FALSE(record.HasProgress());
    record.ExtraWordCount = 1;
    EXPECT_TRUE(record.HasProgress());
    // Set back to zero so that the hint flag alone has to account for the progress below.
    record.ExtraWordCount = 0;
    (*record.HintFlags.Get("ANT"))[2] = true;
    EXPECT_TRUE(record.HasProgress());
}

TEST(LevelSaveData, RecordOfAnotherLevelVersionDoesNotFit) {
    LevelData before(GridLevel("g", "ANT", 1, 3, {{"ANT", false, 0, 0}}));
    LevelData after(GridLevel("g", "ANTS", 2, 4, {{"ANTS", false, 1, 0}}));
    LevelSaveData record(before);
    EXPECT_TRUE(record.FitsLevel(before));
    EXPECT_FALSE(record.FitsLevel(after));
    // An empty object reads without complaint but gives a record that fits no such level, so check
    // the fit before using a loaded record.
    EXPECT_FALSE(LevelSaveData(Json::object()).FitsLevel(before));
}

TEST(LevelSaveData, CellOutsideTheGridIsNull) {
    LevelData level(GridLevel("g", "ANT", 1, 3, {{"ANT", false, 0, 0}}));
    LevelSaveData record(level);
    EXPECT_EQ(record.Cell(-1, 0), nullptr);
    EXPECT_EQ(record.Cell(0, 3), nullptr);
    EXPECT_EQ(record.Cell(1, 0), nullptr);
    // Column 2 is the last of the three, so the limit lies exactly between it and column 3 above.
    // The pointer leads into the record's own grid: writing through it changes what is saved.
    ASSERT_NE(record.Cell(0, 2), nullptr);
}
