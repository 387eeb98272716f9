#pragma once
// Spelling on the letter wheel through the real pointer path, as a finger
// does: press on the first tile, one move per further tile, release.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "puzzle/letter_wheel.h"

namespace testsupport {

// Screen points of the tiles that spell `word`, each tile used once; fewer
// points than letters when the wheel cannot spell it.
std::vector<engine::Vec2> WheelPointsFor(const LetterWheel& wheel, const std::string& word);

// Presses on the first point, moves to each next one (one jump each, so no
// tile between is passed over) and releases on the last; `frame` runs one
// frame after each step.
void DragThrough(const std::vector<engine::Vec2>& points, const std::function<void()>& frame);

}  // namespace testsupport
