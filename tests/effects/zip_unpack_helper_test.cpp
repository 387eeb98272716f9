// Extraction of archives that try to leave the target folder, lie about
// their sizes or are damaged: each is refused, nothing outside the target
// changes, and no half-written file is left under its final name.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "data/zip_builder.h"
#include "effects/zip_unpack_helper.h"
#include "support/temp_folder.h"
#include "zip_test_files.h"

namespace effectstest {
namespace {

namespace fs = std::filesystem;
using datatest::ZipBuilder;
using testsupport::TempFolder;

// Archives are built in memory with ZipBuilder, some are then altered byte by byte, and
// ZipUnpackHelper has to fail on them with a telling reason. The table test takes a picture of the
// whole folder tree before and after, to show that nothing beyond the target changed. The
// FailingUnpack tests look instead at what the target holds afterwards: refused names are skipped
// and the rest goes on, while a checksum failure ends the run. This limit of 1 MiB keeps the
// oversized cases small enough to build.
constexpr uint64_t kSmallLimit = 1 << 20;

// Writes the low byte first, as zip headers require: 0x0314 is stored as 0x14, 0x03. There is no
// range check, so both bytes must already exist in the string.
void Put16(std::string& bytes, size_t at, uint16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>(v >> 8);
}

// Sets an entry's uncompressed size in both of its headers.
void DeclareSize(std::string& bytes, const ZipBuilder& zip, size_t entry, uint32_t size) {
    // The offsets come from the builder that made these bytes, so the two must belong together.
    // Changing both headers keeps them in agreement, and the data itself stays as it was.
    ZipBuilder::Put32(bytes, zip.centralOffsets[entry] + 24, size);
    ZipBuilder::Put32(bytes, zip.localOffsets[entry] + 22, size);
}

struct Hostile {
    const char* what;
    // A function, so the bytes are built only when the case's turn comes. The optional `prepare`
    // may be null and is tested before the call.
    std::function<std::string()> archive;
    const char* reason;                                 // a piece of the failure's reason
    std::function<void(const TempFolder&)> prepare;     // the scene before extraction
};

std::string WithGoodEntry(const std::string& name) {
    ZipBuilder zip;
    // The name under test comes first and a harmless, compressed entry follows, so the archive is
    // not made up of the bad name alone.
    zip.Add(name, "escaped").Add("good.txt", "kept", true);
    return zip.Build();
}

std::string LinkEntry() {
    ZipBuilder zip;
    zip.Add("link", "../outside/secret.txt");
    std::string bytes = zip.Build();
    Put16(bytes, zip.centralOffsets[0] + 4, 3 << 8 | 20);                      // made on a Unix system
    // The Unix mode sits in the upper 16 bits of the external attributes: 0120777 octal is 0xA1FF,
    // giving 0xA1FF0000. The entry's content is the path the link would point to.
    ZipBuilder::Put32(bytes, zip.centralOffsets[0] + 38, (S_IFLNK | 0777) << 16);  // as a link
    return bytes;
}

std::string Bomb(uint32_t declared) {
    ZipBuilder zip;
    // 4 MiB of zeros, four times the limit, which deflate to very little. A `declared` of 0 keeps
    // the true size in the headers.
    zip.Add("bomb.bin", std::string(4 << 20, '\0'), true);
    std::string bytes = zip.Build();
    if (declared) DeclareSize(bytes, zip, 0, declared);
    return bytes;
}

void LinkToOutside(const TempFolder& root, const std::string& inTarget, const std::string& outside) {
    // A link cannot be created in a folder that does not exist, so its parent is made first.
    fs::create_directories(fs::path(root / inTarget).parent_path());
    fs::create_symlink(root / outside, root / inTarget);
}

TEST(ZipUnpackHelper, HostileArchivesAreRefusedAndNothingOutsideTheTargetChanges) {
    const Hostile cases[] = {
        {"a parent name", [] { return WithGoodEntry("../x"); }, "\"..\"", nullptr},
        {"an absolute name", [] { return WithGoodEntry("/etc/x"); }, "absolute", nullptr},
        {"backslashes", [] { return WithGoodEntry("a\\..\\x"); }, "\"..\"", nullptr},
        {"a name that climbs out", [] { return WithGoodEntry("a/../../x"); }, "\"..\"", nullptr},
        {"a link entry", LinkEntry, "is a link", nullptr},
        {"a link to a folder outside",
         [] { return WithGoodEntry("img/b.png"); }, "not written into",
         [](const TempFolder& root) { LinkToOutside(root, "target/img", "outside"); }},
        {"a link to a file outside",
         [] { return WithGoodEntry("a.txt"); }, "is a link and is not replaced",
         [](const TempFolder& root) { LinkToOutside(root, "target/a.txt", "outside/secret.txt"); }},
        {"a file where a folder goes",
         [] { return WithGoodEntry("plain/b.png"); }, "not written into",
         [](const TempFolder& root) { root.Write("target/plain", "a file"); }},
        {"a huge declared size",
         [] {
             ZipBuilder zip;
             zip.Add("huge.bin", "small");
             std::string bytes = zip.Build();
             // Five real bytes claim to be almost 4 GiB, so the refusal must rest on the declared
             // size; the content would fit easily.
             DeclareSize(bytes, zip, 0, 0xFFFFFFF0);
             return bytes;
         },
         "past its limit", nullptr},
        {"a bomb larger than the limit", [] { return Bomb(0); }, "past its limit", nullptr},
        {"a bomb that declares a small size", [] { return Bomb(100); }, "more than its declared", nullptr},
        {"a damaged archive",
         [] {
             std::string bytes = WithGoodEntry("a.txt");
             // A zip is opened through the end record at its tail, so losing the last 30 bytes
             // makes the whole archive unreadable, good.txt included.
             return bytes.substr(0, bytes.size() - 30);
         },
         "cannot be read as a zip archive", nullptr},
    };
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        root.Write("outside/secret.txt", "untouched");
        root.Write("archive.zip", c.archive());
        fs::create_directories(root / "target");
        if (c.prepare) c.prepare(root);
        // Taken after `prepare`, so the planted links and files belong to the expected state. Tree
        // lists links without following them, so a planted link is compared by where it points.
        auto beforeTree = Tree(root.Path());

        auto unpacked = ZipUnpackHelper::UnpackFile(root / "archive.zip", root / "target", kSmallLimit);
        ASSERT_FALSE(unpacked);
        EXPECT_NE(unpacked.Reason().find(c.reason), std::string::npos) << unpacked.Reason();

        auto afterTree = Tree(root.Path());
        for (const auto& [path, content] : afterTree) {
            // A test for the prefix. Inside the target new files such as good.txt are allowed, but
            // no temporary and no piece of the bomb; every other path must exist before with the
            // same content.
            if (path.rfind("target/", 0) == 0) {
                EXPECT_EQ(path.find(".part-"), std::string::npos) << "a temporary is left: " << path;
                EXPECT_EQ(path.find("bomb.bin"), std::string::npos) << "a part of the bomb is left";
                continue;
            }
            auto was = beforeTree.find(path);
            EXPECT_TRUE(was != beforeTree.end() && was->second == content) << path << " changed outside";
        }
        // The opposite direction catches deletions, which the loop above cannot see. It covers the
        // target too, so a planted link must still be there.
        for (const auto& [path, content] : beforeTree) EXPECT_TRUE(afterTree.count(path)) << path << " went";
    }
}

// Unpacks an archive that must fail with `piece` in its reason, and answers
// what the target holds afterwards.
class FailingUnpack : public ::testing::Test {
protected:
    std::map<std::string, std::string> Unpack(const std::string& bytes, bool flat, const std::string& piece) {
        root.Write("archive.zip", bytes);
        // The target is not made here: extraction has to create it before Tree can walk it.
        std::string target = root / "target";
        auto unpacked = flat ? ZipUnpackHelper::UnpackFileFlat(root / "archive.zip", target)
                             : ZipUnpackHelper::UnpackFile(root / "archive.zip", target);
        EXPECT_FALSE(unpacked);
        if (!unpacked) {
            EXPECT_NE(unpacked.Reason().find(piece), std::string::npos) << unpacked.Reason();
        }
        return Tree(target);
    }
    TempFolder root;
};

TEST_F(FailingUnpack, RefusedNamesSkipTheirEntryAndTheRestIsUnpacked) {
    ZipBuilder zip;
    // Good entries follow both refused ones, so the run must go on after each refusal. The reason
    // gives the count and quotes the first refused name.
    zip.Add("../escape.txt", "no").Add("keep/one.txt", "one").Add("/abs.txt", "no").Add("two.txt", "two", true);
    EXPECT_EQ(Unpack(zip.Build(), false, "2 entries were not unpacked: \"../escape.txt\""),
              (std::map<std::string, std::string>{{"keep", "<folder>"}, {"keep/one.txt", "one"}, {"two.txt", "two"}}));
}

TEST_F(FailingUnpack, FlatModeRefusesDotNamesAndTheLaterOfTwoNamesakesWins) {
    ZipBuilder zip;
    // Only "y/.." and "z/." count as refused. The folder entry "dir/" is passed over without being
    // counted, and the second same.txt replaces the first.
    zip.Add("x/same.txt", "first").Add("dir/", "").Add("y/..", "no").Add("z/.", "no").Add("y/same.txt", "second");
    EXPECT_EQ(Unpack(zip.Build(), true, "2 entries were not unpacked"),
              (std::map<std::string, std::string>{{"same.txt", "second"}}));
}

TEST_F(FailingUnpack, ChecksumFailureStopsAndLeavesNoPartialFile) {
    ZipBuilder zip;
    zip.Add("first.txt", "fine").Add("spoilt.txt", std::string(10000, 'z'), true).Add("last.txt", "never");
    std::string bytes = zip.Build();
    // The wrong checksum goes into both headers, so they agree with each other and only the data
    // contradicts them. What was unpacked earlier stays, and last.txt is never reached.
    ZipBuilder::Put32(bytes, zip.centralOffsets[1] + 16, 0xDEADBEEF);
    ZipBuilder::Put32(bytes, zip.localOffsets[1] + 14, 0xDEADBEEF);
    EXPECT_EQ(Unpack(bytes, false, "spoilt.txt"), (std::map<std::string, std::string>{{"first.txt", "fine"}}));
}

TEST(ZipUnpackHelper, MissingOrEmptyArchivesFailWithTheirPath) {
    TempFolder root;
    root.Write("empty.zip", "");
    for (const char* name : {"missing.zip", "empty.zip"}) {
        auto unpacked = ZipUnpackHelper::UnpackFile(root / name, root / "target");
        ASSERT_FALSE(unpacked) << name;
        EXPECT_NE(unpacked.Reason().find(name), std::string::npos) << unpacked.Reason();
    }
    // A stream has no path to name, so only the failure itself is checked.
    std::istringstream empty;
    EXPECT_FALSE(ZipUnpackHelper::UnpackStream(empty, root / "target"));
}

}  // namespace
}  // namespace effectstest
