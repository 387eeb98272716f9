// The level pack: its index read and checked at opening, every kind of
// damage refused with the file and the reason, and each text read from disk
// only when asked for.

#include "data/level_pack.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/level_pack_bytes.h"
#include "support/temp_folder.h"

namespace {

using testsupport::LevelPackBytes;
using testsupport::PackRecord;
using testsupport::RawLevelPack;

class LevelPackTest : public ::testing::Test {
protected:
    // Each call writes to the same file name, so a second pack in one test replaces the first on
    // disk.
    std::string Write(const std::string& bytes) {
        dir_.Write("levels.pack", bytes);
        return dir_ / "levels.pack";
    }
    testsupport::TempFolder dir_;
};

TEST_F(LevelPackTest, OpensByItsIndexAndReadsEachTextByName) {
    // The third text holds a zero byte, so its length of 2 is given; built from the literal alone,
    // the string would end before the first byte. The empty second text checks that length 0 is
    // allowed.
    const std::string path = Write(LevelPackBytes({{"levels/a/1.json", "{\"id\":\"one\"}"},
                                                   {"levels/a/2.json", ""},
                                                   {"levels/b/1.json", std::string("\0\xff", 2)}}));
    auto pack = LevelPack::Open(path);
    ASSERT_TRUE(pack.Ok()) << pack.Reason();
    // The first star unwraps the result of Open, the second follows the pointer inside it.
    const LevelPack& levels = **pack;
    ASSERT_EQ(levels.Size(), 3u);
    EXPECT_EQ(levels.At(1).name, "levels/a/2.json");
    EXPECT_EQ(levels.Find("levels/b/1.json"), 2u);
    EXPECT_EQ(levels.Find("levels/b/2.json"), std::nullopt);
    // ValueOr turns a failed read into "?", which matches none of the expected texts, so a failure
    // shows up as a plain mismatch.
    EXPECT_EQ(levels.ReadText(0).ValueOr("?"), "{\"id\":\"one\"}");
    EXPECT_EQ(levels.ReadText(1).ValueOr("?"), "");
    EXPECT_EQ(levels.ReadText(2).ValueOr("?"), std::string("\0\xff", 2));
    // An empty pack is a pack.
    auto empty = LevelPack::Open(Write(LevelPackBytes({})));
    ASSERT_TRUE(empty.Ok()) << empty.Reason();
    EXPECT_EQ((*empty)->Size(), 0u);
}

// Texts are read when asked for: a pack cut after it was opened fails the
// read of what it lost, with the entry's name, and still gives the rest.
TEST_F(LevelPackTest, ATextIsReadFromDiskWhenAskedFor) {
    const std::string path = Write(LevelPackBytes({{"one.json", "first"}, {"two.json", "second"}}));
    auto pack = LevelPack::Open(path);
    ASSERT_TRUE(pack.Ok()) << pack.Reason();
    // Opening has already checked the full file. Cutting one byte now takes the last letter of
    // "second" and leaves "first" whole, so just the second read fails.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
    EXPECT_EQ((*pack)->ReadText(0).ValueOr("?"), "first");
    auto lost = (*pack)->ReadText(1);
    ASSERT_FALSE(lost.Ok());
    EXPECT_NE(lost.Reason().find(path), std::string::npos) << lost.Reason();
    EXPECT_NE(lost.Reason().find("two.json cannot be read"), std::string::npos) << lost.Reason();
    EXPECT_NE(lost.Reason().find("cut short"), std::string::npos) << lost.Reason();
}

// The name labels the case in the test output, and reason is a fragment expected within the full
// message, so it need not be the whole sentence.
struct Damage {
    const char* name;
    std::string bytes;
    const char* reason;
};

// The test library finds this by argument lookup, so it must stay in the same namespace as Damage.
// Without it the parameter would be printed as raw bytes.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

// LevelPackTest already derives from Test, so the bare parameter interface is added; TestWithParam
// would bring in a second Test base.
class DamagedLevelPack : public LevelPackTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedLevelPack, IsRefusedWithTheFileAndTheReason) {
    const std::string path = Write(GetParam().bytes);
    auto pack = LevelPack::Open(path);
    ASSERT_FALSE(pack.Ok());
    EXPECT_NE(pack.Reason().find("level pack '" + path + "' refused: "), std::string::npos) << pack.Reason();
    EXPECT_NE(pack.Reason().find(GetParam().reason), std::string::npos) << pack.Reason();
}

// A pack of two levels, "a" and "b", and spoilt versions of it. Records
// take 10 bytes and the name; the texts start at 20 + 22.
const std::string kSound = LevelPackBytes({{"a", "{}"}, {"b", "[]"}});

// Overwrites bytes in place and keeps the length of 46, so one field is spoilt and the rest still
// fits. The patch has to end within the pack, or the second substr throws.
std::string Spoilt(size_t at, const std::string& bytes) {
    return kSound.substr(0, at) + bytes + kSound.substr(at + bytes.size());
}

// The header has its version at byte 8, entry count at 12 and index length at 16. One record named
// "a" takes 11 bytes, so its text belongs at 20 + 11 = 31: 32 leaves a gap and 20 lies in the
// index. RawLevelPack's last number replaces the true count: 1 leaves 11 of 22 index bytes unread.
// With 3, the twelve-letter name makes the index 22 + 11 = 33 bytes, so the count itself passes
// and the fault appears at entry 3. The overlong text is refused for its size before its end is
// compared with the file.
INSTANTIATE_TEST_SUITE_P(
    LevelPack, DamagedLevelPack,
    ::testing::Values(
        Damage{"empty", "", "it is 0 bytes long, shorter than its header of 20 bytes"},
        Damage{"half a header", kSound.substr(0, 10), "it is 10 bytes long"},
        Damage{"another file", Spoilt(0, "PK\x03\x04"), "does not start with \"DVKLEVEL\" (not a level pack)"},
        Damage{"a later version", Spoilt(8, "\x02"), "it is of version 2; this game reads version 1"},
        Damage{"a huge index", Spoilt(16, "\xff\xff\xff\xff"), "index of 4294967295 bytes is larger than"},
        Damage{"an index past the end", kSound.substr(0, 30),
               "index of 22 bytes runs past the end of the file at byte 30"},
        Damage{"a huge count", Spoilt(12, "\xff\xff\xff\xff"),
               "it counts 4294967295 entries, more than its index of 22"},
        Damage{"cut in the texts", kSound.substr(0, kSound.size() - 1),
               "entry 2 (b) ends at byte 46, past the end of the file at byte 45 (cut short?)"},
        Damage{"overlapping texts", RawLevelPack({{"a", 42, 2}, {"b", 43, 1}}, "{}"),
               "entry 2 (b) starts at byte 43, inside the entry before it, which ends at byte 44"},
        Damage{"a text inside the index", RawLevelPack({{"a", 20, 1}}, "x"),
               "entry 1 (a) starts at byte 20, inside the index"},
        Damage{"a gap", RawLevelPack({{"a", 32, 1}}, " x"),
               "entry 1 (a) starts at byte 32, leaving a gap after byte 31"},
        Damage{"bytes after the last text", kSound + "\n", "1 bytes follow the text of its last entry"},
        Damage{"index bytes left over", RawLevelPack({{"a", 42, 1}, {"b", 43, 1}}, "xy", 1),
               "its index has 11 bytes after its last entry"},
        Damage{"a record cut by the index's end", RawLevelPack({{"abcdefghijkl", 53, 1}, {"b", 54, 0}}, "x", 3),
               "entry 3 runs past the end of the index"},
        Damage{"a name past the index", Spoilt(28, "\xff\xff"), "the name of entry 1 runs past the end of the index"},
        Damage{"a nameless entry", RawLevelPack({{"abc", 43, 1}, {"", 44, 1}}, "xy"), "entry 2 has no name"},
        Damage{"a name twice", RawLevelPack({{"a", 42, 1}, {"a", 43, 1}}, "xy"), "entries 1 and 2 are both named 'a'"},
        Damage{"a text too long for a level", RawLevelPack({{"a", 31, 2u << 20}}, "x"),
               "entry 1 (a) is 2097152 bytes long, more than the 1048576 bytes a level may take"}));

TEST_F(LevelPackTest, WhatIsNoFileCannotBeOpened) {
    // A folder is a case of its own because on some systems it can be opened like a file and fails
    // only when read.
    std::filesystem::create_directory(dir_ / "folder");
    // Both must fail at the reading step, with the path in the message, and not be taken for a
    // pack of 0 bytes.
    for (const std::string name : {"folder", "missing"}) {
        auto pack = LevelPack::Open(dir_ / name);
        ASSERT_FALSE(pack.Ok()) << name;
        EXPECT_NE(pack.Reason().find("level pack cannot be read"), std::string::npos) << pack.Reason();
        EXPECT_NE(pack.Reason().find(dir_ / name), std::string::npos) << pack.Reason();
    }
}

}  // namespace
