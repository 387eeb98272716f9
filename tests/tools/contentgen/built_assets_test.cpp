// The content pipeline's output, read through the engine the way the game
// will read it: text assets by resource path, the pictures of the image
// archive and the splash backgrounds through the engine's image decoder.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/file_system.h"
#include "engine/assets/bitmap.h"
#include "engine/assets/paths.h"
#include "support/log_capture.h"

namespace {

using engine::Assets;
using engine::Bitmap;
using engine::Paths;

class BuiltAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // Paths and Assets hold static state, so both are reset before the root is set; an earlier
        // test's root or loaded assets cannot answer for the built ones.
        Paths::ResetForTesting();
        Assets::ResetForTesting();
        Paths::SetAssetsRoot(DOVIK_ASSETS_DIR);
    }
    void TearDown() override { Paths::ResetForTesting(); }

    // A failed load is recorded as a non-fatal failure and comes back as an empty string, so a
    // test that cannot go on without the text has to assert that it is not empty.
    std::string Text(const std::string& path) {
        auto text = Assets::LoadText(path);
        EXPECT_TRUE(text) << path << ": " << (text ? "" : text.Reason());
        return text ? *text : std::string();
    }

    testsupport::LogCapture log_;
};

// Counts occurrences that do not overlap, going on after the end of each match. The piece must not
// be empty, or the search would stay at the same place for good.
int CountOf(const std::string& text, const std::string& piece) {
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++count;
    return count;
}

// Builds the number from its last byte down, so the bytes 50 4b 03 04 give 0x04034b50. The cast to
// uint8_t keeps bytes from 0x80 up from being sign-extended into the higher bits. The caller makes
// sure that at + width lies inside the string.
uint32_t Little(const std::string& bytes, size_t at, int width) {
    uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// The archive's entries; the pipeline stores them uncompressed, with their
// sizes in each local header.
std::vector<std::pair<std::string, std::string>> StoredEntries(const std::string& zip) {
    std::vector<std::pair<std::string, std::string>> entries;
    size_t at = 0;
    // A ZIP local header has 30 fixed bytes before its name. The walk ends at the first record
    // with another signature, which in a whole archive is the central directory behind the last
    // entry.
    while (at + 30 <= zip.size() && Little(zip, at, 4) == 0x04034b50) {
        EXPECT_EQ(Little(zip, at + 8, 2), 0u) << "entries are stored, not compressed";
        const uint32_t size = Little(zip, at + 18, 4);
        const uint32_t nameLength = Little(zip, at + 26, 2);
        const uint32_t extraLength = Little(zip, at + 28, 2);
        // The data follow the name and the extra field, both of varying length: a header at 0 with
        // a 10-byte name and no extra field has its data at 40.
        const size_t data = at + 30 + nameLength + extraLength;
        // An entry that claims more bytes than are left ends the walk, and the entries before it
        // are still returned.
        if (data + size > zip.size()) break;
        entries.emplace_back(zip.substr(at + 30, nameLength), zip.substr(data, size));
        at = data + size;
    }
    return entries;
}

// entry name -> (width, height), from the art manifest.
std::map<std::string, std::pair<int, int>> ManifestSizes() {
    std::map<std::string, std::pair<int, int>> sizes;
    auto manifest = engine::FileSystem::ReadAll(std::string(DOVIK_SOURCE_DIR) + "/content/art/manifest.tsv");
    EXPECT_TRUE(manifest);
    std::istringstream lines(manifest ? *manifest : std::string());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        std::string entry, source, width, height;
        std::getline(cells, entry, '\t');
        // The source cell is read just to step over it to the width; cells after the height are
        // ignored.
        std::getline(cells, source, '\t');
        std::getline(cells, width, '\t');
        std::getline(cells, height, '\t');
        // std::stoi throws on an empty or non-numeric cell, which fails the calling test. An entry
        // listed twice keeps its last size.
        sizes[entry] = {std::stoi(width), std::stoi(height)};
    }
    return sizes;
}

TEST_F(BuiltAssets, TablesLoadByTheirResourcePathWithEveryRowEndingInCrLf) {
    const std::map<std::string, int> rows = {{"databin/DailyItem", 29},    {"databin/PropsPriceItem", 4},
                                             {"databin/storeItem", 12},    {"databin/questsItem", 12},
                                             {"databin/categoryItem", 6},  {"databin/gameCopyItem", 71},
                                             {"databin/imageItem", 0}};  // 0: grows with the art
    for (const auto& [path, count] : rows) {
        const std::string text = Text(path);
        ASSERT_FALSE(text.empty()) << path;
        EXPECT_TRUE(text.ends_with("\r\n")) << path;
        // Each CR LF holds one line feed, so the two counts differ as soon as one line feed stands
        // alone.
        EXPECT_EQ(CountOf(text, "\n"), CountOf(text, "\r\n")) << path << " has a bare line feed";
        if (count > 0) {
            EXPECT_EQ(CountOf(text, "\r\n"), count) << path;
        }
    }
}

TEST_F(BuiltAssets, TextTableAndWordListLoadAsTextAssets) {
    const std::string language = Text("xml/language");
    EXPECT_TRUE(language.starts_with("<?xml"));
    EXPECT_NE(language.find("<Worksheet"), std::string::npos);

    const std::string words = Text("wordlists/words");
    EXPECT_GT(CountOf(words, "\n"), 50000);
    EXPECT_EQ(words.find('\r'), std::string::npos);
    EXPECT_FALSE(words.ends_with("\n")) << "a last line feed would make the empty text a valid word";
}

TEST_F(BuiltAssets, SplashBackgroundsDecodeFromTheStreamingFolder) {
    for (const char* name : {"background/loadBg.jpg", "background/main.jpg"}) {
        auto image = Bitmap::LoadFile(Paths::StreamingAssetsPath() + "/" + name);
        ASSERT_TRUE(image) << name << ": " << image.Reason();
        EXPECT_EQ(image->Width(), 1080) << name;
        EXPECT_EQ(image->Height(), 1920) << name;
    }
}

TEST_F(BuiltAssets, EveryArchivePictureDecodesAtItsManifestSize) {
    auto archive = Assets::LoadBytes("StreamingAssets/res.bin");
    ASSERT_TRUE(archive) << archive.Reason();
    const auto entries = StoredEntries(*archive);
    const auto sizes = ManifestSizes();
    // A walk that stopped early would leave the loop below little or nothing to check, so the
    // count is asserted first.
    ASSERT_GT(entries.size(), 150u);
    for (const auto& [name, bytes] : entries) {
        auto image = Bitmap::Decode(bytes);
        ASSERT_TRUE(image) << name << ": " << image.Reason();
        // Has to be fatal: sizes.at below throws for a name that is missing.
        ASSERT_TRUE(sizes.count(name)) << name << " is not in the manifest";
        EXPECT_EQ(image->Width(), sizes.at(name).first) << name;
        EXPECT_EQ(image->Height(), sizes.at(name).second) << name;
    }
}

}  // namespace
