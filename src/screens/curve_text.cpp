/*
 * Moves the finished glyph quads of a text onto a circle each time its mesh is built. A changed
 * radius only marks the graphic dirty, and the next build applies it.
 */
#include "screens/curve_text.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/ui/text.h"

namespace Lumora {

namespace {

// Quad corners as the text generator emits them.
constexpr int kBottomLeft = 0, kTopLeft = 1, kTopRight = 2, kBottomRight = 3;

}  // namespace

void LevelPreviewText::SetRadius(float value) {
    if (value == radius) return;
    radius = value;
    MarkGraphicDirty();
}

void LevelPreviewText::ModifyMesh(engine::VertexHelper& vh) {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    std::vector<engine::UIVertex>& verts = vh.Vertices();
    const size_t quads = verts.size() / 4;
    if (quads == 0) return;
    // Infinity is caught here too; either value would spread into every vertex position.
    if (!std::isfinite(radius)) {
        engine::Log::Warning("[LevelPreviewText] " + Name() + " has a radius that is not a number; its letters "
                             "stay where the text laid them out.");
        return;
    }
    // The step follows the characters of the text, not the quads.
    const size_t chars = engine::DecodeUtf8(text->GetText()).size();
    // Four letters give steps of 90 degrees, so glyph 1 lands straight left of the pivot. "AB CD"
    // has five characters but four quads: they sit at 0, 72, 144 and 216 degrees, and the gap
    // falls after the last one.
    const float step = 360.0f / static_cast<float>(chars > 0 ? chars : quads);
    constexpr float kToRadians = std::numbers::pi_v<float> / 180.0f;
    for (size_t k = 0; k < quads; ++k) {
        engine::UIVertex* q = &verts[4 * k];
        const float a = step * static_cast<float>(k) * kToRadians;
        const float cx = -std::sin(a) * radius, cy = std::cos(a) * radius;
        // Both half sizes must be taken before the corners are overwritten below, since they come
        // from the original layout.
        const float w = std::fabs(q[kTopRight].position.x - q[kTopLeft].position.x) / 2;
        const float h = std::fabs(q[kTopLeft].position.y - q[kBottomLeft].position.y) / 2;
        // Only x and y change: colour, uv and z stay with their corner.
        q[kBottomLeft].position.x = cx - w, q[kBottomLeft].position.y = cy - h;
        q[kTopLeft].position.x = cx - w, q[kTopLeft].position.y = cy + h;
        q[kTopRight].position.x = cx + w, q[kTopRight].position.y = cy + h;
        q[kBottomRight].position.x = cx + w, q[kBottomRight].position.y = cy - h;
    }
}

}  // namespace Lumora
