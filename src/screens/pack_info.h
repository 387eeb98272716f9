#pragma once
// PackInfo: one pack of main-game levels, set up in the scene. The puzzle
// screens build it out; the puzzle views read its colour.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "screens/category_info.h"

class PackInfo {
public:
    std::vector<std::shared_ptr<CategoryInfo>> categoryInfos;
    std::string imageName;
    // The wheel line, the selection preview and the letter plates.
    engine::Color color = engine::Color::White();
    std::shared_ptr<engine::Sprite> background;
};
