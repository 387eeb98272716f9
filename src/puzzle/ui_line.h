#pragma once
// UILine: the finger line of the letter wheel. A band 2 x thickness wide
// along the points, a half disc at each end and, at each bend, a rounded
// fill (or a single bevel triangle in spline mode, where the points are
// first replaced by samples of a natural cubic spline through them).

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

class UILine : public engine::Graphic {
    ENGINE_COMPONENT(UILine)

public:
    UILine() = default;

    // Distance of each long edge from the centre line; radius of the arcs.
    float thickness = 0;
    // Triangles per end disc and per rounded joint; 0 or less draws neither.
    int32_t lineRoundness = 0;
    bool cubicSpline = false;
    // Samples taken from the spline; raised to the point count when smaller.
    int32_t cubicSplinePoints = 0;

    // Replaces the line. Repeats in a row collapse to one point; points that
    // are not finite are dropped with a warning.
    void SetPoints(const std::vector<engine::Vec2>& input);
    const std::vector<engine::Vec2>& Points() const { return points_; }

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    bool RepaintsInPlace() const override { return true; }

private:
    void AddArc(engine::VertexHelper& vh, engine::Vec2 centre, engine::Vec2 direction, float sweep) const;
    void AddVertex(engine::VertexHelper& vh, engine::Vec2 p) const;

    std::vector<engine::Vec2> points_;
};
