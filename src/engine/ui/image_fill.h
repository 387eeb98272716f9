#pragma once
// ImageFill: the visible part of a filled image, as a mesh and as a hit
// test. Linear fills cut the rectangle at the fill amount; radial fills
// sweep a pie from a corner (90), an edge midpoint (180) or the centre
// (360) and clip it to the rectangle exactly. Angles are measured in the
// rectangle's normalised space, so the quarter marks of a fill land on
// corners and edge midpoints whatever the aspect.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

struct FillSettings {
    Image::FillMethod method = Image::FillMethod::Radial360;
    int origin = 0;
    bool clockwise = true;
    float amount = 1;
};

class ImageFill {
public:
    // The filled part of rect, textured by uv (uMin, vMin, uMax, vMax)
    // interpolated across the rectangle.
    static void Populate(VertexHelper& vh, const Rect& rect, Vec4 uv, Color32 color, const FillSettings& fill);
    // Whether localPoint lies in the filled part of rect.
    static bool Contains(const Rect& rect, const FillSettings& fill, Vec2 localPoint);
    // The filled outline in [0, 1] x [0, 1], as a triangle fan around its
    // first point; empty when nothing shows.
    static std::vector<Vec2> Outline(const FillSettings& fill);
};

}  // namespace engine
