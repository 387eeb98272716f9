/*
 * Builds the quads of plain and bordered images in three steps. AxisOf reduces a sprite and a
 * rectangle to edges, borders and texture coordinates for one axis, Spans cuts that axis into
 * border and centre pieces, and AddGrid crosses the pieces of both axes. No state is kept between
 * calls.
 */
#include "engine/ui/image_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A border as the sprite gives it, or nothing when it makes no sense.
float SaneBorder(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

// Shrinks lo and hi together so they fit in `room`.
void FitInto(float room, float& lo, float& hi) {
    // With room 30, borders of 20 and 40 are halved to 10 and 20. Zero borders return early, which
    // avoids dividing by zero, and negative room shrinks both to 0.
    float sum = lo + hi;
    if (sum <= room || sum <= 0) return;
    float k = std::max(room, 0.0f) / sum;
    lo *= k;
    hi *= k;
}

}  // namespace

void ImageMesh::AddQuad(VertexHelper& vh, const Rect& r, Vec4 uv, Color32 color) {
    UIVertex quad[4] = {
        {{r.XMin(), r.YMin(), 0}, color, {uv.x, uv.y}},
        {{r.XMin(), r.YMax(), 0}, color, {uv.x, uv.w}},
        {{r.XMax(), r.YMax(), 0}, color, {uv.z, uv.w}},
        {{r.XMax(), r.YMin(), 0}, color, {uv.z, uv.y}},
    };
    vh.AddUIVertexQuad(quad);
}

// Uses the same filter as AxisOf, so a negative or NaN border counts as none in both.
bool ImageMesh::HasBorder(const Sprite& sprite) {
    const Vec4& b = sprite.border;
    return SaneBorder(b.x) > 0 || SaneBorder(b.y) > 0 || SaneBorder(b.z) > 0 || SaneBorder(b.w) > 0;
}

// The multiplier must be above zero; it is not checked here. A 100 pixel sprite at 0 in a 200
// pixel texture, with borders of 20 and multiplier 2, gives coordinates 0, 0.1, 0.4 and 0.5, a
// tile of 30 and borders of 10.
SliceAxis ImageMesh::AxisOf(const Sprite& sprite, const Rect& rect, Axis axis, float multiplier) {
    bool horizontal = axis == Axis::Horizontal;
    float textureSize = 1;
    if (sprite.texture) textureSize = float(horizontal ? sprite.texture->Width() : sprite.texture->Height());
    float spriteMin = horizontal ? sprite.rect.x : sprite.rect.y;
    float spriteSize = std::max(0.0f, horizontal ? sprite.rect.width : sprite.rect.height);
    float lo = SaneBorder(horizontal ? sprite.border.x : sprite.border.y);
    float hi = SaneBorder(horizontal ? sprite.border.z : sprite.border.w);
    FitInto(spriteSize, lo, hi);

    SliceAxis a;
    a.min = horizontal ? rect.XMin() : rect.YMin();
    a.max = horizontal ? rect.XMax() : rect.YMax();
    a.uvOuterLo = spriteMin / textureSize;
    a.uvInnerLo = (spriteMin + lo) / textureSize;
    a.uvInnerHi = (spriteMin + spriteSize - hi) / textureSize;
    a.uvOuterHi = (spriteMin + spriteSize) / textureSize;
    a.tile = (spriteSize - lo - hi) / multiplier;
    a.borderLo = lo / multiplier;
    a.borderHi = hi / multiplier;
    // This second fit is in local units and comes after the texture coordinates, so a small
    // rectangle squeezes the whole border art instead of cropping it.
    FitInto(a.max - a.min, a.borderLo, a.borderHi);
    return a;
}

// A centre of 100 with tiles of 30 needs 4. The upper clamp keeps the conversion to int in range.
int ImageMesh::TileCount(const SliceAxis& a, float tile) {
    double length = double(a.max - a.borderHi) - double(a.min + a.borderLo);
    if (!(tile > 0) || !(length > 0)) return 1;
    // A sliver left over by rounding is not worth a tile of its own.
    double n = std::ceil(length / tile - 1e-3);
    return int(std::clamp(n, 1.0, 1e9));
}

std::vector<MeshSpan> ImageMesh::Spans(const SliceAxis& a, float tile) {
    std::vector<MeshSpan> spans;
    float c0 = a.min + a.borderLo, c1 = a.max - a.borderHi;
    if (a.borderLo > 0) spans.push_back({a.min, c0, a.uvOuterLo, a.uvInnerLo, false});
    if (c1 > c0) {
        if (tile > 0) {
            int n = TileCount(a, tile);
            spans.reserve(spans.size() + size_t(n) + 1);
            float du = a.uvInnerHi - a.uvInnerLo;
            for (int i = 0; i < n; ++i) {
                // Multiplied from the start rather than summed, so rounding errors do not build up
                // along the row.
                float from = c0 + float(i) * tile;
                float to = i + 1 == n ? c1 : std::min(from + tile, c1);
                // A last tile 10 long out of 30 samples only a third of the centre. The cap at 1
                // matters when the last tile absorbs a rounding sliver and is slightly longer than
                // the rest.
                spans.push_back({from, to, a.uvInnerLo, a.uvInnerLo + du * std::min(1.0f, (to - from) / tile), true});
            }
        } else {
            spans.push_back({c0, c1, a.uvInnerLo, a.uvInnerHi, true});
        }
    }
    if (a.borderHi > 0) spans.push_back({c1, a.max, a.uvInnerHi, a.uvOuterHi, false});
    return spans;
}

void ImageMesh::AddGrid(VertexHelper& vh, const std::vector<MeshSpan>& columns, const std::vector<MeshSpan>& rows,
                        bool fillCenter, Color32 color) {
    for (const MeshSpan& row : rows) {
        for (const MeshSpan& col : columns) {
            // Tiles are all marked as centre, so a tiled image without its centre keeps just the
            // frame.
            if (row.centre && col.centre && !fillCenter) continue;
            AddQuad(vh, Rect::MinMax(col.from, row.from, col.to, row.to), {col.uvFrom, row.uvFrom, col.uvTo, row.uvTo},
                    color);
        }
    }
}

}  // namespace engine
