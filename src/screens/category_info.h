#pragma once
// CategoryInfo: one category of a pack, authored in the scene. A category in
// the middle of a pack may hold no levels.

#include <memory>
#include <string>
#include <vector>

#include "data/level_file.h"

class LevelData;

class CategoryInfo {
public:
    std::string displayName;
    int coinsAwarded = 0;  // the category prize in units of the coin multiplier
    // One level file each, in order; a missing entry is null. Their texts
    // are read only when a level is first parsed.
    std::vector<std::shared_ptr<LevelFile>> levelFiles;
    // Filled by the game controller from levelFiles.
    std::vector<std::shared_ptr<LevelData>> LevelDatas;
};

namespace Lumora {
using ::CategoryInfo;
}  // namespace Lumora
