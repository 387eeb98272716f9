// The rebuilder: layout only when something changed (counted), marks that
// walk up to the layout root, the order of the passes, and roots that go
// away or are switched off before their turn.

#include <cmath>
#include <functional>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "layout_test_support.h"

using namespace engine;
using layouttest::Box;
using layouttest::BoxOf;
using layouttest::FakeElement;

namespace {

// Wrapping content: its height depends on the width layout gave it, as a
// text's does.
class WrapElement : public Component, public ILayoutElement {
    ENGINE_COMPONENT(WrapElement)

    float contentWidth = 300;
    float lineHeight = 20;

    // Runs once layout has set the width, and wraps the content into it: width 200 gives ceil(300
    // / 200) = 2 lines, so 40; width 100 gives 3 lines, so 60. The floor of 1 keeps a zero or
    // negative width from dividing by zero or giving a negative height.
    void CalculateLayoutInputVertical() override {
        float width = RectOf(GetGameObject())->GetRect().width;
        height_ = std::ceil(contentWidth / std::max(width, 1.0f)) * lineHeight;
    }
    float PreferredWidth() const override { return contentWidth; }
    float PreferredHeight() const override { return height_; }

protected:
    bool WantsUpdates() const override { return false; }

private:
    float height_ = 0;
};

class LayoutRebuilderTest : public layouttest::LayoutTest {
protected:
    // A running total for the whole rebuilder, so tests look at the difference from an earlier
    // reading.
    uint64_t Rebuilds() const { return LayoutRebuilder::RebuildCount(); }
};

TEST_F(LayoutRebuilderTest, RebuildsOnlyAfterAChange) {
    GameObject* screen = MakeRoot({540, 960}, "screen");
    GameObject* list = Child(screen, "list", {300, 0});
    auto* column = list->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    LayoutElement* first = Element(list, "first", {0, 0}, {-1, 40});
    GameObject* second = Element(list, "second", {0, 0}, {-1, 40})->GetGameObject();
    // Has a rectangle but no layout element, so the group counts it as 0 tall despite its own
    // height of 10.
    GameObject* bare = Child(list, "bare", {10, 10});
    Step();
    ASSERT_GE(Rebuilds(), 1u);

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The entries run on one tree in this order and build on each other: "activated" needs the
    // earlier deactivation, and the boxes at the end need the height of 60, the spacing of 4, the
    // width of 280 and the reordering. The width entry passes the current height back in, because
    // the fitter drives that side.
    Change changes[] = {
        {"nothing", [] {}},
        {"element setting", [&] { first->SetPreferredHeight(60); }},
        {"group setting", [&] { column->SetSpacing(4); }},
        {"child added", [&] { Child(list, "added"); }},
        {"bare child deactivated", [&] { bare->SetActive(false); }},
        {"bare child activated", [&] { bare->SetActive(true); }},
        {"children reordered", [&] { second->GetTransform()->SetAsFirstSibling(); }},
        {"own width changed", [&] { RectOf(list)->SetSizeDelta({280, RectOf(list)->SizeDelta().y}); }},
        {"child ignores layout", [&] { second->GetComponent<LayoutElement>()->SetIgnoreLayout(true); }},
        {"group disabled", [&] { column->SetEnabled(false); }},
        {"group enabled", [&] { column->SetEnabled(true); }},
    };
    for (const Change& change : changes) {
        uint64_t before = Rebuilds();
        change.apply();
        Step();
        // The group and the fitter share one object, yet a change must cost exactly one rebuild
        // between them. Going through std::string compares the text; two char pointers would
        // compare addresses.
        uint64_t expected = std::string(change.name) == "nothing" ? 0 : 1;
        EXPECT_EQ(Rebuilds() - before, expected) << change.name;
        // Settled: quiet frames do no layout, the fitter and group included.
        before = Rebuilds();
        Step(3);
        EXPECT_EQ(Rebuilds(), before) << "after " << change.name;
    }
    // Now: second (ignoring), first, bare (nothing to report: 0 tall), added.
    EXPECT_EQ(BoxOf(first->GetGameObject()), (Box{0, 0, 280, 60}));
    // The sum is first's 60, spacing, bare's 0, spacing: 68. An empty child still gets spacing
    // around it, while the ignoring one takes up none.
    EXPECT_FLOAT_EQ(BoxOf(list->Child(3)).top, 60 + 4 + 0 + 4);
}

TEST_F(LayoutRebuilderTest, DestroyedChildIsNoticedAfterItGoes) {
    GameObject* root = MakeRoot({300, 300});
    root->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject* gone = Child(root, "gone", {50, 50});
    GameObject* stays = Child(root, "stays", {50, 50});
    // Writing this field marks nothing for layout, so it has to be set before the first frame lays
    // the column out.
    for (GameObject* go : {gone, stays}) go->AddComponent<FakeElement>()->preferred[1] = 50;
    Step();
    EXPECT_FLOAT_EQ(BoxOf(stays).top, 50);
    GameObject::Destroy(gone);
    Step(2);
    EXPECT_FLOAT_EQ(BoxOf(stays).top, 0);
}

TEST_F(LayoutRebuilderTest, MarkQueuesTheTopmostGroupOfAnUnbrokenChainOnce) {
    GameObject* screen = MakeRoot({540, 960}, "screen");
    GameObject* outer = Child(screen, "outer", {400, 400});
    outer->AddComponent<VerticalLayoutGroup>();
    GameObject* row = Child(outer, "row");
    row->AddComponent<HorizontalLayoutGroup>();
    LayoutElement* leaf = Element(row, "leaf", {0, 0}, {50, 50});
    // Below a plain object a new chain starts.
    GameObject* plain = Child(outer, "plain");
    GameObject* inner = Child(plain, "inner");
    inner->AddComponent<VerticalLayoutGroup>();
    LayoutElement* deep = Element(inner, "deep", {0, 0}, {50, 50});
    GameObject* loose = Element(screen, "loose", {0, 0}, {50, 50})->GetGameObject();
    Step();
    ASSERT_EQ(LayoutRebuilder::PendingCount(), 0u);

    // The leaf's mark climbs through row to outer and stops there, because screen is no group. The
    // marks for row and outer end at the same root, so three calls leave one entry.
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(leaf->GetGameObject()));
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(row));
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(outer));
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 1u);
    // The climb from deep ends at inner, since plain breaks the chain even though outer is higher
    // up. That makes a second root.
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(deep->GetGameObject()));
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 2u);
    // Nobody lays out an element outside groups and fitters.
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(loose));
    LayoutRebuilder::MarkLayoutForRebuild(nullptr);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 2u);

    // A change deep in the chain moves things at the top of it.
    float rowHeight = BoxOf(row).height;
    leaf->SetPreferredHeight(120);
    LayoutRebuilder::RebuildDirty();
    EXPECT_GT(BoxOf(row).height, rowHeight);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
}

TEST_F(LayoutRebuilderTest, WidthsAreSetBeforeHeightsAreAsked) {
    GameObject* root = MakeRoot({200, 0});
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    root->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    // Starts at Child's default 100 x 100. Asking for the height before setting the width to 200
    // would wrap at 100 and give 3 lines, 60 instead of 40.
    GameObject* text = Child(root, "text");
    text->AddComponent<WrapElement>()->contentWidth = 300;
    Step();
    EXPECT_FLOAT_EQ(BoxOf(text).width, 200);
    EXPECT_FLOAT_EQ(RectOf(root)->GetRect().height, 40) << "two lines at width 200";
    // A height taken from the old width would show here too: wrapping at 200 still gives 40, and
    // only the new width gives 60 after a single frame.
    RectOf(root)->SetSizeDelta({100, RectOf(root)->SizeDelta().y});
    Step();
    EXPECT_FLOAT_EQ(RectOf(root)->GetRect().height, 60) << "three lines at width 100, in the same rebuild";
}

TEST_F(LayoutRebuilderTest, ElementsAreAskedChildrenFirstOncePerAxis) {
    GameObject* root = MakeRoot({300, 300});
    root->AddComponent<VerticalLayoutGroup>();
    auto* a = Child(root, "a")->AddComponent<FakeElement>();
    auto* b = Child(root, "b")->AddComponent<FakeElement>();
    auto* off = Child(root, "off")->AddComponent<FakeElement>();
    off->SetEnabled(false);
    Step();
    // The counters start at 0 and nothing resets them, so 1 shows that adding three children led
    // to a single pass, not one per addition.
    EXPECT_EQ(a->horizontalInputs, 1);
    EXPECT_EQ(a->verticalInputs, 1);
    EXPECT_EQ(b->horizontalInputs, 1);
    EXPECT_EQ(off->horizontalInputs, 0);
}

TEST_F(LayoutRebuilderTest, RootGoneOrSwitchedOffBeforeItsTurnIsSkipped) {
    GameObject* gone = MakeRoot({300, 300}, "gone");
    gone->AddComponent<VerticalLayoutGroup>();
    GameObject* hidden = MakeRoot({300, 300}, "hidden");
    hidden->AddComponent<VerticalLayoutGroup>();
    Step();
    uint64_t before = Rebuilds();
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(gone));
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(hidden));
    // Takes the object away at once, while its entry is still queued; the rebuilder has to notice
    // this when it gets to the entry.
    GameObject::DestroyImmediate(gone);
    hidden->SetActive(false);
    LayoutRebuilder::RebuildDirty();
    // Skipped roots don't count as rebuilds, and their entries are dropped rather than kept for a
    // later turn.
    EXPECT_EQ(Rebuilds(), before);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
}

TEST_F(LayoutRebuilderTest, DisabledGroupLeavesItsChildrenAndStopsWatching) {
    GameObject* root = MakeRoot({300, 300});
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    LayoutElement* item = Element(root, "item", {0, 0}, {-1, 50});
    Step();
    size_t watchers = LayoutRebuilder::WatcherCount();
    column->SetEnabled(false);
    // Checked before another frame runs: the watcher has to leave within SetEnabled itself.
    EXPECT_EQ(LayoutRebuilder::WatcherCount(), watchers - 1);
    // Puts a 50 tall element in front of item. A group still at work would push item down to 50;
    // the disabled one leaves it at 0 until it is switched on again.
    Element(root, "first", {0, 0}, {-1, 50})->GetGameObject()->GetTransform()->SetAsFirstSibling();
    Step();
    EXPECT_FLOAT_EQ(BoxOf(item->GetGameObject()).top, 0);
    column->SetEnabled(true);
    Step();
    EXPECT_FLOAT_EQ(BoxOf(item->GetGameObject()).top, 50);
}

TEST_F(LayoutRebuilderTest, CopiedListLaysOutItsOwnChildren) {
    GameObject* screen = MakeRoot({540, 960}, "screen");
    GameObject* list = Child(screen, "list", {300, 0});
    list->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Element(list, "item", {0, 0}, {-1, 40});
    Step();
    // Copied after the source group has been through a layout. A copy that kept pointing at the
    // source's children would lay out the wrong item and miss extra.
    GameObject* copy = GameObject::Instantiate(list, screen);
    Element(copy, "extra", {0, 0}, {-1, 40});
    Step();
    EXPECT_FLOAT_EQ(RectOf(list)->GetRect().height, 40);
    EXPECT_FLOAT_EQ(RectOf(copy)->GetRect().height, 80);
    EXPECT_EQ(copy->GetComponent<VerticalLayoutGroup>()->RectChild(0), RectOf(copy->Child(0)));
}

TEST_F(LayoutRebuilderTest, DisagreeingControllersSettleInsteadOfFightingEveryFrame) {
    // The group gives the child its preferred height, the child's own fitter
    // its min height: the last word stays, and quiet frames stay quiet.
    GameObject* root = MakeRoot({300, 300});
    root->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
    GameObject* item = Child(root, "item");
    auto* fake = item->AddComponent<FakeElement>();
    fake->min[1] = 20;
    fake->preferred[1] = 60;
    item->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::MinSize);
    // Gives the two controllers time to overrule each other before the count is read. The five
    // frames after that show that neither one's write keeps waking the other.
    Step(2);
    uint64_t before = Rebuilds();
    Step(5);
    EXPECT_EQ(Rebuilds(), before);
    EXPECT_FLOAT_EQ(BoxOf(item).height, 20);
}

TEST_F(LayoutRebuilderTest, LayoutPartsWithoutARectangleSayWhatToDo) {
    // Made with Create rather than CreateUIObject, so it has no rectangle; each warning must name
    // both the component and the object.
    GameObject* plain = GameObject::Create("plain");
    plain->AddComponent<VerticalLayoutGroup>();
    plain->AddComponent<ContentSizeFitter>();
    GameObject::Create("child", plain);
    Step(2);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "VerticalLayoutGroup on \"plain\" has no RectTransform"));
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "ContentSizeFitter on \"plain\" has no RectTransform"));
}

TEST_F(LayoutRebuilderTest, ResetForgetsQueueAndWatchersSafely) {
    GameObject* root = MakeRoot({300, 300});
    // Adding the component is enough to register a watcher and queue the root, before any frame
    // runs.
    auto* column = root->AddComponent<VerticalLayoutGroup>();
    EXPECT_GT(LayoutRebuilder::WatcherCount(), 0u);
    EXPECT_GT(LayoutRebuilder::PendingCount(), 0u);
    LayoutRebuilder::Reset();
    EXPECT_EQ(LayoutRebuilder::WatcherCount(), 0u);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), 0u);
    // Switching the group off after a reset must not touch a stale slot.
    column->SetEnabled(false);
    column->SetEnabled(true);
    // Exactly one: disabling after the reset takes nothing off the count, and enabling registers
    // the group afresh.
    EXPECT_EQ(LayoutRebuilder::WatcherCount(), 1u);
}

}  // namespace
