// Anchors and pivots resolving rectangles and local positions.

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"

using engine::CreateUIObject;
using engine::RectOf;
using engine::Vec2;
using engine::Vec3;

namespace {

class RectTransformTest : public testsupport::EngineTest {
protected:
    engine::RectTransform* parent_ = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        parent_ = RectOf(CreateUIObject("parent"));
        parent_->SetSizeDelta({400, 200});  // pivot in the middle: rect (-200, -100, 400, 200)
    }
    // Every call creates another child, so table cases do not inherit anchors or sizes from the
    // case before.
    engine::RectTransform* Child() { return RectOf(CreateUIObject("child", parent_->GetGameObject())); }
};

// Anchors are fractions of the parent's rect, and sizeDelta is added to the span between them.
// `rect` is measured from the child's own pivot, `localPosition` from the parent's pivot.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    engine::Rect rect;      // expected own rect
    Vec2 localPosition;     // expected pivot position in the parent
};

TEST_F(RectTransformTest, AnchorsAndPivotResolveRectAndPosition) {
    // "top stretch" worked through: the anchors span 400 x 0, so sizeDelta (0, 40) gives 400 x 40.
    // The pivot at the top centre puts the rect's corner at (-200, -40). The anchors sit at the
    // parent's top, y = 100, and -10 moves the pivot to 90.
    const AnchorCase cases[] = {
        {"centre point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 30}, {-25, -15, 50, 30}, {10, 20}},
        {"stretch all", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {-190, -95, 380, 190}, {0, 0}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {10, 10}, {0, 0, 10, 10}, {-195, -95}},
        {"top stretch", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {-200, -40, 400, 40}, {0, 90}},
    };
    for (const auto& c : cases) {
        auto* rt = Child();
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_EQ(rt->GetRect(), c.rect) << c.name;
        EXPECT_EQ(rt->LocalPosition().XY(), c.localPosition) << c.name;
    }
}

// A new child is anchored at the parent's middle, which is also the parent's pivot, so both
// positions share one origin. Writing either one must show up in the other.
TEST_F(RectTransformTest, ChildAnchoredAtParentPivotHasAnchoredPositionEqualToLocalPosition) {
    auto* rt = Child();
    rt->SetAnchoredPosition({33, -12});
    EXPECT_EQ(rt->LocalPosition().XY(), (Vec2{33, -12}));
    rt->SetLocalPosition({7, 8, 0});
    EXPECT_EQ(rt->AnchoredPosition(), (Vec2{7, 8}));
}

TEST_F(RectTransformTest, StretchedChildFollowsParentResize) {
    auto* rt = Child();
    engine::StretchToParent(rt);
    // The parent is resized after the child was stretched, and no frame runs before the check, so
    // the child's rect has to follow at once.
    parent_->SetSizeDelta({100, 60});
    EXPECT_EQ(rt->GetRect().Size(), (Vec2{100, 60}));
}

TEST_F(RectTransformTest, OffsetsMoveEdgesIndependently) {
    auto* rt = Child();
    rt->SetAnchors({0, 0}, {1, 1});
    // Offsets are distances from the anchored corners, and a negative maximum moves inwards: 400 -
    // 10 - 30 = 360 and 200 - 20 - 40 = 140.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->GetRect().Size(), (Vec2{360, 140}));
    // Reading the minimum back after the maximum was set shows that moving one corner leaves the
    // other alone.
    EXPECT_EQ(rt->OffsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->OffsetMax(), (Vec2{-30, -40}));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAndParentEdge) {
    auto* rt = Child();
    // The child now stretches over the parent's 400 width, so reaching a width of 100 has to make
    // up for the anchor span instead of just storing 100.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(rt->GetRect().width, 100);
    rt->SetInsetAndSizeFromParentEdge(engine::Edge::Top, 10, 50);
    Vec3 corners[4];
    rt->GetLocalCorners(corners);
    // Corner 1 is the top left, measured from the child's pivot, so the local position is added to
    // get parent space: 100 - 10 = 90.
    EXPECT_FLOAT_EQ(rt->LocalPosition().y + corners[1].y, 90);  // top edge 10 below the parent's top
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    auto* rt = Child();
    rt->SetSizeDelta({20, 10});
    parent_->SetLocalScale({2, 2, 1});
    parent_->SetLocalEulerAngles({0, 0, 90});
    Vec3 corners[4];
    rt->GetWorldCorners(corners);
    // Bottom-left (-10, -5) scaled by 2 and turned a quarter: (10, -20).
    EXPECT_NEAR(corners[0].x, 10, 1e-4);
    // The tolerance is there because a quarter turn in floating point is not exact.
    EXPECT_NEAR(corners[0].y, -20, 1e-4);
}

}  // namespace
