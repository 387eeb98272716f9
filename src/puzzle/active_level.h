#pragma once
// ActiveLevel: the level in play with its pack, category, level record and
// save record. Shared, not copied: the controller's map, the active level
// and the boards hold the same save record.

#include <memory>

#include "puzzle/level_data.h"
#include "puzzle/level_save_data.h"
#include "screens/category_info.h"
#include "screens/pack_info.h"

class ActiveLevel {
public:
    std::shared_ptr<PackInfo> packInfo;
    std::shared_ptr<CategoryInfo> categoryInfo;
    std::shared_ptr<LevelData> levelData;
    std::shared_ptr<LevelSaveData> levelSaveData;
};
