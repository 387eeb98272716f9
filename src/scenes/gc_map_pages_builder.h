#pragma once
// The second-mode map's five category pages: each a winding path of node
// buttons, one per place of its category, under a layer for the dotted
// lines between them.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace scenes {

// Where place `place` (1 at the bottom) of a `count`-place path sits, from
// the map's centre on the 1080 x 1920 reference screen.
engine::Vec2 GcPathPoint(int place, int count);

// The places of each category: the category table's when it is loaded,
// else the shipped counts.
std::vector<int> GcPlaceCounts();

// The pages under a new full-screen `categories` object of `map`.
engine::GameObject* BuildGcMapPages(engine::GameObject* map);

}  // namespace scenes
