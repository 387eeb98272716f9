// The level manifest with the level pack: packs and categories from the
// manifest, level files from the pack's index, a level the pack lacks left
// out with a line, and a pack that cannot be used refused as a whole.

#include "scenes/level_manifest.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"
#include "support/level_pack_bytes.h"
#include "support/temp_folder.h"

namespace {

const char* kManifest = R"({"packInfos": [
  {"packName": "Hallway", "color": "#FF0000", "imageName": "hall.jpg", "categoryInfos": [
    {"displayName": "Doormat", "coinsAwarded": 2, "levelFiles": ["levels/h/d/1.json", "levels/h/d/2.json"]},
    {"displayName": "Hooks", "levelFiles": ["levels/h/k/1.json", 7, "levels/h/k/2.json"]}]}]})";

class LevelManifestTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Paths::SetAssetsRoot(assets_.Path());
        assets_.Write("levels/manifest.json", kManifest);
    }
    void TearDown() override {
        engine::Paths::ResetForTesting();
        EngineTest::TearDown();
    }
    testsupport::TempFolder assets_;
};

TEST_F(LevelManifestTest, LevelFilesComeFromThePackAndAMissingOneIsLeftOut) {
    assets_.Write("levels/levels.pack", testsupport::LevelPackBytes({{"levels/h/d/1.json", "one"},
                                                                     {"levels/h/d/2.json", "two"},
                                                                     {"levels/h/k/1.json", "three"}}));
    auto packs = LevelManifest::Load();
    ASSERT_TRUE(packs.Ok()) << packs.Reason();
    ASSERT_EQ(packs->size(), 1u);
    const PackInfo& pack = *(*packs)[0];
    EXPECT_EQ(pack.packName, "Hallway");
    ASSERT_EQ(pack.categoryInfos.size(), 2u);
    EXPECT_EQ(pack.categoryInfos[0]->coinsAwarded, 2);
    const auto& doormat = pack.categoryInfos[0]->levelFiles;
    ASSERT_EQ(doormat.size(), 2u);
    EXPECT_EQ(doormat[1]->Name(), "levels/h/d/2.json");
    EXPECT_EQ(doormat[1]->ReadText().ValueOr("?"), "two");
    // Not a path, and a path the pack lacks: null entries, as a missing file.
    const auto& hooks = pack.categoryInfos[1]->levelFiles;
    ASSERT_EQ(hooks.size(), 3u);
    EXPECT_EQ(hooks[0]->ReadText().ValueOr("?"), "three");
    EXPECT_EQ(hooks[1], nullptr);
    EXPECT_EQ(hooks[2], nullptr);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning, {"levels/levels.pack", "levels/h/k/2.json", "left out"}), 1);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

// One reason naming the pack, and no line for each of its levels.
TEST_F(LevelManifestTest, APackThatCannotBeUsedFailsTheLoadWithItsReason) {
    struct Case {
        const char* name;
        const char* bytes;  // null: no pack at all
        const char* reason;
    };
    for (const Case& c : {Case{"missing", nullptr, "no asset 'levels/levels.pack'"},
                          Case{"not a pack", "PK\x03\x04 and more bytes than a header", "not a level pack"}}) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        if (c.bytes) assets_.Write("levels/levels.pack", c.bytes);
        auto packs = LevelManifest::Load();
        ASSERT_FALSE(packs.Ok());
        EXPECT_NE(packs.Reason().find("levels/levels.pack"), std::string::npos) << packs.Reason();
        EXPECT_NE(packs.Reason().find(c.reason), std::string::npos) << packs.Reason();
        EXPECT_EQ(log_.Entries().size(), 0u);
    }
}

// A colour is "#" and six or eight hex digits, else white: a sign, a space
// or a "0x" inside is not a digit (a negative channel once came through).
TEST_F(LevelManifestTest, AColourIsHexDigitsOrWhite) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    const Case cases[] = {
        {"#FF0000", engine::Color::Rgba8(255, 0, 0)},       {"#00ff0080", engine::Color::Rgba8(0, 255, 0, 128)},
        {"#3A-EA5", engine::Color::White()},                {"#-1FFFF", engine::Color::White()},
        {"#+1FFFF", engine::Color::White()},                {"# 1FFFF", engine::Color::White()},
        {"#0x1234", engine::Color::White()},                {"#GG0000", engine::Color::White()},
        {"FF0000", engine::Color::White()},                 {"#FF00001", engine::Color::White()},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const Case& c : cases) list.push_back({{"packName", c.text}, {"color", c.text}, {"topColor", c.text}});
    assets_.Write("levels/manifest.json", nlohmann::json{{"packInfos", list}}.dump());
    assets_.Write("levels/levels.pack", testsupport::LevelPackBytes({{"levels/a.json", "a"}}));
    auto packs = LevelManifest::Load();
    ASSERT_TRUE(packs.Ok()) << packs.Reason();
    ASSERT_EQ(packs->size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ((*packs)[i]->color, cases[i].color);
        EXPECT_EQ((*packs)[i]->topColor, cases[i].color);
    }
}

// Read without a fault, yet nothing to play: said once, at the start.
TEST_F(LevelManifestTest, AManifestThatListsNoLevelIsToldOnce) {
    assets_.Write("levels/levels.pack", testsupport::LevelPackBytes({{"levels/h/d/1.json", "one"}}));
    assets_.Write("levels/manifest.json", R"({"packInfos": []})");
    auto none = LevelManifest::Load();
    ASSERT_FALSE(none.Ok());
    EXPECT_NE(none.Reason().find("levels/manifest lists no packs"), std::string::npos) << none.Reason();
    for (const char* manifest : {R"({"packInfos": [{"packName": "Hallway"}]})",
                                 R"({"packInfos": [{"categoryInfos": [{"levelFiles": []}]}, 3]})"}) {
        SCOPED_TRACE(manifest);
        log_.Clear();
        assets_.Write("levels/manifest.json", manifest);
        auto packs = LevelManifest::Load();
        ASSERT_TRUE(packs.Ok()) << packs.Reason();
        EXPECT_EQ(log_.Count(engine::LogLevel::Warning, "lists packs but no level files; no levels to play"), 1);
        EXPECT_EQ(log_.Entries().size(), 1u);
    }
}

}  // namespace
