#pragma once
// Gradient: recolours the mesh of the UI graphic on its object (a text or an
// image) with a two-colour gradient each time the graphic rebuilds it,
// either over the whole mesh or over every quad on its own (every character
// of a text). The gradient's colour replaces the vertex colour; the
// graphic's own colour and tint do not show through.

#include <cstdint>
#include <vector>

#include "engine/ui/graphic.h"

namespace veltra {

// The direction: t is 0 where OneColor shows and 1 where TwoColor shows.
enum class GradientType : int32_t {
    TopToDown = 0,
    DownToTop = 1,
    LeftToRight = 2,
    RightToLeft = 3,
    LeftSlope = 4,   // top-left corner to bottom-right corner
    RightSlope = 5,  // top-right corner to bottom-left corner
};

enum class GradientScope : int32_t {
    Every = 0,  // each group of m_GroupSize vertices (a quad) on its own bounds
    Whole = 1,  // one gradient over the bounds of all vertices
};

// Edges in the graphic's local mesh coordinates.
struct GradientBounds {
    float maxX = 0;  // right
    float minX = 0;  // left
    float minY = 0;  // bottom
    float maxY = 0;  // top
};

class Gradient : public engine::MeshModifier {
    ENGINE_COMPONENT(Gradient)

    void ModifyMesh(engine::VertexHelper& vh) override;

    // Bounds start at vertex 0 and grow over [first, end); in the Every
    // scope each complete group is recoloured as it closes and vertices after
    // the last complete group keep their colours; in the Whole scope the
    // range is recoloured at the end.
    void ApplyGradient(std::vector<engine::UIVertex>& verts, int first, int end) const;
    void ApplyToGroup(std::vector<engine::UIVertex>& verts, const GradientBounds& bounds, int groupStart) const;
    void ApplyToRange(std::vector<engine::UIVertex>& verts, const GradientBounds& bounds, int first, int end) const;
    // The vertex with its colour at its place between the bounds. t is not
    // clamped; over bounds with no extent along the direction it is 0.
    engine::UIVertex ComputeVertexColor(engine::UIVertex vertex, const GradientBounds& bounds) const;

    engine::Color32 OneColor{255, 255, 255, 255};
    engine::Color32 TwoColor{0, 0, 0, 255};
    GradientScope m_Whole = GradientScope::Every;
    GradientType m_GradientType = GradientType::TopToDown;
    int32_t m_GroupSize = 6;

private:
    float ComputeT(engine::Vec3 p, const GradientBounds& b) const;
};

}  // namespace veltra
