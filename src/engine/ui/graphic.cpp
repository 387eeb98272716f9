/*
 * Caches a graphic's mesh and decides on each GetMesh call whether to rebuild it, recolour it or
 * return it as it stands. The setters here only raise flags, so several changes before the next
 * GetMesh cost one rebuild. Rebuild also works out whether later colour changes may take the
 * cheaper Repaint path, and SetColoursDirty reads that answer. Both paths end by running the
 * enabled modifiers.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic::Graphic() = default;

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetColoursDirty();
}

void Graphic::SetColoursDirty() {
    if (repaintable_) coloursDirty_ = true;
    else verticesDirty_ = true;
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::FindParentCanvas(GetTransform()); }

void Graphic::PrefetchTexture(Texture* texture) const {
    // A scene or copy still being built is not shown yet: its OnEnable
    // comes when it is.
    if (texture && IsActiveAndEnabled() && !Lifecycle::Suspended() && !FrameRenderer::DrawOnDemand())
        texture->Prefetch();
}

void Graphic::SetLayoutDirty() {
    if (auto* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const VertexHelper& Graphic::GetMesh() {
    RectTransform* rt = GetRectTransform();
    Rect rect = rt ? rt->GetRect() : Rect{};
    uint64_t materialVersion = material_ ? material_->Version() : 0;
    // Rectangle and material version are compared with those of the last build, so a resize or a
    // material edit is noticed without a flag. A rebuild wins over a repaint because it applies
    // the new colour too.
    if (verticesDirty_ || rect != builtRect_ || materialVersion != builtMaterialVersion_) {
        builtRect_ = rect;
        builtMaterialVersion_ = materialVersion;
        Rebuild();
    } else if (coloursDirty_) {
        Repaint();
    }
    return mesh_;
}

namespace {

std::vector<MeshModifier*> ActiveModifiers(GameObject* go) {
    std::vector<MeshModifier*> modifiers;
    if (go) go->GetComponents<MeshModifier>(modifiers);
    std::erase_if(modifiers, [](MeshModifier* m) { return !m->IsActiveAndEnabled(); });
    return modifiers;
}

}  // namespace

void Graphic::Rebuild() {
    // The flags drop before the virtual calls, so a SetVerticesDirty made while populating or
    // modifying survives until the next GetMesh.
    verticesDirty_ = false;
    coloursDirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    const Color32 own = Color32::From(color_);
    // Tested before the modifiers run: Repaint gives every vertex the graphic's own colour, so a
    // mesh with even one vertex of another colour would lose it.
    repaintable_ = RepaintsInPlace() &&
                   std::all_of(mesh_.Vertices().begin(), mesh_.Vertices().end(),
                               [own](const UIVertex& v) { return v.color == own; });
    for (MeshModifier* m : ActiveModifiers(GetGameObject())) {
        // Repaint runs the modifiers again on the kept mesh, so one that moved vertices would move
        // them twice.
        repaintable_ = repaintable_ && m->ChangesColoursOnly();
        m->ModifyMesh(mesh_);
    }
}

void Graphic::Repaint() {
    // The same colours a rebuild would give, without building the shape.
    coloursDirty_ = false;
    const Color32 own = Color32::From(color_);
    // Resetting the colours undoes the previous modifier pass; without it a tint of 0.5 would
    // become 0.25 on the next repaint.
    for (UIVertex& v : mesh_.Vertices()) v.color = own;
    for (MeshModifier* m : ActiveModifiers(GetGameObject())) m->ModifyMesh(mesh_);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    Color32 c = Color32::From(color_);
    UIVertex quad[4] = {
        {{r.XMin(), r.YMin(), 0}, c, {0, 0}},
        {{r.XMin(), r.YMax(), 0}, c, {0, 1}},
        {{r.XMax(), r.YMax(), 0}, c, {1, 1}},
        {{r.XMax(), r.YMin(), 0}, c, {1, 0}},
    };
    vh.AddUIVertexQuad(quad);
}

bool Graphic::IsRaycastLocationValid(Vec2) const { return true; }

void MeshModifier::MarkGraphicDirty() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

}  // namespace engine
