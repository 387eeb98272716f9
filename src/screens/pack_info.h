#pragma once
// PackInfo: one pack of main-game levels, authored in the scene in display
// order. Only `background` (and the categories' LevelDatas) is written at
// run time, by the game controller.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "screens/category_info.h"

class PackInfo {
public:
    std::string packName;  // pack item title and level screen top bar
    std::vector<std::shared_ptr<CategoryInfo>> categoryInfos;
    std::string imageName;  // the background's entry after "background/"
    // The wheel line, the selection preview and the letter plates.
    engine::Color color = engine::Color::White();
    // The two background parts of the pack's category items.
    engine::Color topColor = engine::Color::White();
    engine::Color bottomColor = engine::Color::White();
    std::string levelImageUrl;  // archive entry of the pack item's picture
    std::shared_ptr<engine::Sprite> background;  // written by the game controller
};

namespace Lumora {
using ::PackInfo;
}  // namespace Lumora
