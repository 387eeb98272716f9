// The level files the content pipeline packed into the assets must all pass
// the level check, or the game would skip them; the pack holds exactly the
// manifest's levels. DOVIK_LEVELS_DIR points the test at another built
// assets folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "data/level_pack.h"
#include "puzzle/level_data.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(BuiltLevels, EveryLevelFilePassesTheLevelCheck) {
    const char* override = std::getenv("DOVIK_LEVELS_DIR");
    const std::string root = override ? override : DOVIK_ASSETS_DIR;
    const std::string manifestText = ReadFile(root + "/levels/manifest.json");
    if (manifestText.empty()) GTEST_SKIP() << "no built levels under " << root;
    const auto manifest = nlohmann::json::parse(manifestText);
    auto pack = LevelPack::Open(root + "/levels/levels.pack");
    ASSERT_TRUE(pack.Ok()) << pack.Reason();
    int checked = 0;
    for (const auto& packInfo : manifest["packInfos"]) {
        for (const auto& category : packInfo["categoryInfos"]) {
            for (const auto& file : category["levelFiles"]) {
                const std::string name = file.get<std::string>();
                auto entry = (*pack)->Find(name);
                ASSERT_TRUE(entry.has_value()) << name << " is not in the pack";
                LevelData level(std::make_shared<LevelFile>(*pack, *entry));
                EXPECT_FALSE(level.IsRefused()) << name << ": " << level.RefusalReason();
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, manifest["levelCount"].get<int>());
    EXPECT_EQ((*pack)->Size(), size_t(checked));
}
