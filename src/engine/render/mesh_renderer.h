#pragma once
// MeshRenderer: the drawing settings of a world-space mesh on its object (a
// TextMesh's glyphs): its material, its place in the drawing order and its
// shadow flags. Renderers draw by sorting layer id, then sorting order;
// equal keys keep scene order. This 2D renderer casts and receives no
// shadows; the flags are kept for the objects that set them.

#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Material;

class MeshRenderer : public Component {
    ENGINE_COMPONENT(MeshRenderer)

    std::shared_ptr<Material> material;
    int sortingLayerID = 0;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    // Whether a draws before b.
    static bool DrawsBefore(const MeshRenderer& a, const MeshRenderer& b);

protected:
    bool WantsUpdates() const override { return false; }
};

}  // namespace engine
