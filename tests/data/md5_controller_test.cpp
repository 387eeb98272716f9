// The file digest: 32 lowercase digits of the content, a clear error for
// what cannot be read, and the file only ever read.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/md5_controller.h"
#include "support/temp_folder.h"

namespace datatest {
namespace {

// Both values are the published MD5 test results. An empty file is valid input with a digest of
// its own, not an error.
TEST(Md5Controller, DigestsOfKnownContents) {
    testsupport::TempFolder folder;
    folder.Write("empty", "");
    folder.Write("abc", "abc");
    EXPECT_EQ(*veltra::Md5Controller::GetMD5HashFromFile(folder / "empty"), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(*veltra::Md5Controller::GetMD5HashFromFile(folder / "abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5Controller, ReadOnlyFilesAreDigestedAndNothingIsCreated) {
    testsupport::TempFolder folder;
    folder.Write("ro", "message digest");
    // With write permission gone, opening the file for both reading and writing would fail for an
    // ordinary user, so the digest has to ask for reading alone.
    std::filesystem::permissions(folder / "ro", std::filesystem::perms::owner_read);
    auto digest = veltra::Md5Controller::GetMD5HashFromFile(folder / "ro");
    ASSERT_TRUE(digest) << digest.Reason();
    EXPECT_EQ(*digest, "f96b697d7cb7938d525a2f31aaf161d0");

    // The folder's own path exists but has no content to digest.
    for (const std::string& path : {folder / "missing", folder.Path()}) {
        auto failed = veltra::Md5Controller::GetMD5HashFromFile(path);
        ASSERT_FALSE(failed) << path;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(failed.Reason().rfind("GetMD5HashFromFile() fail,error:", 0), 0u) << failed.Reason();
    }
    // Guards against an open mode that creates the file it fails to find.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

}  // namespace
}  // namespace datatest
