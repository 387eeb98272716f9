#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Graphic::Graphic() = default;

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    SetMaterialDirty();
}

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(GetTransform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::FindParentCanvas(GetTransform()); }

void Graphic::SetLayoutDirty() {
    if (auto* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

const VertexHelper& Graphic::GetMesh() {
    RectTransform* rt = GetRectTransform();
    Rect rect = rt ? rt->GetRect() : Rect{};
    uint64_t materialVersion = material_ ? material_->Version() : 0;
    if (verticesDirty_ || rect != builtRect_ || materialVersion != builtMaterialVersion_) {
        builtRect_ = rect;
        builtMaterialVersion_ = materialVersion;
        Rebuild();
    }
    return mesh_;
}

void Graphic::Rebuild() {
    verticesDirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    if (GameObject* go = GetGameObject()) {
        std::vector<MeshModifier*> modifiers;
        go->GetComponents<MeshModifier>(modifiers);
        for (MeshModifier* m : modifiers)
            if (m->IsActiveAndEnabled()) m->ModifyMesh(mesh_);
    }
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
