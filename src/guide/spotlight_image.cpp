/*
 * Builds the dim layer's mesh from rays that run from the hole's centre out to the rectangle. A
 * ray adds three vertices (circle, rim, rectangle edge), and neighbouring rays are joined by two
 * bands of triangles; nothing is drawn inside the circle, which is what leaves the hole. Centre
 * and radius are read from the material at each rebuild, and without a usable hole the base class
 * draws the plain layer.
 */
#include "guide/spotlight_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

using engine::Vec2;

namespace {

constexpr float kTwoPi = 6.2831853f;

// How far a ray from `from` (inside `r`) along `dir` runs before it leaves r.
float DistanceToEdge(const engine::Rect& r, Vec2 from, Vec2 dir) {
    // Takes the nearest of the sides the ray heads towards. From (0, 0) in a rectangle of ±100 by
    // ±50, direction (0.6, 0.8) meets x = 100 at 166.7 and y = 50 at 62.5, so 62.5 wins.
    // Components near zero are skipped, as dividing by them would blow up.
    float t = 1e30f;
    if (dir.x > 1e-7f) t = std::min(t, (r.XMax() - from.x) / dir.x);
    if (dir.x < -1e-7f) t = std::min(t, (r.XMin() - from.x) / dir.x);
    if (dir.y > 1e-7f) t = std::min(t, (r.YMax() - from.y) / dir.y);
    if (dir.y < -1e-7f) t = std::min(t, (r.YMin() - from.y) / dir.y);
    return std::max(0.0f, t);
}

bool Inside(const engine::Rect& r, Vec2 p) {
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

}  // namespace

void SpotlightImage::OnPopulateMesh(engine::VertexHelper& vh) {
    engine::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect rect = rt->GetRect();
    const engine::Vec4 c4 = material_ ? material_->GetVector(kCenter) : engine::Vec4{};
    const float radius = material_ ? std::max(0.0f, material_->GetFloat(kSize)) : 0.0f;
    const Vec2 centre = rect.Center() + Vec2{c4.x, c4.y};
    const engine::Color32 full = engine::Color32::From(color_);
    engine::Color32 clear = full;
    clear.a = 0;
    if (radius <= 0 || !Inside(rect, centre)) {
        Graphic::OnPopulateMesh(vh);  // no hole to cut (or none on the layer)
        return;
    }

    // The corners' directions join the ring's, so that between two rays the
    // outer edge is one straight side of the rectangle.
    std::vector<float> angles;
    const int n = std::max(8, segments);
    for (int i = 0; i < n; ++i) angles.push_back(kTwoPi * i / n);
    for (Vec2 corner : {Vec2{rect.XMin(), rect.YMin()}, Vec2{rect.XMax(), rect.YMin()},
                        Vec2{rect.XMax(), rect.YMax()}, Vec2{rect.XMin(), rect.YMax()}}) {
        // atan2 answers in -pi to pi; negative angles gain a full turn so they sort among the
        // ring's 0 to 2 pi.
        float a = std::atan2(corner.y - centre.y, corner.x - centre.x);
        angles.push_back(a < 0 ? a + kTwoPi : a);
    }
    std::sort(angles.begin(), angles.end());
    // The first ray comes again one turn later, so the last pair closes the ring.
    angles.push_back(angles.front() + kTwoPi);

    const float soft = std::max(0.0f, softEdge);
    auto ray = [&](float angle) {
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        const float edge = DistanceToEdge(rect, centre, dir);
        const float inner = std::min(radius, edge);
        const float rim = std::min(radius + soft, edge);
        engine::Color32 rimColor = full;
        // Where the rectangle cuts the rim short, the fade stops part way instead of steepening:
        // radius 100, soft 18 and edge 109 put the rim at 109 with half of the full alpha.
        if (soft > 0) rimColor.a = static_cast<uint8_t>(full.a * std::clamp((rim - inner) / soft, 0.0f, 1.0f));
        int base = vh.CurrentVertCount();
        vh.AddVert(engine::Vec3(centre + dir * inner), clear, {});
        vh.AddVert(engine::Vec3(centre + dir * rim), rimColor, {});
        vh.AddVert(engine::Vec3(centre + dir * edge), full, {});
        return base;
    };
    int prev = ray(angles.front());
    for (size_t i = 1; i < angles.size(); ++i) {
        // A corner may fall on a ring angle; the repeat would only add slivers.
        if (angles[i] - angles[i - 1] < 1e-6f) continue;
        int next = ray(angles[i]);
        // Band 0 joins circle to rim, band 1 rim to edge, relying on the order in which ray() adds
        // its vertices.
        for (int band = 0; band < 2; ++band) {
            vh.AddTriangle(prev + band, prev + band + 1, next + band + 1);
            vh.AddTriangle(next + band + 1, next + band, prev + band);
        }
        prev = next;
    }
}
