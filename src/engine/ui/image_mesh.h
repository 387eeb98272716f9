#pragma once
// ImageMesh: the quads of simple, sliced and tiled images. A bordered image
// is a grid: along each axis a border span, the centre (one stretched span
// when sliced, a row of native-size tiles with the last one cut when tiled)
// and the other border span; every column meets every row in one quad.

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

// A stretch of one axis: local positions and the texture coordinates at
// both ends.
struct MeshSpan {
    float from = 0, to = 0;
    float uvFrom = 0, uvTo = 0;
    bool centre = false;
};

// One axis of a bordered image, in the rectangle's local units.
struct SliceAxis {
    float min = 0, max = 0;            // the rectangle's edges
    float borderLo = 0, borderHi = 0;  // border sizes, shrunk to fit
    float uvOuterLo = 0, uvInnerLo = 0, uvInnerHi = 1, uvOuterHi = 1;
    float tile = 0;                    // native size of the centre
};

class ImageMesh {
public:
    // Two triangles over r, uv as (uMin, vMin, uMax, vMax).
    static void AddQuad(VertexHelper& vh, const Rect& r, Vec4 uv, Color32 color);

    // The sprite's borders along one axis of rect, divided by multiplier.
    // When the rect is shorter than both borders they shrink in proportion.
    // Borders the sprite cannot hold (negative, not a number, or wider than
    // the sprite) are clamped.
    static SliceAxis AxisOf(const Sprite& sprite, const Rect& rect, Axis axis, float multiplier);
    static bool HasBorder(const Sprite& sprite);

    // The border spans (when not empty) around a centre of one span, or of
    // tiles of `tile` units when tile > 0.
    static std::vector<MeshSpan> Spans(const SliceAxis& axis, float tile);
    // How many tiles of `tile` cover the centre (1 when not tiling).
    static int TileCount(const SliceAxis& axis, float tile);

    // One quad per column and row; centre-by-centre quads only when
    // fillCenter.
    static void AddGrid(VertexHelper& vh, const std::vector<MeshSpan>& columns, const std::vector<MeshSpan>& rows,
                        bool fillCenter, Color32 color);
};

}  // namespace engine
