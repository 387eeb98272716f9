/*
 * Checks how a requested asset name becomes a file under the assets root or an entry in memory,
 * and which names are refused. The fixture builds a root inside a temporary folder, the tests fill
 * it through Asset and then ask with LoadText, LoadBytes or FindFile. Paths and Assets keep static
 * state shared by the whole test program, so both are reset before and after each test.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/log_capture.h"
#include "engine/assets/paths.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testsupport::LogCapture;
using testsupport::TempFolder;

// The assets root is a folder inside the temp folder, so that a file beside
// the root can show that nothing escapes it.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::ResetForTesting();
        Assets::ResetForTesting();
        Paths::SetAssetsRoot(dir_ / "assets");
        // Sits one level above the root, where "../secret" would lead. With a real file there, an
        // escape would succeed and be noticed, not fail as merely missing.
        dir_.Write("secret.txt", "outside the root");
    }
    void TearDown() override {
        Assets::ResetForTesting();
        Paths::ResetForTesting();
    }
    void Asset(const std::string& name, const std::string& text) { dir_.Write("assets/" + name, text); }

    TempFolder dir_;
    LogCapture log_;
};

struct LookupCase {
    std::vector<std::string> files;  // created under the root, contents = own name
    std::string request;
    std::string expected;  // the file that must be read
};

// GoogleTest finds this by its name and argument type and uses it to show the case in failure
// messages.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.request << " -> " << c.expected; }

class AssetLookupTest : public AssetsTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(AssetLookupTest, PicksTheRightFile) {
    // As each file holds its own name, the text that comes back tells which one was picked.
    for (const std::string& file : GetParam().files) Asset(file, file);
    auto text = Assets::LoadText(GetParam().request);
    ASSERT_TRUE(text.Ok()) << text.Reason();
    EXPECT_EQ(*text, GetParam().expected);
}

// The pairs fix the order one step at a time: the exact name, then .csv, .txt, .json, .xml and
// .bytes. A new extension needs a pair with each of its neighbours.
INSTANTIATE_TEST_SUITE_P(
    Assets, AssetLookupTest,
    ::testing::Values(
        LookupCase{{"databin/DailyItem.csv"}, "databin/DailyItem.csv", "databin/DailyItem.csv"},
        LookupCase{{"databin/DailyItem.csv"}, "databin/DailyItem", "databin/DailyItem.csv"},
        LookupCase{{"a/Name", "a/Name.csv"}, "a/Name", "a/Name"},
        LookupCase{{"a/Name.txt", "a/Name.csv"}, "a/Name", "a/Name.csv"},
        LookupCase{{"a/Name.json", "a/Name.txt"}, "a/Name", "a/Name.txt"},
        LookupCase{{"a/Name.xml", "a/Name.json"}, "a/Name", "a/Name.json"},
        LookupCase{{"a/Name.bytes", "a/Name.xml"}, "a/Name", "a/Name.xml"},
        LookupCase{{"a/Name.bytes"}, "a/Name", "a/Name.bytes"},
        // A folder of the same name does not hide the file beside it.
        LookupCase{{"Level/inner.txt", "Level.json"}, "Level", "Level.json"},
        // Dots inside names are not "..".
        LookupCase{{"a..b/..c.txt"}, "a..b/..c", "a..b/..c.txt"}));

TEST_F(AssetsTest, LoadTextDropsByteOrderMarkButLoadBytesKeepsIt) {
    // The mark is the three bytes EF BB BF. Left in the text, it would become part of the first
    // column's name.
    Asset("bom.csv", "\xEF\xBB\xBFid,name\n");
    EXPECT_EQ(Assets::LoadText("bom").ValueOr("?"), "id,name\n");
    EXPECT_EQ(Assets::LoadBytes("bom").ValueOr("?"), "\xEF\xBB\xBFid,name\n");
}

TEST_F(AssetsTest, LoadBytesIsBinarySafe) {
    // The length is needed: without it the string would end at the leading zero byte and be empty.
    const std::string bytes("\0\x01\xff\xfe", 4);
    Asset("blob.bytes", bytes);
    EXPECT_EQ(Assets::LoadBytes("blob").ValueOr("?"), bytes);
}

// The caller logs the one line, saying what the game does without it.
TEST_F(AssetsTest, MissingAssetFailsWithThePathAndLogsNothing) {
    auto text = Assets::LoadText("databin/Nope");
    ASSERT_FALSE(text.Ok());
    EXPECT_NE(text.Reason().find("databin/Nope"), std::string::npos);
    EXPECT_TRUE(log_.Entries().empty());
}

class EscapingPathTest : public AssetsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EscapingPathTest, IsRefusedWithAnError) {
    const std::string& path = GetParam();
    auto text = Assets::LoadText(path);
    ASSERT_FALSE(text.Ok());
    EXPECT_FALSE(Assets::LoadBytes(path).Ok());
    EXPECT_FALSE(Assets::FindFile(path).Ok());
    // One error for each of the three calls above, so every way in must both refuse the path and
    // log it.
    EXPECT_EQ(log_.Count(LogLevel::Error, {"refused"}), 3) << text.Reason();
}

// "a/.." leads back to the root itself and is refused too. The explicit 13 keeps the zero byte and
// what follows it in the string; a C file call would stop there and see only "ok".
INSTANTIATE_TEST_SUITE_P(Assets, EscapingPathTest,
                         ::testing::Values("../secret", "../secret.txt", "sub/../../secret", "..", "a/..", "/etc/passwd",
                                           "", std::string("ok\0/../secret", 13)));

TEST_F(AssetsTest, AbsolutePathIsRefusedEvenInsideTheRoot) {
    Asset("inside.txt", "x");
    // The file exists, so the failure comes from the form of the path alone.
    EXPECT_FALSE(Assets::LoadText(dir_ / "assets/inside.txt").Ok());
}

TEST_F(AssetsTest, MemoryAssetsComeFirstUnderTheSameRules) {
    Asset("cfg/Game.json", "from disk");
    Assets::AddMemoryAsset("cfg/Game.csv", "from memory");
    // The request has no extension, so the memory asset is found by trying extensions, as on disk.
    // The full name "cfg/Game.json" is not in memory and still reads the file.
    EXPECT_EQ(Assets::LoadText("cfg/Game").ValueOr("?"), "from memory");
    EXPECT_EQ(Assets::LoadText("cfg/Game.json").ValueOr("?"), "from disk");
    // Drops the memory assets but leaves the root in Paths, so the same request now reaches the
    // disk.
    Assets::ResetForTesting();
    EXPECT_EQ(Assets::LoadText("cfg/Game").ValueOr("?"), "from disk");
}

TEST_F(AssetsTest, MemoryAssetsCannotOpenAnEscape) {
    Assets::AddMemoryAsset("../secret", "planted");
    EXPECT_FALSE(Assets::LoadText("../secret").Ok());
}

TEST_F(AssetsTest, FindFileGivesThePathOnDisk) {
    Asset("fonts/Main.bytes", "x");
    EXPECT_EQ(Assets::FindFile("fonts/Main").ValueOr("?"), dir_ / "assets/fonts/Main.bytes");
    Assets::AddMemoryAsset("mem", "x");
    // An asset in memory has no path to give, so FindFile fails for it.
    EXPECT_FALSE(Assets::FindFile("mem").Ok());
}

}  // namespace
}  // namespace engine
