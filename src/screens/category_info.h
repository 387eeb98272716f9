#pragma once
// CategoryInfo: one category of a pack, set up in the scene. The puzzle
// screens build it out.

#include <memory>
#include <string>
#include <vector>

class LevelData;

class CategoryInfo {
public:
    std::string displayName;
    int coinsAwarded = 0;
    // The level files' texts, one per level, in order.
    std::vector<std::string> levelFiles;
    std::vector<std::shared_ptr<LevelData>> LevelDatas;
};
