// Content size fitters: a list that grows and shrinks with its children,
// min against preferred fitting, growing away from the pivot, and the
// warning for a fitter under a group.

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "layout_test_support.h"

using namespace engine;
using layouttest::Box;
using layouttest::BoxOf;
using layouttest::FakeElement;

namespace {

// Tests here work in frames: a change is made, Step() runs, then boxes are compared. Nothing calls
// a layout directly, so each size also shows that the change was noticed.
class ContentSizeFitterTest : public layouttest::LayoutTest {
protected:
    // A list hanging from the top of a 540 x 960 screen, 300 wide: padding
    // 5, spacing 10, items 40 tall.
    GameObject* MakeList() {
        // The list starts with height 0, so any height seen later comes from the fitter. Anchors
        // and pivot both sit at the top centre, which keeps the top edge still while the height
        // changes.
        GameObject* screen = MakeRoot({540, 960}, "screen");
        GameObject* list = Child(screen, "list", {300, 0});
        RectOf(list)->SetAnchors({0.5f, 1}, {0.5f, 1});
        RectOf(list)->SetPivot({0.5f, 1});
        auto* column = list->AddComponent<VerticalLayoutGroup>();
        column->SetPadding({5, 5, 5, 5});
        column->SetSpacing(10);
        column->SetChildForceExpandHeight(false);
        list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        return list;
    }
    // A preferred width of -1 gives no width of its own, so an item takes the list's inner width:
    // 300 - 5 - 5 = 290.
    LayoutElement* Item(GameObject* list) { return Element(list, "item", {0, 0}, {-1, 40}); }
};

TEST_F(ContentSizeFitterTest, ListGrowsAndShrinksWithItsChildren) {
    GameObject* list = MakeList();
    for (int i = 0; i < 3; ++i) Item(list);
    Step();
    // The left edge is (540 - 300) / 2 = 120, and the height is padding 10 + items 120 + gaps 20 =
    // 150.
    EXPECT_EQ(BoxOf(list), (Box{120, 0, 300, 10 + 3 * 40 + 2 * 10})) << "the top edge stays at the pivot";

    LayoutElement* fourth = Item(list);
    Step();
    EXPECT_FLOAT_EQ(BoxOf(list).height, 10 + 4 * 40 + 3 * 10);
    // Boxes are relative to the parent's top left. Three items of 40, each followed by a gap of
    // 10, put the fourth at 5 + 150 = 155.
    EXPECT_EQ(BoxOf(fourth->GetGameObject()), (Box{5, 5 + 3 * 50, 290, 40}));

    // A bare child reports nothing itself; the group still notices it.
    GameObject* spacer = Child(list, "spacer");
    Step();
    // The spacer adds no height but does add a fourth gap, so 200 becomes 210. Deactivating it
    // must take that gap away again.
    EXPECT_FLOAT_EQ(BoxOf(list).height, 10 + 4 * 40 + 4 * 10);
    spacer->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(BoxOf(list).height, 10 + 4 * 40 + 3 * 10);

    GameObject::Destroy(fourth->GetGameObject());
    // Destroying gets two frames before the check, where adding or deactivating a child gets one.
    Step(2);
    EXPECT_FLOAT_EQ(BoxOf(list).height, 10 + 3 * 40 + 2 * 10);
}

struct FitCase {
    const char* name;
    ContentSizeFitter::FitMode horizontal, vertical;
    Vec2 expectedSize;
};

class FitModeTest : public ContentSizeFitterTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitModeTest, FitsEachAxisToMinOrPreferredSize) {
    const FitCase& c = GetParam();
    // 123 x 45 matches none of the min or preferred values below, so an axis left alone can be
    // told from a fitted one. In the fake's arrays, index 0 is width and 1 is height.
    GameObject* go = Child(MakeRoot({500, 500}), "label", {123, 45});
    auto* fake = go->AddComponent<FakeElement>();
    fake->min[0] = 30;
    fake->preferred[0] = 80;
    fake->min[1] = 10;
    fake->preferred[1] = 25;
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(c.horizontal);
    fitter->SetVerticalFit(c.vertical);
    Step();
    EXPECT_EQ(RectOf(go)->GetRect().Size(), c.expectedSize);
}

using Fit = ContentSizeFitter::FitMode;
INSTANTIATE_TEST_SUITE_P(Cases, FitModeTest,
                         ::testing::Values(FitCase{"Unconstrained", Fit::Unconstrained, Fit::Unconstrained, {123, 45}},
                                           FitCase{"MinWidth", Fit::MinSize, Fit::Unconstrained, {30, 45}},
                                           FitCase{"PreferredBoth", Fit::PreferredSize, Fit::PreferredSize, {80, 25}},
                                           FitCase{"Mixed", Fit::PreferredSize, Fit::MinSize, {80, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first step settles the width at 30. Only the mode changes after that, so reaching 80 proves
// that the setter alone triggers a refit.
TEST_F(ContentSizeFitterTest, ChangingTheModeRefitsNextFrame) {
    GameObject* go = Child(MakeRoot({500, 500}), "label");
    auto* fake = go->AddComponent<FakeElement>();
    fake->min[0] = 30;
    fake->preferred[0] = 80;
    auto* fitter = go->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(Fit::MinSize);
    Step();
    EXPECT_FLOAT_EQ(RectOf(go)->GetRect().width, 30);
    fitter->SetHorizontalFit(Fit::PreferredSize);
    Step();
    EXPECT_FLOAT_EQ(RectOf(go)->GetRect().width, 80);
}

// No frame runs here, so the warning has to be logged by the time AddComponent returns. The group
// must already be on the parent, and the log must carry the path of the fitter's object.
TEST_F(ContentSizeFitterTest, FitterUnderAGroupIsWarnedAbout) {
    GameObject* root = MakeRoot({500, 500});
    root->AddComponent<HorizontalLayoutGroup>();
    Child(root, "item")->AddComponent<ContentSizeFitter>();
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "its parent is a layout group"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "root/item"));
}

}  // namespace
