/*
 * Compares strictly: with equal layer and order neither draws before the other, as standard sorts
 * require.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

bool MeshRenderer::DrawsBefore(const MeshRenderer& a, const MeshRenderer& b) {
    if (a.sortingLayerID != b.sortingLayerID) return a.sortingLayerID < b.sortingLayerID;
    return a.sortingOrder < b.sortingOrder;
}

}  // namespace engine
