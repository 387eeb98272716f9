// File lookups by name and by pattern in folders named by code.

#include <unistd.h>

#include <filesystem>

#include "foundation/common_util.h"
#include "foundation/file_search.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_.Write("top.txt", "");
        dir_.Write("a/level1.json", "");
        dir_.Write("a/deep/level2.json", "");
        dir_.Write("b/Level3.JSON", "");
        dir_.Write("b/notes.md", "");
    }
    testsupport::TempFolder dir_;
    testsupport::LogCapture log_;
};

TEST_F(FileSearchTest, FindsByNameWithoutExtensionOwnFilesFirst) {
    dir_.Write("a/top.bin", "");
    auto found = CommonUtil::FindFileByName("top", dir_.Path());
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(*found, dir_ / "top.txt");
    found = CommonUtil::FindFileByName("level2", dir_.Path());
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(*found, dir_ / "a/deep/level2.json");
}

TEST_F(FileSearchTest, NameIsCaseSensitiveAndNothingFoundIsEmpty) {
    auto found = CommonUtil::FindFileByName("level3", dir_.Path());
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(*found, "");
}

TEST_F(FileSearchTest, MissingFolderIsAnErrorNamingIt) {
    auto found = CommonUtil::FindFileByName("x", dir_ / "nope");
    ASSERT_FALSE(found.Ok());
    EXPECT_NE(found.Reason().find("nope"), std::string::npos);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "folder not found"));
}

TEST_F(FileSearchTest, RecursiveListingIsBreadthFirstAndMatchesThePattern) {
    auto files = CommonUtil::GetFilesRecursive(dir_.Path(), "*.json");
    ASSERT_TRUE(files.Ok());
    ASSERT_EQ(files->size(), 2u);
    EXPECT_EQ((*files)[0], dir_ / "a/level1.json");
    EXPECT_EQ((*files)[1], dir_ / "a/deep/level2.json");
    auto all = CommonUtil::GetFilesRecursive(dir_.Path(), "*");
    ASSERT_TRUE(all.Ok());
    EXPECT_EQ(all->size(), 5u);
    EXPECT_EQ(all->front(), dir_ / "top.txt") << "the root's own files come first";
}

TEST_F(FileSearchTest, MissingRootIsAnEmptyListAndAPathInThePatternIsRefused) {
    auto none = CommonUtil::GetFilesRecursive(dir_ / "nope", "*");
    ASSERT_TRUE(none.Ok());
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(CommonUtil::GetFilesRecursive(dir_.Path(), "../*").Ok());
}

TEST_F(FileSearchTest, LinkedFoldersAreNotEnteredSoALoopCannotTrapTheSearch) {
    std::filesystem::create_directory_symlink(dir_.Path(), dir_ / "a/loop");
    auto files = CommonUtil::GetFilesRecursive(dir_.Path(), "*.json");
    ASSERT_TRUE(files.Ok());
    EXPECT_EQ(files->size(), 2u);
    auto found = CommonUtil::FindFileByName("missing", dir_.Path());
    ASSERT_TRUE(found.Ok());
    EXPECT_EQ(*found, "");
}

TEST_F(FileSearchTest, UnreadableSubfolderIsReported) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    std::filesystem::permissions(dir_ / "b", std::filesystem::perms::none);
    auto files = CommonUtil::GetFilesRecursive(dir_.Path(), "*");
    std::filesystem::permissions(dir_ / "b", std::filesystem::perms::owner_all);
    ASSERT_FALSE(files.Ok());
    EXPECT_NE(files.Reason().find("cannot read folder"), std::string::npos);
}

TEST(FileSearchPattern, StarsAndQuestionMarks) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"level1.json", "*.json", true}, {"level1.json", "level?.json", true}, {"level10.json", "level?.json", false},
        {"a.json.bak", "*.json", false},  {"", "*", true},                      {"abc", "a*c", true},
        {"abc", "a*b", false},            {"aXbYc", "a*b*c", true},             {"x", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(FileSearch::MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

}  // namespace
