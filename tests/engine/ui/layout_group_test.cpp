// Horizontal and vertical groups: padding, spacing and alignment; sizes
// shared out between min, preferred and flexible; force expand; skipped
// children; child scale; nested groups; and what it looks like on screen.

#include <vector>

#include "engine/render/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertical_layout_group.h"
#include "layout_test_support.h"

using namespace engine;
using layouttest::Box;
using layouttest::BoxOf;

namespace {

// A graphic with nothing added, used by the screenshot test to paint each row in a plain colour.
class Solid : public Graphic {
    ENGINE_COMPONENT(Solid)
};

class LayoutGroupTest : public layouttest::LayoutTest {
protected:
    // Three children of fixed sizes the group only places.
    std::vector<GameObject*> PlacedChildren(GameObject* parent) {
        // The sizes differ on both axes, so alignment across the axis gives each child its own
        // offset and mixed-up children show.
        return {Child(parent, "a", {50, 40}), Child(parent, "b", {60, 30}), Child(parent, "c", {70, 20})};
    }
    // With child control and force expand off on both axes, the group may move children but not
    // resize them. The padding order is left, right, top, bottom, and all four values differ so
    // that a swapped side changes the result.
    template <class Group>
    Group* PlacingGroup(GameObject* go) {
        auto* g = go->AddComponent<Group>();
        g->SetPadding({10, 20, 30, 40});
        g->SetSpacing(5);
        g->SetChildControlWidth(false);
        g->SetChildControlHeight(false);
        g->SetChildForceExpandWidth(false);
        g->SetChildForceExpandHeight(false);
        return g;
    }
};

// The boxes a, b and c belong to the children in sibling order, also when the arrangement is
// reversed. Each box is left, top, width, height, measured from the group's top left.
struct PlacementCase {
    const char* name;
    LayoutAlignment alignment;
    bool reverse;
    Box a, b, c;
};

class HorizontalPlacementTest : public LayoutGroupTest, public ::testing::WithParamInterface<PlacementCase> {};

// For MiddleCenter, half of the spare 180 goes in front, so the first child starts at 10 + 90 =
// 100. Across the row each child is aligned alone in the padded height of 130: the one 40 tall
// gets top 30 + (130 - 40) / 2 = 75.
TEST_P(HorizontalPlacementTest, PaddingSpacingAndAlignmentPlaceChildren) {
    const PlacementCase& p = GetParam();
    GameObject* root = MakeRoot({400, 200});
    auto* group = PlacingGroup<HorizontalLayoutGroup>(root);
    group->SetChildAlignment(p.alignment);
    // Reversing changes the order of the children, not the side the row is aligned to. With
    // UpperRight, c comes first at 10 + 180 = 190, then b at 190 + 70 + 5 = 265 and a at 265 + 60
    // + 5 = 330.
    group->SetReverseArrangement(p.reverse);
    auto children = PlacedChildren(root);
    Layout(root);
    EXPECT_EQ(BoxOf(children[0]), p.a);
    EXPECT_EQ(BoxOf(children[1]), p.b);
    EXPECT_EQ(BoxOf(children[2]), p.c);
}

// Group 400 x 200, padding left 10 right 20 top 30 bottom 40, spacing 5:
// the row is 190 wide, 180 short of the padded width.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalPlacementTest,
    ::testing::Values(
        PlacementCase{"UpperLeft", LayoutAlignment::UpperLeft, false,
                      {10, 30, 50, 40}, {65, 30, 60, 30}, {130, 30, 70, 20}},
        PlacementCase{"MiddleCenter", LayoutAlignment::MiddleCenter, false,
                      {100, 75, 50, 40}, {155, 80, 60, 30}, {220, 85, 70, 20}},
        PlacementCase{"LowerRight", LayoutAlignment::LowerRight, false,
                      {190, 120, 50, 40}, {245, 130, 60, 30}, {310, 140, 70, 20}},
        PlacementCase{"UpperRightReversed", LayoutAlignment::UpperRight, true,
                      {330, 30, 50, 40}, {265, 30, 60, 30}, {190, 30, 70, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

class VerticalPlacementTest : public LayoutGroupTest, public ::testing::WithParamInterface<PlacementCase> {};

// The same rules with the axes swapped. For MiddleCenter the first top is 30 + 230 / 2 = 145, and
// the child 50 wide has left 10 + (170 - 50) / 2 = 70. In the reversed case c is on top at 260,
// followed by b at 285 and a at 320.
TEST_P(VerticalPlacementTest, PaddingSpacingAndAlignmentPlaceChildren) {
    const PlacementCase& p = GetParam();
    GameObject* root = MakeRoot({200, 400});
    auto* group = PlacingGroup<VerticalLayoutGroup>(root);
    group->SetChildAlignment(p.alignment);
    group->SetReverseArrangement(p.reverse);
    auto children = PlacedChildren(root);
    Layout(root);
    EXPECT_EQ(BoxOf(children[0]), p.a);
    EXPECT_EQ(BoxOf(children[1]), p.b);
    EXPECT_EQ(BoxOf(children[2]), p.c);
}

// Group 200 x 400, same padding and spacing: the column is 100 tall, 230
// short of the padded height.
INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalPlacementTest,
    ::testing::Values(
        PlacementCase{"UpperLeft", LayoutAlignment::UpperLeft, false,
                      {10, 30, 50, 40}, {10, 75, 60, 30}, {10, 110, 70, 20}},
        PlacementCase{"MiddleCenter", LayoutAlignment::MiddleCenter, false,
                      {70, 145, 50, 40}, {65, 190, 60, 30}, {60, 225, 70, 20}},
        PlacementCase{"LowerRightReversed", LayoutAlignment::LowerRight, true,
                      {130, 320, 50, 40}, {120, 285, 60, 30}, {110, 260, 70, 20}}),
    [](const auto& info) { return std::string(info.param.name); });

// Widths and lefts are indexed by child. The padding applies to the left and right sides only.
struct ShareCase {
    const char* name;
    float width;
    bool forceExpand;
    float paddingEachSide, spacing;
    float widths[3];
    float lefts[3];
};

class HorizontalShareTest : public LayoutGroupTest, public ::testing::WithParamInterface<ShareCase> {};

// The mins add up to 60 and the preferred widths to 250, which splits the cases in three. Below 60
// children keep their min and overflow. Between the two, all move the same fraction from min to
// preferred: at 155 it is (155 - 60) / 190 = 0.5, giving 60, 70 and 25. Above 250 the surplus is
// shared by flexible weight: at 450 the spare 200 over weights 0, 1 and 3 adds 0, 50 and 150.
TEST_P(HorizontalShareTest, ChildControlSharesWidthByMinPreferredAndFlexible) {
    const ShareCase& c = GetParam();
    GameObject* root = MakeRoot({c.width, 100});
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    // Force expand raises each flexible weight to at least 1. At 450 the weights become 1, 1 and
    // 3, so the surplus of 200 adds 40, 40 and 120. When the width is short there is no surplus,
    // and the result is the same as without it.
    group->SetChildForceExpandWidth(c.forceExpand);
    // Padding and gaps come off before sharing: 470 - 2 * 5 - 2 * 5 leaves the same 450 as the
    // case without them, so the widths match and only the lefts shift.
    group->SetPadding({c.paddingEachSide, c.paddingEachSide, 0, 0});
    group->SetSpacing(c.spacing);
    LayoutElement* items[3] = {Element(root, "a", {20, 0}, {100, -1}, {0, -1}),
                               Element(root, "b", {40, 0}, {100, -1}, {1, -1}),
                               Element(root, "c", {0, 0}, {50, -1}, {3, -1})};
    Layout(root);
    for (int i = 0; i < 3; ++i) {
        Box box = BoxOf(items[i]->GetGameObject());
        EXPECT_FLOAT_EQ(box.width, c.widths[i]) << "child " << i;
        EXPECT_FLOAT_EQ(box.left, c.lefts[i]) << "child " << i;
        EXPECT_FLOAT_EQ(box.height, 100) << "height is not controlled";
    }
}

// Children: min 20 / preferred 100 / flexible 0, 40 / 100 / 1, 0 / 50 / 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, HorizontalShareTest,
    ::testing::Values(
        ShareCase{"ExactlyPreferred", 250, false, 0, 0, {100, 100, 50}, {0, 100, 200}},
        ShareCase{"SurplusByFlexible", 450, false, 0, 0, {100, 150, 200}, {0, 100, 250}},
        ShareCase{"SurplusAfterPaddingAndSpacing", 470, false, 5, 5, {100, 150, 200}, {5, 110, 265}},
        ShareCase{"ShortShrinksMinToPreferred", 155, false, 0, 0, {60, 70, 25}, {0, 60, 130}},
        ShareCase{"BelowMinKeepsMin", 40, false, 0, 0, {20, 40, 0}, {0, 20, 60}},
        ShareCase{"ForceExpandCountsEveryChildFlexible", 450, true, 0, 0, {140, 140, 170}, {0, 140, 280}},
        ShareCase{"ForceExpandGivesNothingWhenShort", 155, true, 0, 0, {60, 70, 25}, {0, 60, 130}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no flexible weight and force expand off, the 200 left over stays empty and MiddleRight puts
// it in front of the block. Each child is centred by its own height: (100 - 20) / 2 = 40 and (100
// - 30) / 2 = 35.
TEST_F(LayoutGroupTest, NoFlexibleChildrenAlignTheBlockInsteadOfGrowing) {
    GameObject* root = MakeRoot({300, 100});
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    group->SetChildAlignment(LayoutAlignment::MiddleRight);
    LayoutElement* a = Element(root, "a", {0, 0}, {40, 20});
    LayoutElement* b = Element(root, "b", {0, 0}, {60, 30});
    Layout(root);
    EXPECT_EQ(BoxOf(a->GetGameObject()), (Box{200, 40, 40, 20}));
    EXPECT_EQ(BoxOf(b->GetGameObject()), (Box{240, 35, 60, 30}));
}

// A flexibleHeight of -1 leaves the value unset on the item.
struct AcrossCase {
    const char* name;
    float groupHeight;
    bool forceExpandHeight;
    float flexibleHeight;
    Box expected;
};

class AcrossAxisTest : public LayoutGroupTest, public ::testing::WithParamInterface<AcrossCase> {};

// The inner height is the group height less 30 of padding. At 100 that leaves 70, which the child
// fills if it is flexible or force expanded, and otherwise it keeps its preferred 30. At 30
// nothing is left, and the min of 10 wins even with force expand on.
TEST_P(AcrossAxisTest, ControlledChildFillsOrKeepsPreferredAcrossTheAxis) {
    const AcrossCase& c = GetParam();
    GameObject* root = MakeRoot({300, c.groupHeight});
    auto* group = root->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({0, 0, 10, 20});
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(c.forceExpandHeight);
    // Min and preferred width are both 50, so the width cannot vary and the cases differ in height
    // alone.
    LayoutElement* item = Element(root, "item", {50, 10}, {50, 30}, {-1, c.flexibleHeight});
    Layout(root);
    EXPECT_EQ(BoxOf(item->GetGameObject()), c.expected);
}

// Padding top 10, bottom 20; the child is min 10, preferred 30 tall.
INSTANTIATE_TEST_SUITE_P(
    Cases, AcrossAxisTest,
    ::testing::Values(AcrossCase{"KeepsPreferred", 100, false, -1, {0, 10, 50, 30}},
                      AcrossCase{"ForceExpandFillsInnerHeight", 100, true, -1, {0, 10, 50, 70}},
                      AcrossCase{"FlexibleFillsInnerHeight", 100, false, 1, {0, 10, 50, 70}},
                      AcrossCase{"TooLowKeepsMin", 30, true, -1, {0, 10, 50, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two skipped children stand between a and b, so counting either of them would push b down by
// 45, its height of 40 plus a gap of 5.
TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenAreSkipped) {
    GameObject* root = MakeRoot({200, 400});
    PlacingGroup<VerticalLayoutGroup>(root);
    GameObject* a = Child(root, "a", {50, 40});
    GameObject* hidden = Child(root, "hidden", {50, 40});
    hidden->SetActive(false);
    GameObject* floating = Child(root, "floating", {50, 40});
    floating->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // The box is taken before the layout runs, because an ignoring child has to keep whatever
    // place it had.
    Box floatingBefore = BoxOf(floating);
    // A switched-off element has no say, so its ignore flag does not count.
    GameObject* b = Child(root, "b", {50, 40});
    auto* off = b->AddComponent<LayoutElement>();
    off->SetIgnoreLayout(true);
    off->SetEnabled(false);
    Layout(root);
    EXPECT_EQ(BoxOf(a), (Box{10, 30, 50, 40}));
    EXPECT_EQ(BoxOf(b), (Box{10, 75, 50, 40}));
    EXPECT_EQ(BoxOf(floating), floatingBefore);
    auto* group = root->GetComponent<VerticalLayoutGroup>();
    EXPECT_EQ(group->RectChildCount(), 2u);
    // Skipped children bring neither height nor a gap: top padding 30, two children of 40 with one
    // gap of 5, and bottom padding 40 make 155.
    EXPECT_FLOAT_EQ(group->PreferredHeight(), 30 + 40 + 5 + 40 + 40);
}

TEST_F(LayoutGroupTest, ChildScaleMakesRoomForTheScaledSize) {
    GameObject* root = MakeRoot({400, 100});
    auto* group = PlacingGroup<HorizontalLayoutGroup>(root);
    // Padding and spacing are cleared so that the left of the second child equals the room made
    // for the first.
    group->SetPadding({});
    group->SetSpacing(0);
    GameObject* big = Child(root, "big", {50, 20});
    RectOf(big)->SetLocalScale({2, 2, 1});
    GameObject* next = Child(root, "next", {50, 20});
    Layout(root);
    // The group counts the unscaled width of 50 here, although the child is drawn at twice that.
    EXPECT_FLOAT_EQ(BoxOf(next).left, 50) << "without child scale the scaled child overlaps";
    group->SetChildScaleWidth(true);
    Layout(root);
    EXPECT_FLOAT_EQ(BoxOf(big).left, 0);
    // With child scale on, the first child takes 50 * 2 = 100. The preferred width counts the
    // scaled size as well: 100 + 50 = 150.
    EXPECT_FLOAT_EQ(BoxOf(next).left, 100);
    EXPECT_FLOAT_EQ(group->PreferredWidth(), 150);
}

// Sizes travel both ways: each row reports a preferred height from its own children to the column,
// and the column hands each row a width to share out.
TEST_F(LayoutGroupTest, NestedGroupsSizeRowsFromTheirChildren) {
    GameObject* root = MakeRoot({400, 500});
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 10, 10, 10});
    column->SetSpacing(10);
    // Height expansion is off so that rows keep their preferred heights and do not split the spare
    // space of the 500 tall root. Width expansion is left alone, and the rows are expected to fill
    // the inner 380 although row2 prefers only 80.
    column->SetChildForceExpandHeight(false);
    GameObject* row1 = Child(root, "row1");
    GameObject* row2 = Child(root, "row2");
    for (GameObject* row : {row1, row2}) {
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->SetChildForceExpandWidth(false);
        h->SetChildForceExpandHeight(false);
    }
    LayoutElement* left = Element(row1, "left", {0, 0}, {50, 30});
    LayoutElement* right = Element(row1, "right", {0, 0}, {50, 30}, {1, -1});
    LayoutElement* wide = Element(row2, "wide", {0, 0}, {80, 60});
    Layout(root);

    EXPECT_EQ(BoxOf(row1), (Box{10, 10, 380, 30}));
    // The second row starts below the first and one gap: 10 + 30 + 10 = 50.
    EXPECT_EQ(BoxOf(row2), (Box{10, 50, 380, 60}));
    EXPECT_EQ(BoxOf(left->GetGameObject()), (Box{0, 0, 50, 30}));
    // The row has 380 - 100 = 280 to spare. Only this child is flexible, so it takes all of it: 50
    // + 280 = 330. Its left is relative to row1, not to the root.
    EXPECT_EQ(BoxOf(right->GetGameObject()), (Box{50, 0, 330, 30}));
    EXPECT_EQ(BoxOf(wide->GetGameObject()), (Box{0, 0, 80, 60}));
    EXPECT_FLOAT_EQ(column->PreferredHeight(), 10 + 30 + 10 + 60 + 10);
    // Along the column heights add up, but across it the widest row decides: row1 needs 50 + 50 =
    // 100, more than the 80 of row2.
    EXPECT_FLOAT_EQ(column->PreferredWidth(), 10 + 100 + 10);
}

TEST_F(LayoutGroupTest, NonFiniteSettingsAreRefusedAndNonFiniteRectLeavesChildren) {
    GameObject* root = MakeRoot({200, 200});
    auto* group = PlacingGroup<VerticalLayoutGroup>(root);
    group->SetSpacing(std::numeric_limits<float>::quiet_NaN());
    // The 5 set by PlacingGroup must survive. NaN compares equal to nothing, so the check would
    // fail if it had been stored.
    EXPECT_FLOAT_EQ(group->GetSpacing(), 5);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "spacing must be a finite number"));
    GameObject* a = Child(root, "a", {50, 40});
    // One bad axis is enough: the height is still a valid 200, yet the vertical group has to leave
    // the child alone on both axes.
    RectOf(root)->SetSizeDelta({std::numeric_limits<float>::quiet_NaN(), 200});
    Layout(root);
    // The stored anchors, position and size are compared directly, since they do not depend on the
    // parent's rect, whose width is now NaN.
    EXPECT_EQ(RectOf(a)->AnchorMin(), (Vec2{0.5f, 0.5f})) << "the child was not re-anchored";
    EXPECT_EQ(RectOf(a)->AnchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(RectOf(a)->SizeDelta(), (Vec2{50, 40}));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "non-finite size"));
}

// The only test here that runs from component settings to pixels. The panel fills the canvas,
// Step() lays out and draws a frame, and the capture is read back at points chosen from the
// expected rows.
TEST_F(LayoutGroupTest, ColumnOnScreenMatchesTheLayout) {
    GameObject* canvas = CreateUIObject("canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = CreateUIObject("panel", canvas);
    StretchToParent(RectOf(panel));
    auto* column = panel->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({20, 20, 20, 20});
    column->SetSpacing(10);
    column->SetChildForceExpandHeight(false);
    struct Item {
        const char* name;
        Color color;
        float preferred, flexible;
    };
    // The inner height is 960 - 40 = 920, less two gaps of 10. The preferred heights take 350 of
    // the remaining 900, and blue, the only flexible item, gets the other 550 and grows from 50 to
    // 600.
    for (Item item : {Item{"red", {1, 0, 0}, 100, -1}, Item{"green", {0, 1, 0}, 200, -1},
                      Item{"blue", {0, 0, 1}, 50, 1}}) {
        GameObject* go = Child(panel, item.name);
        go->AddComponent<Solid>()->SetColor(item.color);
        auto* e = go->AddComponent<LayoutElement>();
        e->SetPreferredHeight(item.preferred);
        e->SetFlexibleHeight(item.flexible);
    }
    Step();
    SaveScreenshot("layout_column");
    auto shot = Screenshot::Capture();
    // This has to stop the test on failure, because the lambda below dereferences the capture.
    ASSERT_TRUE(shot.Ok());
    // 540 x 960 screen; rows from the top: red 20-120, green 130-330, blue 340-940.
    auto at = [&](int x, int yFromTop) { return shot->GetPixel(x, yFromTop).ToColor(); };
    // The three samples lie in the middle of their rows, for example (130 + 330) / 2 = 230 for
    // green, so pixels at the edges play no part.
    EXPECT_EQ(at(270, 70), Color(1, 0, 0));
    EXPECT_EQ(at(270, 230), Color(0, 1, 0));
    EXPECT_EQ(at(270, 640), Color(0, 0, 1));
    // y 125 falls in the gap between 120 and 130, x 10 in the left padding of 20, and y 950 in the
    // bottom padding that starts at 940. Nothing is drawn there, so black is expected.
    EXPECT_EQ(at(270, 125), Color(0, 0, 0)) << "spacing stays empty";
    EXPECT_EQ(at(10, 640), Color(0, 0, 0)) << "padding stays empty";
    EXPECT_EQ(at(270, 950), Color(0, 0, 0));
}

}  // namespace
