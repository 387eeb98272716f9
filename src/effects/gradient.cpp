#include "effects/gradient.h"

#include <algorithm>
#include <cmath>

namespace veltra {
namespace {

GradientBounds BoundsAt(const engine::UIVertex& v) {
    return {v.position.x, v.position.x, v.position.y, v.position.y};
}

void Grow(GradientBounds& b, engine::Vec3 p) {
    if (p.y > b.maxY) b.maxY = p.y;
    else if (p.y < b.minY) b.minY = p.y;
    if (p.x > b.maxX) b.maxX = p.x;
    else if (p.x < b.minX) b.minX = p.x;
}

// A distance over an extent, 0 when there is no extent (a flat quad or a
// single column of vertices) rather than a division by zero.
float Ratio(float distance, float extent) { return extent > 0 ? distance / extent : 0.0f; }

// One channel between the two colours. t is unclamped, so the mix may run
// past either end; it is held to a byte before the truncation so that a
// colour past an end saturates instead of wrapping.
uint8_t Channel(uint8_t from, uint8_t to, float t) {
    float v = float(from) + (float(to) - float(from)) * t;
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

void Gradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActiveAndEnabled()) return;
    std::vector<engine::UIVertex> verts;
    vh.GetUIVertexStream(verts);
    if (verts.empty()) return;
    ApplyGradient(verts, 0, int(verts.size()));
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

void Gradient::ApplyGradient(std::vector<engine::UIVertex>& verts, int first, int end) const {
    end = std::min(end, int(verts.size()));
    first = std::max(first, 0);
    if (verts.empty() || first >= end) return;
    const bool every = m_Whole == GradientScope::Every;
    // A group size below one has no complete group to colour.
    if (every && m_GroupSize < 1) return;
    GradientBounds bounds = BoundsAt(verts[0]);
    int groupStart = 0;
    for (int i = first; i < end; ++i) {
        Grow(bounds, verts[size_t(i)].position);
        if (every && (i + 1) % m_GroupSize == 0) {
            ApplyToGroup(verts, bounds, groupStart);
            if (i != end - 1) {
                bounds = BoundsAt(verts[size_t(i + 1)]);
                groupStart = i + 1;
            }
        }
    }
    if (m_Whole == GradientScope::Whole) ApplyToRange(verts, bounds, first, end);
}

void Gradient::ApplyToGroup(std::vector<engine::UIVertex>& verts, const GradientBounds& bounds,
                            int groupStart) const {
    ApplyToRange(verts, bounds, groupStart, groupStart + m_GroupSize);
}

void Gradient::ApplyToRange(std::vector<engine::UIVertex>& verts, const GradientBounds& bounds, int first,
                            int end) const {
    end = std::min(end, int(verts.size()));
    for (int i = std::max(first, 0); i < end; ++i) verts[size_t(i)] = ComputeVertexColor(verts[size_t(i)], bounds);
}

float Gradient::ComputeT(engine::Vec3 p, const GradientBounds& b) const {
    const float width = std::fabs(b.maxX - b.minX), height = std::fabs(b.minY - b.maxY);
    switch (m_GradientType) {
    case GradientType::TopToDown: return Ratio(std::fabs(b.maxY - p.y), height);
    case GradientType::DownToTop: return Ratio(std::fabs(p.y - b.minY), height);
    case GradientType::LeftToRight: return Ratio(std::fabs(b.minX - p.x), width);
    case GradientType::RightToLeft: return Ratio(std::fabs(p.x - b.maxX), width);
    case GradientType::LeftSlope: return Ratio(std::fabs(b.maxY - p.y) + std::fabs(b.minX - p.x), width + height);
    case GradientType::RightSlope: return Ratio(std::fabs(b.maxY - p.y) + std::fabs(p.x - b.maxX), width + height);
    }
    return 0;
}

engine::UIVertex Gradient::ComputeVertexColor(engine::UIVertex vertex, const GradientBounds& bounds) const {
    float t = ComputeT(vertex.position, bounds);
    // A position that is not a number gives no place on the gradient.
    if (!std::isfinite(t)) t = 0;
    vertex.color = {Channel(OneColor.r, TwoColor.r, t), Channel(OneColor.g, TwoColor.g, t),
                    Channel(OneColor.b, TwoColor.b, t), Channel(OneColor.a, TwoColor.a, t)};
    return vertex;
}

}  // namespace veltra
