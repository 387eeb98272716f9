#pragma once
// Graphic: the drawable base of the UI. It fills a VertexHelper with its
// mesh in its rectangle's local space when asked (after it, its rectangle or
// its material changed), then every enabled MeshModifier on its object may
// rewrite the result. A change of colour alone (a fade, a tint) repaints the
// vertices in place where the mesh allows it. The renderer and the pointer raycast find graphics by
// walking the canvases.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Canvas;
class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    // Whether the pointer raycast can hit this graphic.
    bool raycastTarget = true;

    // The texture the mesh's coordinates refer to; none draws untextured.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { verticesDirty_ = true; }
    // Only vertex colours change: repainted in place when the mesh is in
    // the graphic's colour throughout, rebuilt otherwise.
    void SetColoursDirty();
    void SetLayoutDirty();
    void SetAllDirty() { SetVerticesDirty(), SetLayoutDirty(); }

    // The mesh in local space, rebuilt first when stale.
    const VertexHelper& GetMesh();
    // Rebuilds now (tests and tools).
    void Rebuild();

    // A finer hit test after the rectangle test (for example a filled
    // image's fill); true by default.
    virtual bool IsRaycastLocationValid(Vec2 localPoint) const;

protected:
    Graphic();
    Graphic(const Graphic&) = default;

    // The default mesh is the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Whether the mesh's shape never depends on the colour and, when every
    // vertex comes out in the graphic's colour, that colour is all they
    // carry; then a new colour repaints them in place.
    virtual bool RepaintsInPlace() const { return false; }
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    bool WantsUpdates() const override { return false; }
    // A picture this graphic is about to draw starts decoding (see
    // Texture::Prefetch): only while it is enabled on an active object in a
    // running scene, and only where frames are drawn (on demand, only those
    // read back are).
    void PrefetchTexture(Texture* texture) const;

    Color color_ = Color::White();
    std::shared_ptr<Material> material_;

private:
    void Repaint();

    bool verticesDirty_ = true;
    bool coloursDirty_ = false;
    bool repaintable_ = false;  // the mesh built can be repainted in place
    Rect builtRect_{};
    uint64_t builtMaterialVersion_ = 0;
    VertexHelper mesh_;
};

// A component that rewrites the mesh of the graphic on its object.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // Touches vertex colours only, each from its own colour alone.
    virtual bool ChangesColoursOnly() const { return false; }

protected:
    MeshModifier() = default;
    MeshModifier(const MeshModifier&) = default;
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }
    bool WantsUpdates() const override { return false; }
    void MarkGraphicDirty();
};

}  // namespace engine
