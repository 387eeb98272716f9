#pragma once
// Reading what the player sees from a frame: where an object lies on the
// screen, the colours under it, and how well a label stands out from what
// is drawn behind it (the contrast ratio of the web's accessibility rules:
// 1 for equal colours up to 21 for black on white).

#include <functional>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace testsupport {

// Screen-space rectangle of a UI object: {min x, min y, max x, max y}.
engine::Vec4 ScreenRect(engine::GameObject* go);
// Whether two such rectangles share more than an edge.
bool Overlaps(engine::Vec4 a, engine::Vec4 b);

// Relative luminance of an opaque colour, 0 (black) to 1 (white).
float Luminance(engine::Color c);
float ContrastRatio(float luminanceA, float luminanceB);
// Luminance of each of the frame's pixels inside a screen rectangle (origin
// at the bottom left, as ScreenRect gives it), and their mean.
std::vector<float> Luminances(const engine::Bitmap& frame, engine::Vec4 rect);
float MeanLuminance(const engine::Bitmap& frame, engine::Vec4 rect);

// The contrast of `label`'s colour with what lies under its letters, as
// three quarters of the pixels there reach it: the label is hidden for one
// frame drawn by `drawFrame`, the pixels under its line of text are read,
// and the label is shown again.
float LabelContrast(engine::Text& label, const std::function<void()>& drawFrame);

}  // namespace testsupport
