#include "effects/black_screen_spread_shader.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace {

constexpr int kSegments = 96;
constexpr float kFallbackSharp = 200;
constexpr float kTwoPi = 6.2831853f;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// One ring of the circle from radius `inner` to `outer` (pixels), its
// inner edge in `innerColor` and its outer edge in `outerColor`; from
// radius 0, a fan around one centre vertex.
void Ring(engine::DrawList& list, engine::Vec2 c, float inner, float outer, engine::Color32 innerColor,
          engine::Color32 outerColor) {
    if (outer <= inner) return;
    auto at = [&](int i, float r) {
        float a = kTwoPi * float(i % kSegments) / kSegments;
        return engine::Vec2{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
    };
    if (inner <= 0) {
        int centre = list.AddVertex(c, innerColor, {});
        for (int i = 0; i <= kSegments; ++i) list.AddVertex(at(i, outer), outerColor, {});
        for (int i = 0; i < kSegments; ++i)
            for (int k : {0, i + 1, i + 2}) list.AddIndex(centre + k);
        return;
    }
    int first = -1;
    for (int i = 0; i <= kSegments; ++i) {
        int index = list.AddVertex(at(i, inner), innerColor, {});
        list.AddVertex(at(i, outer), outerColor, {});
        if (first < 0) first = index;
    }
    for (int i = 0; i < kSegments; ++i) {
        int a = first + 2 * i;
        for (int k : {0, 1, 3, 0, 3, 2}) list.AddIndex(a + k);
    }
}

}  // namespace

float BlackScreenSpreadShader::BandWidth(float sharp) {
    // A sharpness below 0.5 would make the band wider than the diagonal.
    return 0.5f / std::max(Finite(sharp, kFallbackSharp), 0.5f);
}

float BlackScreenSpreadShader::Darkness(float distance, float radius, float sharp) {
    float band = BandWidth(sharp);
    float inner = radius - band;
    if (distance >= radius) return 1;
    if (distance <= inner) return 0;
    return (distance - inner) / band;
}

void BlackScreenSpreadShader::Draw(const engine::Material& material, engine::DrawList& list, engine::Rect viewport) {
    float diagonal = std::hypot(viewport.width, viewport.height);
    if (diagonal <= 0) return;
    // A centre far off the viewport darkens it all the same; held near it so
    // the geometry stays of a sane size.
    auto fraction = [&](const char* name) {
        return std::clamp(Finite(material.GetFloat(name, 0.5f), 0.5f), -4.0f, 5.0f);
    };
    engine::Vec2 c{viewport.x + viewport.width * fraction(kCenterX), viewport.y + viewport.height * fraction(kCenterY)};
    float sharp = material.GetFloat(kSharp, kFallbackSharp);
    // A radius that is not a number shows nothing rather than everything.
    float radius = std::clamp(Finite(material.GetFloat(kRadius), 0), 0.0f, 4.0f);
    float inner = radius - BandWidth(sharp);
    float corner = 0;
    for (engine::Vec2 p : {engine::Vec2{viewport.XMin(), viewport.YMin()}, {viewport.XMax(), viewport.YMin()},
                           {viewport.XMin(), viewport.YMax()}, {viewport.XMax(), viewport.YMax()}})
        corner = std::max(corner, std::hypot(p.x - c.x, p.y - c.y));
    if (inner * diagonal >= corner) return;  // wide open: nothing to darken

    const engine::Color32 clear{0, 0, 0, 0}, black{0, 0, 0, 255};
    list.UseTexture(nullptr);
    if (inner >= 0) {
        Ring(list, c, inner * diagonal, radius * diagonal, clear, black);
    } else {
        // A circle narrower than the band: its middle is already part dark.
        auto alpha = uint8_t(std::lround(Darkness(0, radius, sharp) * 255));
        Ring(list, c, 0, radius * diagonal, {0, 0, 0, alpha}, black);
    }
    // Out past every corner of the viewport.
    Ring(list, c, radius * diagonal, corner + radius * diagonal + 2, black, black);
}

void BlackScreenSpreadShader::Install() {
    static const bool installed = (engine::Shader::RegisterDrawer(kShaderName, Draw), true);
    (void)installed;
}
