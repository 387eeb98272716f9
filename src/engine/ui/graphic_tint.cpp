/*
 * Keeps a tint and a separate alpha, marks the graphic's colours stale when either changes, and
 * multiplies both into the vertices when the mesh is next built or repainted.
 */
#include "engine/ui/graphic_tint.h"

#include "engine/core/game_object.h"

namespace engine {

void GraphicTint::SetTint(Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    if (auto* g = GetComponent<Graphic>()) g->SetColoursDirty();
}

void GraphicTint::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    if (auto* g = GetComponent<Graphic>()) g->SetColoursDirty();
}

void GraphicTint::ModifyMesh(VertexHelper& vh) {
    // The separate alpha scales only the tint's own alpha: 0.5 and 0.5 give 0.25.
    Color k{tint_.r, tint_.g, tint_.b, tint_.a * alpha_};
    if (k == Color::White()) return;
    for (UIVertex& v : vh.Vertices()) v.color = Color32::From(v.color.ToColor() * k);
}

GraphicTint* GraphicTint::For(Graphic& graphic) {
    GameObject* go = graphic.GetGameObject();
    if (!go) return nullptr;
    if (auto* tint = go->GetComponent<GraphicTint>()) return tint;
    return go->AddComponent<GraphicTint>();
}

}  // namespace engine

