// The zip reader: stored and deflated entries in stored order, and every
// damaged part left out or refused with its reason.

#include <gtest/gtest.h>

#include "data/zip_archive_reader.h"
#include "zip_builder.h"

namespace datatest {
namespace {

// The reader's second argument is a filter asked by name; returning true takes the entry. Tests
// that are not about filtering pass this one.
bool TakeAll(std::string_view) { return true; }

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST(ZipArchiveReader, ReadsStoredAndDeflatedEntriesInOrder) {
    std::string big(5000, 'q');
    ZipBuilder zip;
    zip.Add("b/one.png", "first").Add("a/two.jpg", big, true).Add("empty.png", "").Add("folder/", "");
    auto contents = ZipArchiveReader::Read(zip.Build(), TakeAll);
    ASSERT_TRUE(contents) << contents.Reason();
    // Four items went in and three come back: the name ending in a slash is a folder, which yields
    // neither an entry nor a problem. The empty file is still an entry.
    ASSERT_EQ(contents->entries.size(), 3u);
    EXPECT_EQ(contents->entries[0].name, "b/one.png");
    EXPECT_EQ(Text(contents->entries[0].data), "first");
    EXPECT_EQ(Text(contents->entries[1].data), big);
    EXPECT_TRUE(contents->entries[2].data.empty());
    EXPECT_TRUE(contents->problems.empty());
}

TEST(ZipArchiveReader, PassedOverEntriesAreNotDecompressed) {
    ZipBuilder zip;
    zip.Add("skip.txt", "x").Add("keep.png", "y");
    std::string bytes = zip.Build();
    // A local header is 30 bytes plus the name, and "skip.txt" has 8 characters, so this is the
    // first data byte. Its CRC no longer matches, and reading the entry would report a problem;
    // the empty problem list shows that the filter is asked first.
    bytes[zip.localOffsets[0] + 30 + 8] = 'Z';  // spoil the skipped entry's data
    auto contents = ZipArchiveReader::Read(bytes, [](std::string_view n) { return n == "keep.png"; });
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->entries.size(), 1u);
    EXPECT_TRUE(contents->problems.empty());
}

TEST(ZipArchiveReader, BadEntriesAreLeftOutWithTheirReasonAndTheRestReads) {
    ZipBuilder zip;
    zip.Add("../evil.png", "a").Add("/abs.png", "b").Add("C:/win.png", "c").Add("crc.png", "data")
        .Add("size.png", "0123456789", true).Add("offset.png", "e").Add("huge.png", "h").Add("ok.png", "fine");
    // Build has to run before the offsets are used, since it fills them. They are indexed in the
    // order of the Add calls, so 3 is crc.png and 7 is ok.png.
    std::string bytes = zip.Build();
    bytes[zip.localOffsets[3] + 30 + 7] = 'X';                           // data no longer matches its CRC
    // Byte 24 of a central record is the uncompressed size. The data is 10 bytes long and the
    // directory now claims 11, while the local header still says 10.
    ZipBuilder::Put32(bytes, zip.centralOffsets[4] + 24, 11);           // one more byte than it inflates to
    ZipBuilder::Put32(bytes, zip.centralOffsets[5] + 42, 0x7FFFFFFF);   // local header far outside
    // The claimed size is 4294967280 bytes for one byte of data. The reader must refuse it from
    // the number and not try to reserve that much.
    ZipBuilder::Put32(bytes, zip.centralOffsets[6] + 24, 0xFFFFFFF0);   // an oversized length field
    auto contents = ZipArchiveReader::Read(bytes, TakeAll);
    ASSERT_TRUE(contents) << contents.Reason();
    ASSERT_EQ(contents->entries.size(), 1u);
    EXPECT_EQ(contents->entries[0].name, "ok.png");
    ASSERT_EQ(contents->problems.size(), 7u);
    // Gives the reason of the first problem with that name, or "(none)", which contains none of
    // the pieces looked for below, so a missing problem fails its check.
    auto reasonOf = [&](const std::string& name) {
        for (const auto& p : contents->problems)
            if (p.name == name) return p.reason;
        return std::string("(none)");
    };
    EXPECT_NE(reasonOf("../evil.png").find(".."), std::string::npos);
    EXPECT_NE(reasonOf("/abs.png").find("absolute"), std::string::npos);
    EXPECT_NE(reasonOf("C:/win.png").find("absolute"), std::string::npos);
    EXPECT_NE(reasonOf("crc.png").find("CRC-32"), std::string::npos);
    EXPECT_NE(reasonOf("size.png").find("size"), std::string::npos);
    EXPECT_NE(reasonOf("offset.png").find("out of bounds"), std::string::npos);
    EXPECT_NE(reasonOf("huge.png").find("larger than"), std::string::npos);
}

// Unlike a bad entry, damage to the end record or the directory gives no partial result: the read
// as a whole fails.
TEST(ZipArchiveReader, DamagedStructureFailsTheWholeRead) {
    ZipBuilder zip;
    zip.Add("a.png", "a");
    std::string good = zip.Build();
    std::string badDir = good;
    ZipBuilder::Put32(badDir, zip.endOffset + 16, 0xFFFFFF00);  // directory offset past the end
    std::string badCount = good;
    // Byte 10 of the end record is the low byte of the total entry count, so the archive claims 9
    // entries while its directory holds one.
    badCount[zip.endOffset + 10] = 9;  // more entries than the directory holds
    // Dropping the last byte cuts into the end record's comment length, so even an archive that is
    // short by a single byte is refused.
    for (const std::string& bytes : {std::string(), std::string("PK"), good.substr(0, good.size() - 1), badDir,
                                     badCount}) {
        EXPECT_FALSE(ZipArchiveReader::Read(bytes, TakeAll));
    }
    // Every shorter prefix, from empty to one byte missing, is read with the result ignored. The
    // point is that no cut makes the reader crash or hang.
    for (size_t n = 0; n < good.size(); ++n) (void)ZipArchiveReader::Read(good.substr(0, n), TakeAll);
}

// Two dots are refused only as a whole path component, so "a..b.png" and "..a/b.png" pass. A
// backslash separates components just as a slash does, and a drive letter is refused even without
// a slash after it.
TEST(ZipArchiveReader, SafeNames) {
    for (const char* name : {"a.png", "background/main.jpg", "a..b.png", "..a/b.png"})
        EXPECT_TRUE(ZipArchiveReader::IsSafeName(name)) << name;
    for (const char* name : {"", "..", "../a", "a/../b", "a\\..\\b", "/a", "\\a", "c:a"})
        EXPECT_FALSE(ZipArchiveReader::IsSafeName(name)) << name;
}

}  // namespace
}  // namespace datatest
