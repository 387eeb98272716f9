#pragma once
// GraphicTint: multiplies the vertex colours of the graphic on its object,
// so a control can show its state (hover, press, disabled, a toggle's mark
// fading) without touching the graphic's own colour. Controls add it to
// their target graphic when they first need it.

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

class GraphicTint : public MeshModifier {
    ENGINE_COMPONENT(GraphicTint)

    Color GetTint() const { return tint_; }
    void SetTint(Color tint);
    // A separate alpha on top of the tint (a toggle's mark fades with it
    // while the toggle's own tint may sit on the same graphic).
    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha);

    void ModifyMesh(VertexHelper& vh) override;
    bool ChangesColoursOnly() const override { return true; }

    // The tint on graphic's object, added when missing.
    static GraphicTint* For(Graphic& graphic);

private:
    Color tint_ = Color::White();
    float alpha_ = 1;
};

}  // namespace engine
