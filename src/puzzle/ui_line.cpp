/*
 * Turns a list of points into the triangles of a thick line. SetPoints filters the input, may swap
 * it for spline samples, and marks the mesh as dirty; OnPopulateMesh builds from the stored points
 * a quad for each segment, an arc at both ends and a filler at the bends. The pieces overlap or
 * touch but share no vertices.
 */
#include "puzzle/ui_line.h"

#include <cmath>

#include "engine/core/log.h"
#include "puzzle/natural_spline.h"
#include "ui/vector_rotate_util.h"

using engine::Vec2;

namespace {

// A zero vector stays zero instead of being divided by its length.
Vec2 Normalized(Vec2 v) {
    float length = v.Length();
    return length > 0 ? v / length : Vec2{0, 0};
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void UILine::SetPoints(const std::vector<Vec2>& input) {
    points_.clear();
    bool dropped = false;
    for (const Vec2& p : input) {
        if (!Finite(p)) {
            dropped = true;
            continue;
        }
        // Compared with the last point kept, so equal points on both sides of a dropped one
        // collapse too. The spline relies on this, as its knots along the chord length must
        // increase strictly.
        if (!points_.empty() && points_.back().x == p.x && points_.back().y == p.y) continue;
        points_.push_back(p);
    }
    if (dropped) engine::Log::Warning("[UILine] Points that are not finite numbers were left out of the line.");

    if (cubicSpline && points_.size() >= 3) {
        int count = static_cast<int>(points_.size());
        // The raised count is written back to the setting and stays for later lines.
        if (cubicSplinePoints < count) cubicSplinePoints = count;
        std::vector<float> x(points_.size()), y(points_.size());
        for (size_t i = 0; i < points_.size(); ++i) x[i] = points_[i].x, y[i] = points_[i].y;
        auto [sx, sy] = NaturalSpline::SampleCurve(x, y, cubicSplinePoints);
        points_.clear();
        for (size_t k = 0; k < sx.size(); ++k) points_.push_back({sx[k], sy[k]});
    }
    SetVerticesDirty();
}

void UILine::AddVertex(engine::VertexHelper& vh, Vec2 p) const {
    vh.AddVert({p.x, p.y, 0}, engine::Color32::From(color_), {0, 0, 0, 0});
}

void UILine::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    const auto& p = points_;
    size_t n = p.size();
    if (n < 2) return;

    // The direction points away from the second point, so the half disc lies outside the line.
    AddArc(vh, p[0], p[0] - p[1], 180);
    Vec2 previousDir{0, 0}, endPlus{0, 0}, endMinus{0, 0};
    for (size_t i = 1; i < n; ++i) {
        if (p[i].x == p[i - 1].x && p[i].y == p[i - 1].y) continue;
        Vec2 d = Normalized(p[i] - p[i - 1]);
        Vec2 o = Normalized(VectorRotateUtil::Rotate(d, -90)) * thickness;

        int v = vh.CurrentVertCount();
        AddVertex(vh, p[i - 1] - o);
        AddVertex(vh, p[i] - o);
        AddVertex(vh, p[i] + o);
        AddVertex(vh, p[i - 1] + o);
        vh.AddTriangle(v, v + 1, v + 2);
        vh.AddTriangle(v + 2, v + 3, v);

        if (i >= 2) {
            // The signed turn at p[i-1], positive to the left: the open
            // wedge then lies on the right (+o) side.
            float turn = std::atan2(previousDir.x * d.y - previousDir.y * d.x,
                                    previousDir.x * d.x + previousDir.y * d.y) * 57.29578f;
            Vec2 joint = p[i - 1];
            // From direction (1, 0) to (0, 1) the turn is atan2(1, 0), or 90 degrees. Going
            // straight on gives 0 and leaves no gap to fill.
            if (turn != 0) {
                Vec2 outer = turn > 0 ? joint + o : joint - o;
                Vec2 previousOuter = turn > 0 ? endPlus : endMinus;
                if (cubicSpline) {
                    int b = vh.CurrentVertCount();
                    // The two outer corners swap places with the side of the turn, which keeps the
                    // triangle's winding the same as that of the quads.
                    if (turn > 0) {
                        AddVertex(vh, outer), AddVertex(vh, previousOuter);
                    } else {
                        AddVertex(vh, previousOuter), AddVertex(vh, outer);
                    }
                    AddVertex(vh, joint);
                    vh.AddTriangle(b, b + 1, b + 2);
                } else {
                    Vec2 mid = (outer + previousOuter) * 0.5f;
                    AddArc(vh, joint, mid - joint, turn);
                }
            }
        }
        previousDir = d;
        endPlus = p[i] + o;
        endMinus = p[i] - o;
    }
    AddArc(vh, p[n - 1], p[n - 1] - p[n - 2], 180);
}

// Draws a fan of lineRoundness triangles, centred on the direction. A sweep of 180 with 6
// triangles starts 90 degrees to one side and goes back in steps of 30 to 90 degrees on the other;
// a negative sweep runs the opposite way.
void UILine::AddArc(engine::VertexHelper& vh, Vec2 centre, Vec2 direction, float sweep) const {
    if (lineRoundness < 1) return;
    Vec2 start = Normalized(VectorRotateUtil::Rotate(direction, sweep / 2));
    float step = sweep / static_cast<float>(lineRoundness);
    Vec2 previous = centre + start * thickness;
    for (int k = 1; k <= lineRoundness; ++k) {
        // Rotated from the start each time, not from the previous point, so rounding errors do not
        // add up.
        Vec2 next = centre + Normalized(VectorRotateUtil::Rotate(start, -step * static_cast<float>(k))) * thickness;
        int v = vh.CurrentVertCount();
        AddVertex(vh, previous);
        AddVertex(vh, next);
        AddVertex(vh, centre);
        vh.AddTriangle(v, v + 1, v + 2);
        previous = next;
    }
}
