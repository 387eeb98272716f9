/*
 * Feeds level texts to LevelData and checks what the record holds, mostly with texts that the
 * fixture's GridLevel and ListLevel write. Building a record only stores its source; the first
 * read of a parsed member such as Words() or IsRefused() parses and checks the text. A text that
 * fails a check leaves the word list empty, sets a reason and logs one error. A LogCapture is
 * therefore set up before that first read, so that the line is counted.
 */
#include "puzzle/level_data.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "data/level_pack.h"
#include "puzzle_fixture.h"
#include "support/level_pack_bytes.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using puzzletest::GridLevel;
using puzzletest::GridWord;
using puzzletest::ListLevel;

namespace {

// Reading Words() parses a level that is not parsed yet, so this call can be the first read. The
// texts come out in the record's own sorted order, not the file's.
std::vector<std::string> Texts(const LevelData& level) {
    std::vector<std::string> out;
    for (const auto& w : level.Words()) out.push_back(w->Word());
    return out;
}

}  // namespace

TEST(LevelData, ParsesOnlyWhenAParsedMemberIsFirstRead) {
    testsupport::LogCapture log;
    // The text is broken on purpose: if the constructor or the two plain members set below caused
    // a parse, an error would already be logged and IsParsed() would be true.
    LevelData level("this is not json", "levels/a/1.json");
    level.LevelNumber = 7;
    level.PackIndex = 1;
    EXPECT_EQ(level.LevelNumber, 7);
    EXPECT_FALSE(level.IsParsed());
    EXPECT_EQ(log.Errors(), 0);

    // This is the first read of a parsed member, so the parse and its refusal happen inside this
    // call.
    EXPECT_TRUE(level.Words().empty());
    EXPECT_TRUE(level.IsParsed());
    // A refused level still gives a JSON object here, so code that looks up keys in it does not
    // meet another JSON type.
    EXPECT_TRUE(level.Json().is_object());
    // Parsed once: a second read logs nothing more.
    EXPECT_TRUE(level.IsRefused());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"levels/a/1.json", "refused", "not JSON"}), 1);
}

TEST(LevelData, WordsSortShorterFirstThenByText) {
    LevelData level(ListLevel("l0", "TEA", {"TEA", "ATE", "EAT", "AT"}));
    // AT comes first with two letters; the three words of equal length follow by text, whatever
    // their order in the file.
    EXPECT_EQ(Texts(level), (std::vector<std::string>{"AT", "ATE", "EAT", "TEA"}));
    EXPECT_EQ(level.Id(), "l0");
    // Found ignoring case; a text of no word finds nothing.
    const LevelWord* ate = level.FindWord("ate");
    ASSERT_NE(ate, nullptr);
    EXPECT_EQ(ate->Word(), "ATE");
    EXPECT_EQ(level.FindWord("TEE"), nullptr);
}

TEST(LevelData, GridWordCoversItsCellsInclusively) {
    // DATE runs down from row 2 in column 3, so its last letter stands in row 2 + 4 - 1 = 5, the
    // last of the six rows. One row fewer and the level would be refused.
    LevelData level(GridLevel("g1", "DATE", 6, 5, {{"DATE", true, 2, 3}}));
    ASSERT_FALSE(level.IsRefused()) << level.RefusalReason();
    EXPECT_EQ(level.Type(), LevelBoardType::Grid);
    EXPECT_EQ(level.RowCount(), 6);
    EXPECT_EQ(level.ColCount(), 5);
    const LevelWord& word = *level.Words()[0];
    EXPECT_EQ(word.EndRow(), 5);
    EXPECT_EQ(word.EndCol(), 3);
    int index = -1;
    EXPECT_EQ(level.GetWordAtCell(4, 3, index), &word);
    // The index is the letter's place within the word: row 4 less start row 2 gives 2, the T.
    EXPECT_EQ(index, 2);
    // The first argument picks the direction, true for vertical. The only word here is vertical,
    // so a horizontal lookup on one of its cells finds nothing.
    EXPECT_EQ(level.FindWordAtCell(false, 4, 3), nullptr);
    EXPECT_EQ(level.GetWordAtCell(1, 3, index), nullptr);
}

TEST(LevelData, CellLookupsPreferTheShorterCrossingWord) {
    // A vertical word of four letters at (2, 3), crossed by a horizontal word of three.
    LevelData level(GridLevel("g2", "SEATRD", 6, 6, {{"DATE", true, 2, 3}, {"SAT", false, 4, 1}}));
    ASSERT_FALSE(level.IsRefused()) << level.RefusalReason();
    int index = -1;
    // Both words put a T on cell (4, 3): DATE as letter 4 - 2 = 2, SAT as letter 3 - 1 = 2. They
    // agree, so the level is accepted, and the lookup without a direction returns the three-letter
    // word.
    const LevelWord* at = level.GetWordAtCell(4, 3, index);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->Word(), "SAT");
    EXPECT_EQ(index, 2);
    // Asking for the vertical word is the way to reach DATE on the shared cell.
    EXPECT_EQ(level.FindWordAtCell(true, 4, 3)->Word(), "DATE");
    EXPECT_EQ(level.FindWordAtCell(false, 5, 3), nullptr);
    EXPECT_EQ(level.GetWordAtCell(5, 3, index)->Word(), "DATE");
    EXPECT_EQ(index, 3);
    EXPECT_EQ(level.GetWordAtCell(0, 0, index), nullptr);
    // A miss also writes the index: it was 3 from the lookup before and is set back to 0, so only
    // the null result tells a miss from a first letter.
    EXPECT_EQ(index, 0);
}

TEST(LevelData, ListLevelReadsNoGridKeys) {
    // The text is parsed back into JSON so that grid keys can be added, which ListLevel does not
    // write.
    nlohmann::json file = nlohmann::json::parse(ListLevel("l1", "TACE", {"CAT", "ACE"}));
    file["rowCount"] = 5;
    file["colCount"] = 5;
    // Entry 0 is CAT in the file, although ACE comes first in the record; the loop below checks
    // both words, so the order does not matter.
    file["words"][0]["rowIndex"] = 3;
    file["words"][0]["coinIndices"] = {0};
    LevelData level(file.dump());
    EXPECT_EQ(level.Type(), LevelBoardType::List);
    EXPECT_EQ(level.RowCount(), 0);
    EXPECT_EQ(level.ColCount(), 0);
    for (const auto& word : level.Words()) {
        EXPECT_FALSE(word->IsVertical());
        EXPECT_EQ(word->StartRow(), 0);
        EXPECT_EQ(word->EndCol(), 0);
        EXPECT_FALSE(word->CoinIndices().has_value());
    }
    int index = 0;
    // In a list level cell (0, 0) gives the first word in sorted order, ACE, and column 1 gives
    // none even though the word has three letters.
    EXPECT_EQ(level.GetWordAtCell(0, 0, index)->Word(), "ACE");
    EXPECT_EQ(level.GetWordAtCell(0, 1, index), nullptr);
    // Keys the record does not read stay in the parsed object.
    EXPECT_EQ(level.Json()["rowCount"], 5);
}

TEST(LevelData, CoinIndicesKeepOrderAndRepeats) {
    LevelData level(GridLevel("g3", "ANT", 1, 3, {{"ANT", false, 0, 0, {2, 0, 2}}}));
    ASSERT_FALSE(level.IsRefused()) << level.RefusalReason();
    // The indices are neither sorted nor reduced to distinct values. The list is optional: a list
    // level has none, as the test above checks, so test it before dereferencing.
    EXPECT_EQ(*level.Words()[0]->CoinIndices(), (std::vector<int>{2, 0, 2}));
    EXPECT_TRUE(level.Words()[0]->HasCoinCells());
}

// Every kind of broken level file is refused with a line naming the file
// and the reason; nothing throws, the record stays empty.
struct BrokenLevel {
    // The name becomes the test's suffix, so it may hold only letters and digits and must be
    // unique in the suite. The reason is a fragment looked for both in RefusalReason() and in the
    // logged line.
    const char* name;
    std::string text;
    const char* reason;
};

class LevelDataRefusal : public ::testing::TestWithParam<BrokenLevel> {};

TEST_P(LevelDataRefusal, IsRefusedWithTheFileAndTheReason) {
    testsupport::LogCapture log;
    LevelData level(GetParam().text, "levels/bad.json");
    EXPECT_TRUE(level.IsRefused());
    EXPECT_TRUE(level.Words().empty());
    EXPECT_NE(level.RefusalReason().find(GetParam().reason), std::string::npos) << level.RefusalReason();
    // Counted after several reads of the refused record, so exactly one line also shows that later
    // reads do not log again.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"levels/bad.json", GetParam().reason}), 1);
}

// Each case should break one rule only, or another check could answer first. CAT from column 0
// needs columns 0 to 2 and leaves a 2-wide grid; on cell (0, 1) CAT has an A where TO has a T; TAT
// needs two Ts where the letters hold one; coin index 3 is past the last letter, 2. The cases in
// raw JSON hold values the helpers cannot write.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, LevelDataRefusal,
    ::testing::Values(
        BrokenLevel{"NotJson", "{\"id\": \"x\", ", "not JSON"},
        BrokenLevel{"NotAnObject", "[1, 2, 3]", "not a JSON object"},
        BrokenLevel{"WordOutsideGrid", GridLevel("g", "CAT", 2, 2, {{"CAT", false, 0, 0}}), "leaves the 2 x 2 grid"},
        BrokenLevel{"NegativeStart", GridLevel("g", "CAT", 3, 3, {{"CAT", true, -1, 0}}), "leaves the 3 x 3 grid"},
        BrokenLevel{"CrossingDisagrees",
                    GridLevel("g", "CATO", 3, 3, {{"CAT", false, 0, 0}, {"TO", true, 0, 1}}), "disagree on the cell"},
        BrokenLevel{"DuplicateWords", ListLevel("l", "CAT", {"CAT", "cat"}), "stands twice"},
        BrokenLevel{"WordNotSpellable", ListLevel("l", "CAT", {"CAT", "TAT"}), "cannot be spelled"},
        BrokenLevel{"NoWords", ListLevel("l", "CAT", {}), "has no words"},
        BrokenLevel{"EmptyWord", ListLevel("l", "CAT", {""}), "has no letters"},
        BrokenLevel{"HugeGrid", GridLevel("g", "CAT", 100000, 100000, {{"CAT", false, 0, 0}}), "outside 1 to 64"},
        BrokenLevel{"UnknownType", R"({"id":"x","type":7,"letters":"CAT","words":[{"word":"CAT"}]})", "board type 7"},
        BrokenLevel{"WrongMemberType", R"({"id":"x","type":1,"letters":5,"words":[{"word":"CAT"}]})",
                    "\"letters\" is not a text"},
        BrokenLevel{"CoinOutsideWord", GridLevel("g", "CAT", 1, 3, {{"CAT", false, 0, 0, {3}}}), "coin index 3"},
        BrokenLevel{"BlankInWord", ListLevel("l", "CA T", {"CA T"}), "blank or a control character"}),
    [](const auto& info) { return std::string(info.param.name); });

// A level of the game's own set reads its text from the pack when first
// parsed: a pack cut after the level list was built refuses the level it
// lost, with one line, and the checks still refuse a text that fails them.
TEST(LevelData, ReadsItsTextFromThePackWhenFirstParsed) {
    testsupport::LogCapture log;
    testsupport::TempFolder dir;
    dir.Write("levels.pack", testsupport::LevelPackBytes({{"levels/a/1.json", ListLevel("l1", "TEA", {"TEA", "ATE"})},
                                                          {"levels/a/2.json", "not json"},
                                                          {"levels/a/3.json", ListLevel("l3", "TEA", {"EAT"})}}));
    auto pack = LevelPack::Open(dir / "levels.pack");
    ASSERT_TRUE(pack.Ok()) << pack.Reason();
    std::vector<std::unique_ptr<LevelData>> levels;
    for (size_t i = 0; i < 3; ++i) levels.push_back(std::make_unique<LevelData>(std::make_shared<LevelFile>(*pack, i)));
    // The cut must come after Open and before the first parsed read, since it is the late read
    // that is tested. Losing the last byte damages only the third text; the first two are still
    // read whole.
    std::filesystem::resize_file(dir / "levels.pack", std::filesystem::file_size(dir / "levels.pack") - 1);
    // The file name is known without reading the text, so asking for it leaves the level unparsed.
    EXPECT_EQ(levels[2]->FileName(), "levels/a/3.json");
    EXPECT_FALSE(levels[2]->IsParsed());

    EXPECT_FALSE(levels[0]->IsRefused()) << levels[0]->RefusalReason();
    EXPECT_EQ(Texts(*levels[0]), (std::vector<std::string>{"ATE", "TEA"}));
    EXPECT_TRUE(levels[1]->IsRefused());
    EXPECT_TRUE(levels[2]->IsRefused());
    EXPECT_NE(levels[2]->RefusalReason().find("cut short"), std::string::npos) << levels[2]->RefusalReason();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"\"levels/a/2.json\" refused", "not JSON"}), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"\"levels/a/3.json\" refused", "it cannot be read"}), 1);
    // Two errors in all, one for each refused level, so the intact level logged nothing.
    EXPECT_EQ(log.Errors(), 2);
}

TEST(LevelData, DefaultRecordIsEmptyAndQuiet) {
    testsupport::LogCapture log;
    // With no text given, reading the words finds none and logs nothing, unlike a text that is not
    // JSON.
    LevelData level;
    EXPECT_TRUE(level.Words().empty());
    EXPECT_EQ(level.FindWord("A"), nullptr);
    EXPECT_EQ(log.Errors(), 0);
}
