#pragma once
// Spelling on the letter wheel through the real pointer path, as a finger
// does: a press, moves, a release, with as many pointer samples to a frame
// as the test asks for.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "puzzle/letter_wheel.h"

namespace testsupport {

// Screen points of the tiles that spell `word`, each tile used once; fewer
// points than letters when the wheel cannot spell it.
std::vector<engine::Vec2> WheelPointsFor(const LetterWheel& wheel, const std::string& word);

// The pointer samples of a swipe, frame by frame.
using SwipeFrames = std::vector<std::vector<engine::Vec2>>;

// Presses on the very first sample, moves through the others and releases
// where the swipe ends, a frame after its last; `frame` runs one frame after
// each frame's samples.
void PlaySwipe(const SwipeFrames& frames, const std::function<void()>& frame);

// One sample a frame: presses on the first point, moves to each next one
// (on the game's wheels of up to eight tiles the straight path between two
// tiles passes over no other) and releases on the last.
void DragThrough(const std::vector<engine::Vec2>& points, const std::function<void()>& frame);

}  // namespace testsupport
