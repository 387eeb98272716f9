// The level files the content pipeline built into the assets must all pass
// the level check, or the game would skip them. DOVIK_LEVELS_DIR points the
// test at another built assets folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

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
    int checked = 0;
    for (const auto& pack : manifest["packInfos"]) {
        for (const auto& category : pack["categoryInfos"]) {
            for (const auto& file : category["levelFiles"]) {
                const std::string name = file.get<std::string>();
                LevelData level(ReadFile(root + "/" + name), name);
                EXPECT_FALSE(level.IsRefused()) << name << ": " << level.RefusalReason();
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, manifest["levelCount"].get<int>());
}
