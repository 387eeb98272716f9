/*
 * Exercises FileSystem against real files in a temporary folder: whole and ranged reads, folder
 * creation, removal, renaming and atomic writes. Calls hand back a result that is either good or
 * carries a reason, and many tests check that the reason names the path or the limit involved.
 * Atomic writes are tested by arming a failure at one named step, calling WriteAtomic, then
 * looking at the target's bytes and at the folder's entries. Armed failures are kept by FileSystem
 * itself, not by the test object, so the fixture clears them after each test.
 */
#include "engine/assets/file_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <future>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;

class FileSystemTest : public ::testing::Test {
protected:
    // A failure that was armed but not spent would otherwise hit the first write of a later test
    // in the same process.
    void TearDown() override { FileSystem::ClearInjectedFailures(); }
    TempFolder dir_;
};

TEST_F(FileSystemTest, ReadAllIsBinarySafe) {
    // The explicit length of 11 keeps the bytes after the NUL; without it the string would stop at
    // "a". The CR LF pair would show up any translation of line endings.
    const std::string bytes("a\0b\xff\r\n\x80 end", 11);
    dir_.Write("blob", bytes);
    auto read = FileSystem::ReadAll(dir_ / "blob");
    ASSERT_TRUE(read.Ok()) << read.Reason();
    EXPECT_EQ(*read, bytes);
}

TEST_F(FileSystemTest, ReadAllOfMissingFileNamesThePath) {
    auto read = FileSystem::ReadAll(dir_ / "nothing-here");
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Reason().find("nothing-here"), std::string::npos);
}

TEST_F(FileSystemTest, ReadAllOfFolderFails) {
    // On Linux a folder can be opened for reading without an error, so a successful open alone
    // must not count as a readable file.
    auto read = FileSystem::ReadAll(dir_.Path());
    EXPECT_FALSE(read.Ok());
}

// Nothing waits on a pipe's writer or reads a device without end.
TEST_F(FileSystemTest, ReadAllRefusesWhatIsNotARegularFileAtOnce) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir_ / "zero");
    std::filesystem::create_symlink("/dev/null", dir_ / "null");
    std::filesystem::create_directory(dir_ / "folder");
    for (const std::string name : {"pipe", "zero", "null", "folder"}) {
        // The read runs on a thread of its own so that a blocked one can be noticed. The cap of 1
        // MiB bounds the memory used should the endless device be read after all.
        auto read = std::async(std::launch::async, [&] { return FileSystem::ReadAll(dir_ / name, 1 << 20); });
        // A future from std::async waits for its thread in get and in its destructor. A reader
        // stuck in opening the pipe would therefore hang the whole test, so it is let go before
        // the result is fetched.
        if (read.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // A writer that closes at once lets the stuck reader go.
            ::close(::open((dir_ / name).c_str(), O_WRONLY));
            ADD_FAILURE() << name << " held the reader";
        }
        auto result = read.get();
        ASSERT_FALSE(result.Ok()) << name;
        EXPECT_NE(result.Reason().find(dir_ / name), std::string::npos) << result.Reason();
        EXPECT_NE(result.Reason().find("not a regular file"), std::string::npos) << result.Reason();
    }
}

TEST_F(FileSystemTest, ReadAllRefusesAFileLargerThanItsCap) {
    dir_.Write("blob", std::string(100, 'x'));
    // The cap is inclusive: 100 bytes pass a cap of 100 and fail a cap of 99.
    EXPECT_EQ(FileSystem::ReadAll(dir_ / "blob", 100).ValueOr(""), std::string(100, 'x'));
    auto read = FileSystem::ReadAll(dir_ / "blob", 99);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Reason().find("larger than 99 bytes"), std::string::npos) << read.Reason();
    // Sparse: no disk space taken.
    std::filesystem::resize_file(dir_ / "blob", FileSystem::kDefaultReadCap + 1);
    // No cap is passed here, so the default applies, and the file is one byte over it.
    EXPECT_FALSE(FileSystem::ReadAll(dir_ / "blob").Ok());
}

TEST_F(FileSystemTest, ReadRangeReadsExactlyTheBytesAskedFor) {
    // The literal is split because "\xff" followed by "d" would be read as one longer hex escape.
    // The 17 bytes are "head", a NUL, "mid", 0xFF, "dle", a space and "tail".
    const std::string bytes("head\0mid\xff" "dle tail", 17);
    dir_.Write("blob", bytes);
    struct Case {
        uint64_t offset;
        size_t length;
    };
    // Offset 4 with length 8 spans the NUL and the 0xFF, and 12 with 5 ends exactly at the end of
    // the file. An empty range at offset 17, the end itself, is valid and gives an empty string.
    for (const Case& c : {Case{0, 4}, Case{4, 8}, Case{12, 5}, Case{0, 17}, Case{17, 0}}) {
        auto read = FileSystem::ReadRange(dir_ / "blob", c.offset, c.length);
        ASSERT_TRUE(read.Ok()) << c.offset << "+" << c.length << ": " << read.Reason();
        EXPECT_EQ(*read, bytes.substr(c.offset, c.length)) << c.offset << "+" << c.length;
    }
    auto size = FileSystem::RegularFileSize(dir_ / "blob");
    ASSERT_TRUE(size.Ok()) << size.Reason();
    EXPECT_EQ(*size, 17u);
}

// The range comes from an index that may be damaged: past the end fails
// with the file's size, before anything the size of the range is made.
TEST_F(FileSystemTest, ReadRangePastTheEndFailsWithoutReadingOrAllocating) {
    dir_.Write("blob", std::string(10, 'x'));
    struct Case {
        uint64_t offset;
        size_t length;
    };
    // Offset 11 fails even with length 0, as it lies beyond the end. The last two cases overflow
    // if offset and length are simply added: with a 64-bit size_t, 5 + SIZE_MAX wraps to 4 and
    // UINT64_MAX + 2 wraps to 1, and both would seem to fit in 10 bytes.
    for (const Case& c : {Case{0, 11}, Case{10, 1}, Case{11, 0}, Case{5, SIZE_MAX}, Case{UINT64_MAX, 2}}) {
        auto read = FileSystem::ReadRange(dir_ / "blob", c.offset, c.length);
        ASSERT_FALSE(read.Ok()) << c.offset << "+" << c.length;
        EXPECT_NE(read.Reason().find(dir_ / "blob"), std::string::npos) << read.Reason();
        EXPECT_NE(read.Reason().find("ends at byte 10"), std::string::npos) << read.Reason();
    }
}

TEST_F(FileSystemTest, ReadRangeAndSizeRefuseWhatIsNotARegularFile) {
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir_ / "folder");
    for (const std::string name : {"pipe", "folder", "missing"}) {
        auto read = FileSystem::ReadRange(dir_ / name, 0, 1);
        auto size = FileSystem::RegularFileSize(dir_ / name);
        ASSERT_FALSE(read.Ok()) << name;
        ASSERT_FALSE(size.Ok()) << name;
        EXPECT_NE(read.Reason().find(dir_ / name), std::string::npos) << read.Reason();
        // Both calls must refuse a path with the same words, whether it is a pipe, a folder or
        // missing.
        EXPECT_EQ(size.Reason(), read.Reason());
    }
}

TEST_F(FileSystemTest, CreateDirectoriesMakesNestedFoldersAndAcceptsExisting) {
    const std::string nested = dir_ / "a/b/c";
    ASSERT_TRUE(FileSystem::CreateDirectories(nested).Ok());
    EXPECT_TRUE(FileSystem::IsDirectory(nested));
    EXPECT_TRUE(FileSystem::CreateDirectories(nested).Ok());
}

TEST_F(FileSystemTest, CreateDirectoriesOverAFileFails) {
    dir_.Write("file", "x");
    auto made = FileSystem::CreateDirectories(dir_ / "file");
    ASSERT_FALSE(made.Ok());
    EXPECT_NE(made.Reason().find("file"), std::string::npos);
    // A path that runs through a file cannot be made either, since a file has no entries.
    EXPECT_FALSE(FileSystem::CreateDirectories(dir_ / "file/below").Ok());
}

TEST_F(FileSystemTest, RemoveDeletesAndToleratesMissing) {
    dir_.Write("gone", "x");
    ASSERT_TRUE(FileSystem::Remove(dir_ / "gone").Ok());
    EXPECT_FALSE(FileSystem::Exists(dir_ / "gone"));
    EXPECT_TRUE(FileSystem::Remove(dir_ / "gone").Ok());
}

TEST_F(FileSystemTest, RemoveOfFullFolderFails) {
    dir_.Write("full/inside", "x");
    // Remove is not recursive: a folder with anything in it is an error, and its contents stay.
    EXPECT_FALSE(FileSystem::Remove(dir_ / "full").Ok());
    EXPECT_TRUE(FileSystem::Exists(dir_ / "full/inside"));
}

TEST_F(FileSystemTest, RenameReplacesTarget) {
    dir_.Write("from", "new");
    dir_.Write("to", "old");
    ASSERT_TRUE(FileSystem::Rename(dir_ / "from", dir_ / "to").Ok());
    EXPECT_EQ(dir_.Read("to"), "new");
    EXPECT_FALSE(FileSystem::Exists(dir_ / "from"));
    // The first rename took the source away, so repeating it has nothing to move and must fail.
    EXPECT_FALSE(FileSystem::Rename(dir_ / "from", dir_ / "to").Ok());
}

TEST_F(FileSystemTest, WriteAtomicCreatesAndReplaces) {
    const std::string target = dir_ / "save.json";
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "first").Ok());
    EXPECT_EQ(dir_.Read("save.json"), "first");
    // The new content holds a NUL, so the length of 6 is given explicitly; a write that measured
    // its text as a C string would store only "sec".
    ASSERT_TRUE(FileSystem::WriteAtomic(target, std::string("sec\0nd", 6)).Ok());
    EXPECT_EQ(dir_.Read("save.json"), std::string("sec\0nd", 6));
    ASSERT_TRUE(FileSystem::WriteAtomic(target, "").Ok());
    EXPECT_EQ(dir_.Read("save.json"), "");
    // Three writes went through temporaries, and none of them may still stand beside the target.
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"save.json"});
}

TEST_F(FileSystemTest, WriteAtomicIntoMissingFolderFailsCleanly) {
    auto written = FileSystem::WriteAtomic(dir_ / "no/such/folder/file", "x");
    ASSERT_FALSE(written.Ok());
    EXPECT_TRUE(dir_.Entries().empty());
}

TEST_F(FileSystemTest, InjectedFailureCountsDown) {
    const std::string target = dir_ / "f";
    // The count of 2 makes the next two writes fail at the rename; the third goes through without
    // the hook being cleared.
    FileSystem::InjectWriteFailure(WriteStep::Rename, 2);
    EXPECT_FALSE(FileSystem::WriteAtomic(target, "1").Ok());
    EXPECT_FALSE(FileSystem::WriteAtomic(target, "2").Ok());
    EXPECT_TRUE(FileSystem::WriteAtomic(target, "3").Ok());
    EXPECT_EQ(dir_.Read("f"), "3");
}

TEST_F(FileSystemTest, FolderSyncFailureStillLeavesNewFileAndWarns) {
    LogCapture log;
    dir_.Write("f", "old");
    // The folder is synced after the rename, when the new file is already in place. A failure
    // there can no longer be undone, so the write counts as done and the trouble is only logged.
    FileSystem::InjectWriteFailure(WriteStep::SyncFolder);
    ASSERT_TRUE(FileSystem::WriteAtomic(dir_ / "f", "new").Ok());
    EXPECT_EQ(dir_.Read("f"), "new");
    EXPECT_EQ(log.Count(LogLevel::Warning, {dir_.Path()}), 1);
    EXPECT_EQ(dir_.Entries(), std::set<std::string>{"f"});
}

// Every step before the rename: the old file must survive whole, and the
// temporary must not be left behind.
struct FailureCase {
    WriteStep step;
    bool hadOldFile;
};

// GoogleTest finds this by argument-dependent lookup and uses it when it prints the parameter of a
// test; without it the struct would be shown as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << WriteStepName(c.step) << (c.hadOldFile ? " over an old file" : " with no old file");
}

// Inheriting the plain fixture brings its folder and its clearing of armed failures to the
// parameterised tests.
class WriteAtomicFailureTest : public FileSystemTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteAtomicFailureTest, LeavesPreviousFileWholeAndNoTemporary) {
    const auto [step, hadOldFile] = GetParam();
    // The old text is 5019 bytes with a distinct ending and the new one is 9000 different bytes,
    // so a truncated, mixed or partly overwritten file cannot compare equal to either.
    const std::string old = std::string(5000, 'o') + "end of the old file";
    const std::string replacement = std::string(9000, 'n');
    if (hadOldFile) dir_.Write("prefs.json", old);

    FileSystem::InjectWriteFailure(step);
    auto written = FileSystem::WriteAtomic(dir_ / "prefs.json", replacement);

    ASSERT_FALSE(written.Ok()) << WriteStepName(step);
    EXPECT_NE(written.Reason().find("prefs.json"), std::string::npos) << written.Reason();
    if (hadOldFile) {
        EXPECT_EQ(dir_.Read("prefs.json"), old);
        // The content check alone would miss a leftover temporary; the list of entries shows it.
        EXPECT_EQ(dir_.Entries(), std::set<std::string>{"prefs.json"});
    } else {
        EXPECT_TRUE(dir_.Entries().empty());
    }
    // The hook is spent: the next write goes through.
    ASSERT_TRUE(FileSystem::WriteAtomic(dir_ / "prefs.json", replacement).Ok());
    EXPECT_EQ(dir_.Read("prefs.json"), replacement);
}

// Four steps, each with and without an old file, give eight cases. SyncFolder is not among them
// because a failure there still reports success, which has a test of its own above.
INSTANTIATE_TEST_SUITE_P(EachStep, WriteAtomicFailureTest,
                         ::testing::Values(FailureCase{WriteStep::Open, true}, FailureCase{WriteStep::Write, true},
                                           FailureCase{WriteStep::Sync, true}, FailureCase{WriteStep::Rename, true},
                                           FailureCase{WriteStep::Open, false}, FailureCase{WriteStep::Write, false},
                                           FailureCase{WriteStep::Sync, false},
                                           FailureCase{WriteStep::Rename, false}),
                         [](const auto& info) {
                             // The suffix keeps the two cases of one step apart, as GoogleTest
                             // refuses duplicate test names within a suite.
                             std::string name(WriteStepName(info.param.step));
                             return name + (info.param.hadOldFile ? "_OverOldFile" : "_NoOldFile");
                         });

TEST_F(FileSystemTest, WriteAtomicIntoReadOnlyFolderKeepsOldFile) {
    // For root the kernel skips the permission check, so the write would succeed and the
    // expectation below would not hold.
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    dir_.Write("locked/f", "old");
    // Read and execute still let the old file be opened and read, but without write permission on
    // the folder no temporary can be created in it and no entry replaced.
    std::filesystem::permissions(dir_ / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(FileSystem::WriteAtomic(dir_ / "locked/f", "new").Ok());
    EXPECT_EQ(dir_.Read("locked/f"), "old");
}

}  // namespace
}  // namespace engine
