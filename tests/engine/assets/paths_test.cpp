/*
 * Checks where Paths puts the persistent data, assets and streaming folders, and how it turns
 * paths into file URLs. The settings of Paths are static, so the fixture resets them on both sides
 * of each test and puts the two environment variables back. Most tests set variables or overrides
 * first, ask for a path, then look at the disk or the captured log for the effect.
 */
#include "engine/assets/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testsupport::LogCapture;
using testsupport::TempFolder;

// Puts an environment variable back as it was.
class EnvGuard {
public:
    explicit EnvGuard(const char* name) : name_(name) {
        // The value is copied because a later setenv may invalidate the pointer from getenv. An
        // empty optional means the variable was not set, which differs from being set to an empty
        // string.
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvGuard() {
        if (saved_) ::setenv(name_, saved_->c_str(), 1);
        else ::unsetenv(name_);
    }
    void Set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }
    void Unset() { ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> saved_;
};

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override { Paths::ResetForTesting(); }
    void TearDown() override { Paths::ResetForTesting(); }
    // Members are destroyed in reverse order, so the variables are restored before the folder they
    // may point into goes away.
    TempFolder dir_;
    EnvGuard xdg_{"XDG_DATA_HOME"};
    EnvGuard home_{"HOME"};
};

TEST_F(PathsTest, PersistentDataFollowsXdgDataHome) {
    xdg_.Set(dir_ / "xdg");
    Paths::SetApplicationName("TestGame");
    EXPECT_EQ(Paths::PersistentDataPath(), dir_ / "xdg/TestGame");
    EXPECT_TRUE(fs::is_directory(dir_ / "xdg/TestGame"));
}

TEST_F(PathsTest, PersistentDataFallsBackToHomeWhenXdgIsUnsetOrRelative) {
    home_.Set(dir_.Path());
    Paths::SetApplicationName("TestGame");
    const std::string expected = dir_ / ".local/share/TestGame";
    xdg_.Unset();
    EXPECT_EQ(Paths::PersistentDataPath(), expected);
    // A relative value is ignored, as the XDG base directory rules demand, and an empty one counts
    // as unset.
    xdg_.Set("relative/data");
    EXPECT_EQ(Paths::PersistentDataPath(), expected);
    xdg_.Set("");
    EXPECT_EQ(Paths::PersistentDataPath(), expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(PathsTest, PersistentDataIsRecreatedIfRemovedWhileRunning) {
    Paths::SetPersistentDataPath(dir_ / "data");
    ASSERT_TRUE(fs::is_directory(Paths::PersistentDataPath()));
    // fs::remove takes away only an empty folder, which it is at this point. The next call must
    // look at the disk again and not rely on having created the folder once.
    fs::remove(dir_ / "data");
    EXPECT_TRUE(fs::is_directory(Paths::PersistentDataPath()));
}

TEST_F(PathsTest, OverrideWinsAndIsCreatedOnFirstUse) {
    xdg_.Set(dir_ / "xdg");
    Paths::SetApplicationName("TestGame");
    Paths::SetPersistentDataPath(dir_ / "custom/deep");
    // Setting the path touches nothing on the disk; the folder appears when the path is first
    // asked for.
    EXPECT_FALSE(fs::exists(dir_ / "custom"));
    EXPECT_EQ(Paths::PersistentDataPath(), dir_ / "custom/deep");
    EXPECT_TRUE(fs::is_directory(dir_ / "custom/deep"));
    EXPECT_FALSE(fs::exists(dir_ / "xdg"));
}

TEST_F(PathsTest, RelativeOverrideIsPinnedToTheWorkingFolderOfThatMoment) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_.Path());
    Paths::SetPersistentDataPath("rel");
    // The working folder is changed back before the path is read, so a path resolved only at that
    // later moment would come out under the wrong folder. It is also shared by the whole process.
    fs::current_path(before);
    EXPECT_EQ(Paths::PersistentDataPath(), dir_ / "rel");
}

TEST_F(PathsTest, MissingApplicationNameIsReportedOnceWithTheFix) {
    LogCapture log;
    xdg_.Set(dir_.Path());
    const std::string first = Paths::PersistentDataPath();
    (void)Paths::PersistentDataPath();
    EXPECT_EQ(log.Count(LogLevel::Error, {"SetApplicationName"}), 1);
    // It still lands in a folder of its own, not in the shared data folder.
    EXPECT_NE(first, dir_.Path());
    EXPECT_EQ(fs::path(first).parent_path(), fs::path(dir_.Path()));
}

TEST_F(PathsTest, UnusableApplicationNamesAreRefused) {
    LogCapture log;
    Paths::SetApplicationName("Good");
    // An empty name, "." and ".." would not give a folder of the application's own, and a slash
    // would give nested ones. Each refusal logs one error and leaves the earlier name in force.
    for (const char* bad : {"", "a/b", "..", "."}) Paths::SetApplicationName(bad);
    EXPECT_EQ(Paths::ApplicationName(), "Good");
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(PathsTest, UncreatableDataFolderIsLoggedOnceAndStillReturned) {
    LogCapture log;
    // A file stands where the parent folder is needed, so creation fails on both calls, yet only
    // the first is logged.
    dir_.Write("blocker", "a file where a folder should be");
    Paths::SetPersistentDataPath(dir_ / "blocker/data");
    EXPECT_EQ(Paths::PersistentDataPath(), dir_ / "blocker/data");
    EXPECT_EQ(Paths::PersistentDataPath(), dir_ / "blocker/data");
    EXPECT_EQ(log.Count(LogLevel::Error, {"blocker/data"}), 1);
}

TEST_F(PathsTest, AssetsRootDefaultsBesideTheExecutable) {
    // On Linux this link names the running program whatever the working folder is.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Paths::ExecutableFolder(), exe.parent_path().string());
    EXPECT_EQ(Paths::AssetsRoot(), (exe.parent_path() / "assets").string());
    EXPECT_EQ(Paths::StreamingAssetsPath(), (exe.parent_path() / "assets/StreamingAssets").string());
}

TEST_F(PathsTest, StreamingAssetsFollowTheAssetsRootUntilSet) {
    Paths::SetAssetsRoot(dir_ / "root");
    EXPECT_EQ(Paths::AssetsRoot(), dir_ / "root");
    EXPECT_EQ(Paths::StreamingAssetsPath(), dir_ / "root/StreamingAssets");
    Paths::SetStreamingAssetsPath(dir_ / "stream");
    // Once set explicitly, the streaming folder no longer moves with the assets root.
    Paths::SetAssetsRoot(dir_ / "other");
    EXPECT_EQ(Paths::StreamingAssetsPath(), dir_ / "stream");
}

struct UrlCase {
    std::string path;
    std::string url;
};

void PrintTo(const UrlCase& c, std::ostream* out) { *out << c.path; }

class FileUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(FileUrlTest, EncodesUnsafeBytes) { EXPECT_EQ(Paths::ToFileUrl(GetParam().path), GetParam().url); }

// Slashes and the characters "-", "_", "." and "~" stay as they are; a percent sign becomes %25 so
// that decoding gives it back. Encoding goes byte by byte: the two UTF-8 bytes C3 A9 become
// %C3%A9, and FF, which is not valid UTF-8, still becomes %FF. A "." segment is dropped.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileUrlTest,
    ::testing::Values(UrlCase{"/data/level 1.json", "file:///data/level%201.json"},
                      UrlCase{"/a/b-c_d.e~f", "file:///a/b-c_d.e~f"},
                      UrlCase{"/100%/x#y?z", "file:///100%25/x%23y%3Fz"},
                      UrlCase{"/caf\xC3\xA9/\xFF", "file:///caf%C3%A9/%FF"},
                      UrlCase{"/tab\there/\"q\"", "file:///tab%09here/%22q%22"},
                      UrlCase{"/x/./y", "file:///x/y"}));

TEST(FileUrl, RelativePathBecomesAbsolute) {
    const std::string cwd = fs::current_path().string();
    EXPECT_EQ(Paths::ToFileUrl("some file"), Paths::ToFileUrl(cwd + "/some file"));
    EXPECT_TRUE(Paths::ToFileUrl("x").starts_with("file:///"));
}

}  // namespace
}  // namespace engine
