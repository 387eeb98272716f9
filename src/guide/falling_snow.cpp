/*
 * Simulates drifting snowflakes and draws them as small discs in one mesh. Scatter gives each
 * flake a place and motion as fractions of the rectangle, Update moves them and marks the mesh
 * dirty, and OnPopulateMesh turns them into triangles through FlakePosition. Because places are
 * fractions, the snow follows a change of the rectangle's size.
 */
#include "guide/falling_snow.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

using engine::Vec2;

namespace {

constexpr int kRimPoints = 8;
constexpr float kTwoPi = 6.2831853f;

float Wrap01(float value) { return value - std::floor(value); }

}  // namespace

// Keeps the snow from taking pointer input; PrefsDateUtil::IsPointerOverUI skips graphics with
// this off.
FallingSnow::FallingSnow() { raycastTarget = false; }

float FallingSnow::Next() {
    // A small generator of our own: the engine's random source stays the
    // game's, whatever the snow draws.
    seed_ = seed_ * 1664525u + 1013904223u;
    // A float holds 24-bit integers exactly, so with a 32-bit seed the result stays below 1.
    return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void FallingSnow::Scatter() {
    flakes_.clear();
    for (int i = 0; i < m_flakeCount; ++i) {
        Flake f;
        f.u = Next();
        f.v = Next();
        const float size = Next();
        f.radius = m_minRadius + (m_maxRadius - m_minRadius) * size;
        // Big flakes are near: they fall faster and show brighter.
        f.speed = (0.7f + 0.6f * size) / m_fallSeconds;
        f.swayUnits = 10 + 30 * Next();
        f.swayRate = 0.6f + 1.2f * Next();
        f.phase = kTwoPi * Next();
        f.alpha = 0.55f + 0.45f * size;
        flakes_.push_back(f);
    }
}

void FallingSnow::Update() {
    // A negative count is treated as 0; cast directly it would become huge, never match, and
    // scatter again each frame.
    if (flakes_.size() != static_cast<size_t>(m_flakeCount > 0 ? m_flakeCount : 0)) Scatter();
    const float dt = engine::Time::DeltaTime();
    clock_ += dt;
    for (Flake& f : flakes_) {
        f.v += f.speed * dt;
        // Back in at the top somewhere else, so the fall never repeats in step.
        if (f.v > 1) f.u = Next();
        // Wrapping must follow the test above, since afterwards v is no longer above 1. Wrap01
        // also handles wind to the left: -0.25 becomes 0.75.
        f.v = Wrap01(f.v);
        f.u = Wrap01(f.u + m_wind * dt);
    }
    SetVerticesDirty();
}

Vec2 FallingSnow::FlakePosition(size_t i) const {
    const engine::RectTransform* rt = GetRectTransform();
    if (!rt || i >= flakes_.size()) return {0, 0};
    const engine::Rect r = rt->GetRect();
    const Flake& f = flakes_[i];
    const float sway = f.swayUnits * std::sin(f.phase + clock_ * f.swayRate);
    // v runs from 0 at the top to 1 at the bottom. Sway is added after wrapping, so a flake may
    // swing past the side edges.
    return {r.x + f.u * r.width + sway, r.YMax() - f.v * r.height};
}

void FallingSnow::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    // The mesh may be requested before the first Update has scattered anything.
    if (flakes_.empty()) Scatter();
    for (size_t i = 0; i < flakes_.size(); ++i) {
        const Flake& f = flakes_[i];
        const Vec2 c = FlakePosition(i);
        engine::Color tint = color_;
        tint.a *= f.alpha;
        const engine::Color32 colour = engine::Color32::From(tint);
        // Taken before the centre is added, so it is that vertex's index; the rim follows at
        // centre + 1.
        const int centre = vh.CurrentVertCount();
        vh.AddVert({c.x, c.y, 0}, colour, {0, 0, 0, 0});
        for (int k = 0; k < kRimPoints; ++k) {
            const float a = kTwoPi * static_cast<float>(k) / kRimPoints;
            vh.AddVert({c.x + f.radius * std::cos(a), c.y + f.radius * std::sin(a), 0}, colour, {0, 0, 0, 0});
        }
        // The modulo closes the disc: at k = 7 the triangle joins centre + 8 back to centre + 1.
        for (int k = 0; k < kRimPoints; ++k) vh.AddTriangle(centre, centre + 1 + k, centre + 1 + (k + 1) % kRimPoints);
    }
}
