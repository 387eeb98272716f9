// The finger line's mesh by counts and positions (bands, end discs, rounded
// joints, bevels) and the natural spline that smooths its points.

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_object.h"
#include "puzzle/natural_spline.h"
#include "puzzle/tridiagonal_system.h"
#include "puzzle/ui_line.h"
#include "support/ui_fixture.h"

using namespace engine;

namespace {

// Feeds points to a UILine and checks the generated mesh by vertex count, order and position, then
// tests the spline and the tridiagonal solver on their own. With rounding on and no spline, a mesh
// holds the start disc, the bands, the joints and the end disc, and the index arithmetic in the
// tests relies on that order. The fixture's thickness of 10 and roundness of 4 make each disc or
// joint 4 separate triangles, or 12 vertices. Tests that need other settings change them before
// calling Mesh, which sets the points and returns the mesh.
class UILineTest : public testsupport::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        GameObject* root = CreateUIObject("canvas");
        root->AddComponent<Canvas>();
        line_ = CreateUIObject("line", root)->AddComponent<UILine>();
        line_->thickness = 10;
        line_->lineRoundness = 4;
    }
    // The result refers to the line's own mesh, so finish reading it before calling Mesh again.
    const VertexHelper& Mesh(const std::vector<Vec2>& points) {
        line_->SetPoints(points);
        return line_->GetMesh();
    }
    static Vec2 At(const VertexHelper& vh, int i) {
        UIVertex v;
        vh.PopulateUIVertex(v, i);
        return {v.position.x, v.position.y};
    }
    UILine* line_ = nullptr;
};

TEST_F(UILineTest, FewerThanTwoDistinctPointsDrawNothing) {
    // No point, one point, and one point given twice: the repeat collapses, so the last case has
    // no segment either.
    for (const auto& points : std::vector<std::vector<Vec2>>{{}, {{5, 5}}, {{5, 5}, {5, 5}}}) {
        const VertexHelper& vh = Mesh(points);
        EXPECT_EQ(vh.CurrentVertCount(), 0) << points.size();
        EXPECT_EQ(vh.CurrentIndexCount(), 0);
    }
}

struct CountCase {
    const char* name;
    std::vector<Vec2> points;
    int roundness;
    bool spline;
    int vertices, triangles;
};

class UILineCountTest : public UILineTest, public ::testing::WithParamInterface<CountCase> {};

// For the bend, two bands give 8 vertices and 4 triangles, and two discs plus one joint add 3 * 12
// vertices and 12 triangles: 44 vertices and 16 triangles, or 48 indices. The collinear case has
// no joint to fill and stays at 32 vertices.
TEST_P(UILineCountTest, VertexAndTriangleCountsFollowBandsArcsAndBevels) {
    const CountCase& c = GetParam();
    line_->lineRoundness = c.roundness;
    line_->cubicSpline = c.spline;
    const VertexHelper& vh = Mesh(c.points);
    EXPECT_EQ(vh.CurrentVertCount(), c.vertices);
    EXPECT_EQ(vh.CurrentIndexCount(), c.triangles * 3);
}

// A band is 4 vertices and 2 triangles, an arc 3 per triangle, a bevel 3
// and 1.
INSTANTIATE_TEST_SUITE_P(
    Meshes, UILineCountTest,
    ::testing::Values(CountCase{"segment", {{0, 0}, {100, 0}}, 4, false, 4 + 2 * 12, 2 + 2 * 4},
                      CountCase{"collinear", {{0, 0}, {50, 0}, {100, 0}}, 4, false, 8 + 2 * 12, 4 + 8},
                      CountCase{"bend", {{0, 0}, {100, 0}, {100, 100}}, 4, false, 8 + 3 * 12, 4 + 12},
                      CountCase{"repeats collapse", {{0, 0}, {0, 0}, {100, 0}, {100, 0}}, 4, false, 28, 10},
                      CountCase{"no roundness", {{0, 0}, {100, 0}, {100, 100}}, 0, false, 8, 4},
                      CountCase{"negative roundness", {{0, 0}, {100, 0}}, -2, false, 4, 2},
                      CountCase{"spline of two points", {{0, 0}, {100, 0}}, 3, true, 4 + 18, 2 + 6}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest allows only letters, digits and underscores in a parameterised name, so
        // "repeats collapse" becomes "repeats_collapse".
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(UILineTest, ABandRunsThicknessEitherSideOfItsSegment) {
    // With no roundness there are no discs, so the band's own vertices start at index 0.
    line_->lineRoundness = 0;
    const VertexHelper& vh = Mesh({{0, 0}, {100, 0}});
    // o points right of the travel (+x), that is down.
    std::vector<Vec2> expected = {{0, 10}, {100, 10}, {100, -10}, {0, -10}};
    for (int i = 0; i < 4; ++i) EXPECT_LT(Vec2::Distance(At(vh, i), expected[size_t(i)]), 1e-4f) << i;
    // The corners go round the band, and its two triangles share the diagonal from 0 to 2.
    EXPECT_EQ(vh.Indices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(UILineTest, EndDiscsAreHalfDiscsOfTheThicknessBehindEachEnd) {
    const VertexHelper& vh = Mesh({{0, 0}, {100, 0}});
    for (int i = 0; i < 12; ++i) {  // the start disc comes first
        Vec2 p = At(vh, i);
        // Every third vertex is the centre of the fan, which is the line's end itself; the other
        // two lie on the rim.
        if (i % 3 == 2) {
            EXPECT_EQ(p, (Vec2{0, 0}));
            continue;
        }
        EXPECT_NEAR(p.Length(), 10, 1e-4);
        EXPECT_LE(p.x, 1e-4);  // behind the start
    }
    // w points back along -x: the fan runs from w turned +90 (down) to
    // w turned -90 (up).
    EXPECT_NEAR(At(vh, 0).y, -10, 1e-4);
    // Index 10 is the second rim vertex of the fourth and last triangle, which takes indices 9 to
    // 11.
    EXPECT_NEAR(At(vh, 10).y, 10, 1e-4);
    // The end disc follows 12 disc and 4 band vertices, so it starts at 16 and its centres fall on
    // 18, 21, 24 and 27, the multiples of 3 skipped here.
    for (int i = 16; i < 28; ++i)
        if (i % 3 != 0) {
            EXPECT_GE(At(vh, i).x, 100 - 1e-4);  // beyond the end
        }
}

TEST_F(UILineTest, ALeftBendFillsItsJointOnTheRightOfTheTravelAndARightBendOnTheLeft) {
    // Travel +x then +y turns left; the outer wedge is below and right of
    // the joint (100, 0).
    const VertexHelper& left = Mesh({{0, 0}, {100, 0}, {100, 100}});
    int joint = 12 + 8;  // start disc, two bands
    for (int k = 0; k < 12; ++k) {
        // Positions are taken relative to the joint, so the signs of x and y tell which quadrant
        // the wedge fills; the fan's centre sits at zero and passes too.
        Vec2 p = At(left, joint + k) - Vec2{100, 0};
        EXPECT_GE(p.x, -1e-3) << k;
        EXPECT_LE(p.y, 1e-3) << k;
    }
    // Travel +x then -y turns right: the wedge is above and right.
    const VertexHelper& right = Mesh({{0, 0}, {100, 0}, {100, -100}});
    for (int k = 0; k < 12; ++k) {
        Vec2 p = At(right, joint + k) - Vec2{100, 0};
        EXPECT_GE(p.x, -1e-3) << k;
        EXPECT_GE(p.y, -1e-3) << k;
    }
}

TEST_F(UILineTest, SplineModeSmoothsThroughSamplesAndBevelsEachJoint) {
    line_->cubicSpline = true;
    line_->cubicSplinePoints = 0;
    const VertexHelper& vh = Mesh({{0, 0}, {100, 0}, {200, 100}});
    // The requested 0 samples are raised to the number of points given.
    EXPECT_EQ(line_->cubicSplinePoints, 3);
    ASSERT_EQ(line_->Points().size(), 3u);
    EXPECT_EQ(line_->Points()[0], (Vec2{0, 0}));
    // The samples are spaced along a chord length of about 241, at 0, 120.7 and 241.4, so the ends
    // stay on the given points while the middle one falls past the knot at 100.
    EXPECT_NEAR(line_->Points()[2].x, 200, 1e-3);
    EXPECT_NEAR(line_->Points()[2].y, 100, 1e-3);
    // Chords of 100 and 141: the middle sample is not the middle point.
    EXPECT_GT(Vec2::Distance(line_->Points()[1], {100, 0}), 1);
    // Two bands, one bevel, two discs.
    EXPECT_EQ(vh.CurrentVertCount(), 8 + 3 + 24);
    EXPECT_EQ(vh.CurrentIndexCount(), (4 + 1 + 8) * 3);

    // The total is now 200, so the middle sample at 100 falls exactly on the knot.
    Mesh({{0, 0}, {100, 0}, {200, 0}});  // equal chords: the middle stays
    EXPECT_NEAR(line_->Points()[1].x, 100, 1e-3);
    EXPECT_NEAR(line_->Points()[1].y, 0, 1e-3);
}

TEST_F(UILineTest, TheSampleCountKeepsTheLargestPointCountSeen) {
    line_->cubicSpline = true;
    line_->cubicSplinePoints = 4;
    Mesh({{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}, {50, 5}});
    // Six points raise the count from 4 to 6. It does not drop again, so the three points below
    // are still drawn through six samples.
    EXPECT_EQ(line_->cubicSplinePoints, 6);
    Mesh({{0, 0}, {10, 5}, {20, 0}});
    EXPECT_EQ(line_->cubicSplinePoints, 6);
    EXPECT_EQ(line_->Points().size(), 6u);
}

TEST_F(UILineTest, VerticesCarryTheGraphicsColourAndNoTexture) {
    line_->SetColor(Color::Rgba8(255, 138, 76, 200));
    const VertexHelper& vh = Mesh({{0, 0}, {100, 0}});
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        UIVertex v;
        vh.PopulateUIVertex(v, i);
        EXPECT_EQ(v.color, Color32::From(Color::Rgba8(255, 138, 76, 200)));
        EXPECT_EQ(v.uv0, (Vec4{0, 0, 0, 0}));
        EXPECT_EQ(v.position.z, 0);
    }
}

TEST_F(UILineTest, PointsThatAreNotFiniteAreDroppedWithAWarning) {
    // One bad coordinate is enough to drop a point. The two that remain form a plain segment: 4
    // band vertices and 2 * 12 for the discs.
    const VertexHelper& vh = Mesh({{0, 0}, {NAN, 4}, {100, INFINITY}, {100, 0}});
    EXPECT_EQ(line_->Points().size(), 2u);
    EXPECT_EQ(vh.CurrentVertCount(), 28);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[UILine] Points that are not finite"));
}

TEST(NaturalSpline, PassesThroughItsKnotsAndIsStraightOnStraightData) {
    NaturalSpline spline;
    spline.Fit({0, 1, 3, 4}, {2, -1, 5, 0});
    std::vector<float> atKnots = spline.Evaluate({0, 1, 3, 4});
    std::vector<float> expected = {2, -1, 5, 0};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(atKnots[i], expected[i], 1e-4) << i;

    NaturalSpline straight;
    straight.Fit({0, 2, 5}, {1, 5, 11});
    // The data lies on y = 1 + 2x, giving 2, 7 and 13. At 6 the spline carries on in a straight
    // line rather than holding the last value, 11.
    std::vector<float> between = straight.Evaluate({0.5f, 3, 6});  // 6 is beyond the last knot
    EXPECT_NEAR(between[0], 2, 1e-4);
    EXPECT_NEAR(between[1], 7, 1e-4);
    EXPECT_NEAR(between[2], 13, 1e-4);
}

TEST(NaturalSpline, SamplesLieEvenlyAlongTheChordLength) {
    // The chord length is 90, so four samples fall at 0, 30, 60 and 90, although the knots
    // themselves are 30 and 60 apart.
    auto [x, y] = NaturalSpline::SampleCurve({0, 30, 90}, {0, 0, 0}, 4);
    ASSERT_EQ(x.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(x[k], 30.0f * float(k), 1e-3) << k;
        EXPECT_NEAR(y[k], 0, 1e-4);
    }
}

TEST(TridiagonalSystem, SolvesASystemByTheThomasAlgorithm) {
    TridiagonalSystem system(3);
    // B is the main diagonal, C the one above it and A the one below. A[0] and C[2] lie outside
    // the matrix and are left at 0.
    system.B = {2, 2, 2};
    system.C = {1, 1, 0};
    system.A = {0, 1, 1};
    // Solution (1, 2, 3): rows give 2+2, 1+4+3, 2+6.
    std::vector<float> x = system.Solve({4, 8, 8});
    // Worked by hand, the forward sweep turns the right side into 2, 4, 3 with upper factors 1/2
    // and 2/3; going back gives 3, then 4 - 2/3 * 3 = 2, then 2 - 1/2 * 2 = 1.
    EXPECT_NEAR(x[0], 1, 1e-5);
    EXPECT_NEAR(x[1], 2, 1e-5);
    EXPECT_NEAR(x[2], 3, 1e-5);
}

}  // namespace
