#pragma once
// The pack screen (a scrolling column of pack cards, each listing its
// categories) and the level screen (a scrolling grid of level tiles), with
// the three item templates the screen shell pools and fills.

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "scenes/main_scene_parts.h"
#include "screens/category_item_ui.h"
#include "screens/level_item_ui.h"
#include "screens/pack_item_ui.h"

namespace scenes {

struct LevelListsParts {
    Lumora::PackItemUI* packTemplate = nullptr;  // inactive templates under `templates`
    Lumora::CategoryItemUI* categoryTemplate = nullptr;
    Lumora::LevelItemUI* levelTemplate = nullptr;
    engine::RectTransform* packListContainer = nullptr;   // content of the pack screen's scroll view
    engine::RectTransform* levelListContainer = nullptr;  // content of the level screen's scroll view
};

// The id of the level tile's current-level pulse.
inline constexpr const char* kCurrentLevelAnimationId = "current_level";

// Fills the two screen objects (full-screen UI objects under the canvas,
// below the top bar) and makes the templates under `templates` (an inactive
// object).
LevelListsParts BuildLevelLists(engine::GameObject* packScreen, engine::GameObject* levelScreen,
                                engine::GameObject* templates);

}  // namespace scenes
