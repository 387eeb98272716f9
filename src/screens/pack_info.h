#pragma once
// PackInfo: one pack of main-game levels, set up in the scene. Declared here
// with the members the puzzle core uses; the puzzle screens build it out.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "screens/category_info.h"

class PackInfo {
public:
    std::string packName;
    std::vector<std::shared_ptr<CategoryInfo>> categoryInfos;
    std::string imageName;  // the background's entry after "background/"
    // The wheel line, the selection preview and the letter plates.
    engine::Color color = engine::Color::White();
    std::shared_ptr<engine::Sprite> background;  // written by the game controller
};
