// Packing files and folders: deflated entries with their sizes, checksums
// and packing time; links left out; a failed pack leaves the old archive.

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "data/zip_archive_reader.h"
#include "effects/zip_archive_util.h"
#include "effects/zip_unpack_helper.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "zip_test_files.h"

namespace effectstest {
namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// These tests pack files and folders with ZipArchiveUtil and check the archive from several sides.
// ListArchive reads the recorded sizes, methods, checksums and times, ReadBack recovers the
// contents through ZipArchiveReader, and some tests unpack with ZipUnpackHelper and compare the
// resulting tree. The checksum worked out here with zlib gives an expected value that does not
// come from the archive. The fixture packs one tree before each of its tests; the remaining tests
// make their own folders.
uint32_t Crc(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// Bytes that deflate poorly, so blocks and levels really matter.
std::string Noise(size_t size) {
    std::string bytes(size, '\0');
    // The fixed start makes the result depend on the size alone, so a test can call Noise again
    // for the expected bytes instead of keeping them. The state wraps at 32 bits and its top byte
    // is used; the first byte is 211.
    uint32_t state = 12345;
    for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    return bytes;
}

std::map<std::string, std::string> ReadBack(const std::string& archivePath) {
    std::map<std::string, std::string> files;
    // The filter accepts every name, so the map shows the whole archive. Two entries of one name
    // would collapse into the later one.
    auto contents = ZipArchiveReader::Read(ReadFile(archivePath), [](std::string_view) { return true; });
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value. The
    // early return then hands back an empty map, which also fails the caller's comparison.
    EXPECT_TRUE(contents) << contents.Reason();
    if (!contents) return files;
    EXPECT_TRUE(contents->problems.empty());
    for (const auto& entry : contents->entries) files[entry.name] = {entry.data.begin(), entry.data.end()};
    return files;
}

class PackedTree : public ::testing::Test {
protected:
    void SetUp() override {
        source.Write("a.txt", "alpha alpha alpha");
        source.Write("img/b.png", Noise(3000));
        // Folders without files: the tests expect two entries in the archive, so these leave no
        // trace in it.
        fs::create_directories(source / "empty/inner");
        // The clock is read on both sides of the packing, so an entry's time can be checked
        // against a range instead of one exact second.
        before = std::time(nullptr);
        ASSERT_TRUE(ZipArchiveUtil::PackFolder(source.Path(), archive)) << "packing failed";
        after = std::time(nullptr);
    }
    TempFolder source, out;
    // Uses `out`, which therefore has to be declared before it. The archive lies outside `source`,
    // so packing the tree cannot pick up the archive itself.
    std::string archive = out / "tree.zip";
    time_t before = 0, after = 0;
};

TEST_F(PackedTree, HoldsOneDeflatedEntryPerFileWithSizeChecksumAndPackingTime) {
    auto entries = ListArchive(archive);
    ASSERT_EQ(entries.size(), 2u);
    // The order matters as well: entries are compared by position, with a.txt first.
    const std::string expected[][2] = {{"a.txt", source.Read("a.txt")}, {"img/b.png", source.Read("img/b.png")}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(entries[i].name, expected[i][0]);
        EXPECT_EQ(entries[i].method, ZIP_CM_DEFLATE);
        EXPECT_EQ(entries[i].size, expected[i][1].size());
        EXPECT_EQ(entries[i].crc, Crc(expected[i][1]));
        // The format keeps local time to two seconds.
        EXPECT_GE(entries[i].mtime, before - 2);
        EXPECT_LE(entries[i].mtime, after + 2);
    }
}

TEST_F(PackedTree, UnpacksIntoTheWorkingFolderWhenNoTargetIsGiven) {
    TempFolder work;
    work.Write("a.txt", "an older a.txt, replaced");
    fs::path previous = fs::current_path();
    {
        // The guard restores the old folder at the end of this block, also when the assertion
        // below leaves the test early.
        WorkingFolder inside(work.Path());
        auto unpacked = ZipUnpackHelper::UnpackFile(archive, "");
        ASSERT_TRUE(unpacked) << unpacked.Reason();
    }
    EXPECT_EQ(fs::current_path(), previous);
    EXPECT_EQ(Tree(work.Path()), (std::map<std::string, std::string>{
                                     {"a.txt", source.Read("a.txt")},
                                     {"img", "<folder>"},
                                     {"img/b.png", source.Read("img/b.png")}}));
}

TEST_F(PackedTree, UnpacksFlatSideBySideMakingTheFolder) {
    // None of these three nested folders exists yet. Flat unpacking has to make them, and then
    // drops "img/" so that img/b.png becomes b.png directly inside.
    std::string target = out / "flat/made/here";
    auto unpacked = ZipUnpackHelper::UnpackFileFlat(archive, target);
    ASSERT_TRUE(unpacked) << unpacked.Reason();
    EXPECT_EQ(Tree(target), (std::map<std::string, std::string>{{"a.txt", source.Read("a.txt")},
                                                                 {"b.png", source.Read("img/b.png")}}));
}

TEST_F(PackedTree, UnpacksFromAnOpenStream) {
    std::ifstream file(archive, std::ios::binary);
    std::istringstream memory(ReadFile(archive));
    // The casts give both pointers one type, as the list needs. A file and a memory stream must
    // unpack alike, each into a fresh folder so neither can pass on the other's files.
    for (std::istream* stream : {static_cast<std::istream*>(&file), static_cast<std::istream*>(&memory)}) {
        TempFolder target;
        auto unpacked = ZipUnpackHelper::UnpackStream(*stream, target.Path());
        ASSERT_TRUE(unpacked) << unpacked.Reason();
        EXPECT_EQ(target.Read("img/b.png"), source.Read("img/b.png"));
        EXPECT_EQ(target.Read("a.txt"), source.Read("a.txt"));
    }
}

TEST(ZipArchiveUtil, PackFileNamesTheEntryByTheFileAlone) {
    TempFolder folder;
    folder.Write("deep/down/notes.txt", Noise(5000));
    std::string archive = folder / "one.zip";
    ASSERT_TRUE(ZipArchiveUtil::PackFile(folder / "deep/down/notes.txt", archive));
    auto entries = ListArchive(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].method, ZIP_CM_DEFLATE);
    // The folders "deep/down" must not appear in the name, though the source was given with its
    // full path.
    EXPECT_EQ(ReadBack(archive), (std::map<std::string, std::string>{{"notes.txt", Noise(5000)}}));
}

TEST(ZipArchiveUtil, PackFileInBlocksOfAnySize) {
    struct Case {
        int level;
        int blockSize;
        size_t fileSize;
    };
    // Together the cases run from level 0 to 9. With blocks of 7, a file of 1000 bytes takes 142
    // full blocks and a last one of 6, which must be packed without padding; the empty file must
    // still give an entry, of size 0.
    const Case cases[] = {
        {5, 1 << 20, 10000},  // one read takes the whole file
        {9, 1, 3001},         // one byte a read
        {1, 7, 1000},         // blocks that do not divide the file
        {0, 4096, 0},         // an empty file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", block " + std::to_string(c.blockSize));
        TempFolder folder;
        folder.Write("data.bin", Noise(c.fileSize));
        std::string archive = folder / "blocks.zip";
        auto packed = ZipArchiveUtil::PackFile(folder / "data.bin", archive, c.level, c.blockSize);
        ASSERT_TRUE(packed) << packed.Reason();
        auto entries = ListArchive(archive);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].size, c.fileSize);
        EXPECT_EQ(entries[0].crc, Crc(Noise(c.fileSize)));
        EXPECT_EQ(ReadBack(archive), (std::map<std::string, std::string>{{"data.bin", Noise(c.fileSize)}}));
    }
}

TEST(ZipArchiveUtil, EmptyFolderMakesAnArchiveOfNoEntries) {
    TempFolder folder, out;
    std::string archive = out / "none.zip";
    out.Write("none.zip", "an older archive");
    ASSERT_TRUE(ZipArchiveUtil::PackFolder(folder.Path(), archive));
    // ListArchive returns an empty list both for an archive without entries and for one that does
    // not open, so this flag is needed to tell them apart.
    bool opened = false;
    EXPECT_TRUE(ListArchive(archive, &opened).empty());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(ZipUnpackHelper::UnpackFile(archive, out / "into"));
}

TEST(ZipArchiveUtil, LinksInAPackedFolderAreSkippedWithAReason) {
    TempFolder folder, out;
    folder.Write("a.txt", "real");
    folder.Write("sub/c.txt", "also real");
    fs::create_directory_symlink("..", folder / "sub/up");  // would loop if followed
    fs::create_symlink(folder / "a.txt", folder / "alias.txt");
    // Capturing starts before the pack, so both link warnings are caught.
    testsupport::LogCapture log;
    ASSERT_TRUE(ZipArchiveUtil::PackFolder(folder.Path(), out / "links.zip"));
    EXPECT_EQ(ReadBack(out / "links.zip"),
              (std::map<std::string, std::string>{{"a.txt", "real"}, {"sub/c.txt", "also real"}}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is a link and is not packed"), 2);
}

TEST(ZipArchiveUtil, MissingSourceIsNamedAndNothingIsWritten) {
    TempFolder folder;
    std::string missing = folder / "nowhere/gone.txt";
    // The names count the arguments: the short call and the one with level and block size must
    // give the same reason.
    auto two = ZipArchiveUtil::PackFile(missing, folder / "a.zip");
    auto four = ZipArchiveUtil::PackFile(missing, folder / "b.zip", 5, 1024);
    ASSERT_FALSE(two);
    ASSERT_FALSE(four);
    EXPECT_EQ(two.Reason(), "File: " + missing + " not exist!");
    EXPECT_EQ(four.Reason(), "File: " + missing + " not exist!");
    // Both archives would have gone into this folder, so it also shows that no temporary file
    // stays behind.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(ZipArchiveUtil, FailedPackLeavesTheOldArchiveAndNoTemporary) {
    TempFolder sources;
    sources.Write("ok/a.txt", "fine");
    // A good file beside the oversized one: the folder as a whole must fail, not come out as an
    // archive of the files that fit.
    sources.Write("big/a.txt", "fine");
    // Sparse: refused by its size, never read.
    { std::ofstream(sources / "big/huge.bin"); }
    // One byte over the limit, the smallest size that must be refused.
    fs::resize_file(sources / "big/huge.bin", ZipArchiveUtil::kMaxFileSize + 1);
    sources.Write("data.bin", "data");

    struct Case {
        const char* what;
        std::function<engine::Result<void>(const std::string& archive)> pack;
    };
    const Case cases[] = {
        {"a file too large", [&](auto& a) { return ZipArchiveUtil::PackFolder(sources / "big", a); }},
        {"a missing folder", [&](auto& a) { return ZipArchiveUtil::PackFolder(sources / "nothing", a); }},
        {"a bad level", [&](auto& a) { return ZipArchiveUtil::PackFile(sources / "data.bin", a, 10, 64); }},
        {"a bad block size", [&](auto& a) { return ZipArchiveUtil::PackFile(sources / "data.bin", a, 5, 0); }},
        // Reading its first page fails once the archive is being written.
        {"a read that fails midway", [&](auto& a) { return ZipArchiveUtil::PackFile("/proc/self/mem", a, 5, 64); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder out;
        std::string archive = out / "kept.zip";
        ASSERT_TRUE(ZipArchiveUtil::PackFolder(sources / "ok", archive));
        // The old archive is a real one made by a successful pack. Its bytes are kept so that even
        // a partial overwrite would show, and the folder listing below would reveal a leftover
        // temporary.
        std::string old = ReadFile(archive);
        EXPECT_FALSE(c.pack(archive));
        EXPECT_EQ(ReadFile(archive), old);
        EXPECT_EQ(out.Entries(), (std::set<std::string>{"kept.zip"}));
    }
}

}  // namespace
}  // namespace effectstest
