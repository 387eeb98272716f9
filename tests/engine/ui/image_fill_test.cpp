// Fills on their own: where each origin starts and which way it turns, and
// that the mesh drawn and the hit test agree about every point.

#include <gtest/gtest.h>

#include "engine/ui/image_fill.h"

using namespace engine;

namespace {

using M = Image::FillMethod;

// The rect is centred on zero and twice as wide as it is high: x runs from -100 to 100 and y from
// -50 to 50. With unequal sides, a swap of width and height moves the fill's edge and shows up in
// the tests.
const Rect kRect(-100, -50, 200, 100);

// Walks the index list three at a time. The cross products tell on which side of the three edges
// the point lies; the point is inside unless they have both signs. Winding therefore does not
// matter, and a point within the small tolerance of an edge counts as inside. A mesh without
// triangles contains nothing.
bool InsideMesh(const VertexHelper& mesh, Vec2 p) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        Vec2 a = v[size_t(idx[i])].position.XY(), b = v[size_t(idx[i + 1])].position.XY(),
             c = v[size_t(idx[i + 2])].position.XY();
        float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        bool neg = d1 < -1e-4f || d2 < -1e-4f || d3 < -1e-4f, pos = d1 > 1e-4f || d2 > 1e-4f || d3 > 1e-4f;
        if (!(neg && pos)) return true;
    }
    return false;
}

// Passes the whole texture, 0 to 1 both ways, so that a texture coordinate outside that range
// shows that the fill cut its quad wrongly.
VertexHelper MeshOf(const FillSettings& fill) {
    VertexHelper vh;
    ImageFill::Populate(vh, kRect, {0, 0, 1, 1}, Color32{}, fill);
    return vh;
}

// Turns a fraction of the rect into the local units that the mesh and the hit test share: (0.25,
// 0.5) becomes (-50, 0).
Vec2 Local(Vec2 normalised) { return {kRect.x + normalised.x * kRect.width, kRect.y + normalised.y * kRect.height}; }

// One fill setting with a point it must cover and a point it must leave empty.
struct OriginCase {
    M method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 in, out;  // normalised in the rect
};

TEST(ImageFill, RadialFillsStartAtTheirOriginAndTurnTheirWay) {
    // The point pairs lie on opposite sides of the fill, so a wrong origin or direction fails.
    // Radial360 from origin 1, clockwise by a quarter, covers the bottom-right quarter: (0.75,
    // 0.25) is local (50, -25) and filled, while (0.75, 0.75) is (50, 25) and empty.
    const OriginCase cases[] = {
        {M::Radial90, 0, true, 0.5f, {0.1f, 0.9f}, {0.9f, 0.1f}},    // bottom-left, from the left edge
        {M::Radial90, 0, false, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},
        {M::Radial90, 1, true, 0.5f, {0.9f, 0.9f}, {0.1f, 0.1f}},    // top-left, from the top edge
        {M::Radial90, 2, true, 0.5f, {0.9f, 0.1f}, {0.1f, 0.9f}},    // top-right, from the right edge
        {M::Radial90, 3, true, 0.5f, {0.1f, 0.1f}, {0.9f, 0.9f}},    // bottom-right, from the bottom edge
        {M::Radial180, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}}, // bottom edge: the left half first
        {M::Radial180, 1, true, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}}, // left edge: the top half first
        {M::Radial180, 2, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {M::Radial180, 3, true, 0.5f, {0.5f, 0.25f}, {0.5f, 0.75f}},
        {M::Radial180, 3, false, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
        {M::Radial360, 1, true, 0.25f, {0.75f, 0.25f}, {0.75f, 0.75f}},  // from the right, down first
        {M::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {M::Radial360, 3, true, 0.25f, {0.25f, 0.75f}, {0.25f, 0.25f}},
        {M::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}},
    };
    for (const OriginCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << int(c.method) << " origin " << c.origin << " cw "
                                        << c.clockwise);
        FillSettings fill{c.method, c.origin, c.clockwise, c.amount};
        VertexHelper mesh = MeshOf(fill);
        EXPECT_TRUE(ImageFill::Contains(kRect, fill, Local(c.in)));
        EXPECT_FALSE(ImageFill::Contains(kRect, fill, Local(c.out)));
        EXPECT_TRUE(InsideMesh(mesh, Local(c.in)));
        EXPECT_FALSE(InsideMesh(mesh, Local(c.out)));
    }
}

TEST(ImageFill, MeshAndHitTestAgreeEverywhere) {
    for (M method : {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360}) {
        // The linear methods run through origins 2 and 3 as well; whatever they make of those,
        // mesh and hit test must make the same.
        for (int origin = 0; origin < 4; ++origin) {
            for (bool cw : {true, false}) {
                for (float amount : {0.0f, 0.1f, 0.37f, 0.8f, 1.0f}) {
                    FillSettings fill{method, origin, cw, amount};
                    VertexHelper mesh = MeshOf(fill);
                    for (const UIVertex& v : mesh.Vertices()) {
                        // Full fills reach the rect's own corners, so this needs Rect::Contains to
                        // count the far edges as inside.
                        ASSERT_TRUE(kRect.Contains(v.position.XY()));
                        ASSERT_TRUE(v.uv0.x >= 0 && v.uv0.x <= 1 && v.uv0.y >= 0 && v.uv0.y <= 1);
                    }
                    // Mismatches are counted over the whole grid, so a bad setting reports one
                    // failure with its values instead of up to 256.
                    int mismatches = 0;
                    for (int i = 0; i < 16; ++i)
                        for (int j = 0; j < 16; ++j) {
                            // Samples sit at cell centres, from 1/32 to 31/32 of the rect, and so
                            // stay off its edges; the first is (-93.75, -46.875).
                            Vec2 p = Local({(float(i) + 0.5f) / 16, (float(j) + 0.5f) / 16});
                            if (InsideMesh(mesh, p) != ImageFill::Contains(kRect, fill, p)) ++mismatches;
                        }
                    EXPECT_EQ(mismatches, 0) << "method " << int(method) << " origin " << origin << " cw " << cw
                                             << " amount " << amount;
                }
            }
        }
    }
}

TEST(ImageFill, PointsOutsideTheRectAreNeverFilled) {
    // A full turn leaves no part of the rect empty, so the points below are refused for lying
    // outside it and not because of the sweep.
    FillSettings full{M::Radial360, 0, true, 1};
    EXPECT_TRUE(ImageFill::Contains(kRect, full, {99, 49}));
    EXPECT_FALSE(ImageFill::Contains(kRect, full, {101, 0}));
    EXPECT_FALSE(ImageFill::Contains(kRect, full, {0, -51}));
    // A rect without width holds no point, not even one on its own line.
    EXPECT_FALSE(ImageFill::Contains(Rect(0, 0, 0, 10), full, {0, 5}));
}

}  // namespace
