#pragma once
// LevelPreviewText: sets the glyphs of the Text on its object around a
// circle about the object's pivot, as a preview of a level's letter wheel.
// The text lays out its glyphs as usual; this only moves each glyph quad so
// that its centre sits `radius` from the origin, glyph 0 straight above it
// and the next ones going on counterclockwise. Letters stay upright and keep
// their size. Spaces have no quad but count towards the angle step, so a
// text with blanks leaves gaps and does not close the circle.

#include "engine/ui/graphic.h"

namespace Lumora {

class LevelPreviewText : public engine::MeshModifier {
    ENGINE_COMPONENT(LevelPreviewText)

public:
    float GetRadius() const { return radius; }
    // Rebuilds the text's mesh with the new radius.
    void SetRadius(float value);

    void ModifyMesh(engine::VertexHelper& vh) override;

    // Distance of every glyph centre from the pivot, in local units; set in
    // the scene (use SetRadius after the first build).
    float radius = 0;
};

}  // namespace Lumora
