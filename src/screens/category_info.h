#pragma once
// CategoryInfo: one category of a pack, authored in the scene. A category in
// the middle of a pack may hold no levels.

#include <memory>
#include <string>
#include <vector>

#include "data/text_asset.h"

class LevelData;

class CategoryInfo {
public:
    std::string displayName;
    int coinsAwarded = 0;  // the category prize in units of the coin multiplier
    // One level file each, in order; a missing entry is null.
    std::vector<std::shared_ptr<TextAsset>> levelFiles;
    // Filled by the game controller from levelFiles.
    std::vector<std::shared_ptr<LevelData>> LevelDatas;
};

namespace Lumora {
using ::CategoryInfo;
}  // namespace Lumora
