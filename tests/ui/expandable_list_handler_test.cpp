// The expandable list: a row grows with its ease-out animation while the
// content scrolls it into view, another expanded row shrinks over the same
// time, requests during an animation are ignored, scroll targets stay inside
// the content, resized rows above the view keep the view still, and an empty
// list shows nothing.

#include <memory>
#include <string>
#include <vector>

#include "ui/expandable_list_handler.h"
#include "ui/list_fixture.h"

namespace listtest {
namespace {

// The animation takes 0.3 s, which is 18 frames of kDt, so Step(9, kDt) stops half way.
constexpr float kDuration = 0.3f;
constexpr float kDt = 1.0f / 60.0f;

// A row that records what the list tells it and opens the inherited Expand and Collapse to the
// tests.
class GrowRow : public Qev::ExpandableListItem<std::string> {
    ENGINE_COMPONENT(GrowRow)

    void Initialize(const std::string&) override { ++initializeCount; }
    void Setup(const std::string& data, bool expanded) override {
        shown = data;
        setupExpanded = expanded;
        ++setupCount;
        if (Text* label = GetGameObject()->GetComponentInChildren<Text>()) label->SetText(data);
        // Alternate shades, so screenshots show the row edges.
        if (auto* image = GetComponent<Image>())
            image->SetColor(Index() % 2 ? Color::Rgba8(90, 140, 220) : Color::Rgba8(130, 175, 240));
    }
    void Collapsed() override { ++collapsedCount; }
    void Removed() override { ++removedCount; }

    void Grow(float extraHeight) { Expand(extraHeight); }
    void Shrink() { Collapse(); }

    std::string shown;
    bool setupExpanded = false;
    int initializeCount = 0, setupCount = 0, collapsedCount = 0, removedCount = 0;
};

std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) rows.push_back("row " + std::to_string(i));
    return rows;
}

class ExpandableListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        template_ = MakeRowTemplate<GrowRow>();
    }
    void Make(int rows) {
        list_ = std::make_unique<ExpandableListHandler<std::string>>(Rows(rows), template_, content_, scroll_,
                                                                     kDuration);
        // Setup fills the list and the Step after it runs the layout, so positions and sizes are
        // real when a test reads them.
        list_->Setup();
        Step();
    }
    // Each row has a placeholder in the content, but an item sits under it just while the row is
    // shown. A row out of view gives null, so tests use this for shown rows.
    GrowRow* ItemOfRow(int row) {
        GameObject* p = list_->PlaceholderAt(row)->GetGameObject();
        return p->ChildCount() == 1 ? p->Child(0)->GetComponent<GrowRow>() : nullptr;
    }
    float HeightOfRow(int row) { return list_->PlaceholderAt(row)->Size().y; }
    std::vector<int> ShownRows() {
        std::vector<int> rows;
        for (int i = 0; i < static_cast<int>(list_->PlaceholderCount()); ++i)
            if (GrowRow* item = ItemOfRow(i)) {
                // Also checks that a reused item has taken on the index of the row it now sits
                // under.
                EXPECT_EQ(item->Index(), i);
                rows.push_back(i);
            }
        return rows;
    }
    // Rows strictly overlapping the view, from the placeholders' real layout.
    std::vector<int> RowsOverlappingView() {
        std::vector<int> rows;
        float s = ScrollPosition();
        for (int i = 0; i < static_cast<int>(list_->PlaceholderCount()); ++i) {
            RectTransform* p = list_->PlaceholderAt(i);
            // The anchored position is the row's centre, measured downwards as negative y: a
            // 100-high row at y -350 has its top at 350 - 50 = 300.
            float top = -p->AnchoredPosition().y - p->Size().y / 2;
            // Both comparisons are strict, so a row that just touches the view's edge does not
            // count. With the view from 200 to 700, a row ending at 200 is out.
            if (top < s + kViewSize.y && top + p->Size().y > s) rows.push_back(i);
        }
        return rows;
    }
    // Enough frames for any animation of kDuration to end.
    void FinishAnimation() { Step(int(kDuration / kDt) + 2, kDt); }
    static float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

    GrowRow* template_ = nullptr;
    std::unique_ptr<ExpandableListHandler<std::string>> list_;
};

TEST_F(ExpandableListTest, ExpandGrowsTheRowWithItsAnimationAndScrollsItIntoView) {
    Make(10);
    GrowRow* item = ItemOfRow(3);
    ASSERT_NE(item, nullptr);
    item->Grow(200);
    EXPECT_TRUE(list_->IsAnimating());
    EXPECT_FALSE(scroll_->Enabled());
    EXPECT_EQ(list_->ExpandedIndex(), 3);
    EXPECT_TRUE(item->IsExpanded());

    // Half way the ease-out has done seven eighths of the way: height 100 to
    // 300, and the content from 0 to 200 (row 3 centred in the view).
    Step(9, kDt);
    // At t = 0.5 the curve gives 1 - 0.125 = 0.875, so the height is 275 and the scroll position
    // 175.
    EXPECT_NEAR(HeightOfRow(3), 100 + 200 * EaseOut(0.5f), 0.5f);
    EXPECT_NEAR(ScrollPosition(), 200 * EaseOut(0.5f), 0.5f);
    EXPECT_TRUE(list_->IsAnimating());
    EXPECT_EQ(ShownRows(), RowsOverlappingView());

    FinishAnimation();
    EXPECT_FLOAT_EQ(HeightOfRow(3), 300);
    EXPECT_FLOAT_EQ(item->RectT()->Size().y, 300);  // stretched over its row
    EXPECT_FLOAT_EQ(ScrollPosition(), 200);
    EXPECT_FALSE(list_->IsAnimating());
    EXPECT_TRUE(scroll_->Enabled());
    EXPECT_EQ(ShownRows(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ShownRows(), RowsOverlappingView());
    EXPECT_EQ(item->collapsedCount, 0);
    SaveScreenshot("expandable_list_row_expanded");
}

TEST_F(ExpandableListTest, ExpandingAnotherRowShrinksTheFirstOverTheSameTime) {
    Make(10);
    ItemOfRow(1)->Grow(200);
    FinishAnimation();
    EXPECT_FLOAT_EQ(ScrollPosition(), 0);  // already in view, centred as far as the top allows
    GrowRow* first = ItemOfRow(1);

    // With the view from 0 to 500, row 3 starts at 500 and has no item to call Grow on. Its target
    // is worked out with row 1 back at 100: row 3 then spans 300 to 500, and its centre 400 less
    // half the view is 150. Counting row 1's extra 200 would give 350.
    list_->Expand(3, 100);  // out of view: the owner asks
    EXPECT_FALSE(first->IsExpanded());
    Step(9, kDt);
    EXPECT_NEAR(HeightOfRow(1), 300 - 200 * EaseOut(0.5f), 0.5f);
    EXPECT_NEAR(HeightOfRow(3), 100 + 100 * EaseOut(0.5f), 0.5f);
    FinishAnimation();

    EXPECT_FLOAT_EQ(HeightOfRow(1), 100);
    EXPECT_FLOAT_EQ(HeightOfRow(3), 200);
    EXPECT_EQ(first->collapsedCount, 1);
    EXPECT_EQ(list_->ExpandedIndex(), 3);
    EXPECT_FALSE(list_->IsAnimating());
    // Row 3's target left out row 1's extra height: it ends centred.
    EXPECT_FLOAT_EQ(ScrollPosition(), 150);
    EXPECT_EQ(ShownRows(), RowsOverlappingView());
}

TEST_F(ExpandableListTest, RefreshTellsEachShownItemWhetherItIsTheExpandedRow) {
    Make(10);
    ItemOfRow(2)->Grow(100);
    FinishAnimation();
    list_->DataObjects()[2] = "grown";
    // Changing the data does not touch the items; Refresh runs Setup on the shown ones again.
    list_->Refresh();
    for (int row : ShownRows()) {
        SCOPED_TRACE(row);
        EXPECT_EQ(ItemOfRow(row)->setupExpanded, row == 2);
        EXPECT_EQ(ItemOfRow(row)->IsExpanded(), row == 2);
    }
    EXPECT_EQ(ItemOfRow(2)->shown, "grown");
}

TEST_F(ExpandableListTest, RequestsDuringAnAnimationOrForOtherRowsChangeNothing) {
    Make(10);
    GrowRow* item = ItemOfRow(2);
    item->Grow(150);
    Step(3, kDt);
    // Both requests are dropped, not queued: after the animation row 4 still has its base height
    // and row 2 is still expanded.
    list_->Expand(4, 300);
    list_->Collapse(2, false);
    EXPECT_EQ(list_->ExpandedIndex(), 2);
    FinishAnimation();
    EXPECT_FLOAT_EQ(HeightOfRow(2), 250);
    EXPECT_FLOAT_EQ(HeightOfRow(4), 100);

    list_->Collapse(5, false);
    EXPECT_FALSE(list_->IsAnimating());
    EXPECT_EQ(list_->ExpandedIndex(), 2);

    item->Shrink();
    EXPECT_TRUE(list_->IsAnimating());
    // The index changes when the collapse begins, while the Collapsed callback has run once by the
    // end.
    EXPECT_EQ(list_->ExpandedIndex(), -1);
    FinishAnimation();
    EXPECT_FLOAT_EQ(HeightOfRow(2), 100);
    EXPECT_EQ(item->collapsedCount, 1);
    EXPECT_FALSE(item->IsExpanded());
    EXPECT_TRUE(scroll_->Enabled());
}

TEST_F(ExpandableListTest, ScrollTargetsStayWithinTheContent) {
    struct Case {
        const char* what;
        int row;
        float extra;
        float startScroll;
        float expectedScroll;
    };
    // The view is 500 high and a row 100. Row 2 grows to 700, so its top at 200 is the target. Row
    // 0 centred would need 150 - 250 = -100, which is held at 0. Row 9 centred would need 1050 -
    // 250 = 800, but the content of 1200 ends at 700.
    const Case cases[] = {
        {"taller than the view: its top meets the view's top", 2, 600, 0, 200},
        {"first row: never above the top", 0, 200, 0, 0},
        {"last row: never past the end", 9, 200, 500, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old handler goes first, since it works on the content and scroll view that are about
        // to be replaced.
        list_.reset();
        BuildScrollView();  // a fresh list for each case
        Make(10);
        content_->SetAnchoredPosition({0, c.startScroll});
        Step(2);
        list_->Expand(c.row, c.extra);
        FinishAnimation();
        // The clamped view wakes before the last frame's layout: a hair short.
        EXPECT_NEAR(ScrollPosition(), c.expectedScroll, 0.05f);
        EXPECT_EQ(ShownRows(), RowsOverlappingView());
    }
}

TEST_F(ExpandableListTest, RowRegainingItsBaseHeightAboveTheViewKeepsTheViewStill) {
    Make(30);
    content_->SetAnchoredPosition({0, 1000});
    Step(2);
    list_->Expand(12, 200);
    FinishAnimation();
    // Returns to the top, where row 12 is far out of view, so its extra height stays until it is
    // shown again.
    list_->Reset();
    Step();
    EXPECT_FLOAT_EQ(ScrollPosition(), 0);
    EXPECT_FLOAT_EQ(HeightOfRow(12), 300);  // kept until its row is shown again

    // Row 12 spans 1200..1500 and row 13 starts 50 below the view's top.
    content_->SetAnchoredPosition({0, 1450});
    Step(2);
    // Row 12 loses 200 above the view's top, so row 13 moves from 1500 to 1300. The scroll
    // position drops by the same 200, from 1450 to 1250, and the distance of 50 stays.
    EXPECT_FLOAT_EQ(HeightOfRow(12), 100);
    EXPECT_FLOAT_EQ(ScrollPosition(), 1250);
    RectTransform* next = list_->PlaceholderAt(13);
    EXPECT_FLOAT_EQ(-next->AnchoredPosition().y - next->Size().y / 2 - ScrollPosition(), 50);
    EXPECT_EQ(ShownRows(), RowsOverlappingView());
}

TEST_F(ExpandableListTest, ScrollingReusesItemsAndCreatesEachCopyOnce) {
    list_ = std::make_unique<ExpandableListHandler<std::string>>(Rows(50), template_, content_, scroll_, kDuration);
    int created = 0;
    // Set before Setup, which creates the first items; later the callback would miss them.
    list_->SetOnItemCreated([&](Qev::ExpandableListItem<std::string>* item) {
        ++created;
        EXPECT_EQ(static_cast<GrowRow*>(item)->initializeCount, 0);  // before Initialize
    });
    list_->Setup();
    Step();
    for (float normalized : {0.9f, 0.5f, 0.0f, 0.3f}) {
        scroll_->SetVerticalNormalizedPosition(normalized);
        Step();
        EXPECT_EQ(ShownRows(), RowsOverlappingView());
    }
    const auto& copies = list_->ItemPool().Instances();
    EXPECT_EQ(created, static_cast<int>(copies.size()));
    // A view of 500 overlaps at most six 100-high rows, four whole and two in part, so scrolling
    // needs no more copies than that.
    EXPECT_LE(copies.size(), 6u);
    for (auto& marker : copies) {
        auto* item = marker->GetGameObject()->GetComponent<GrowRow>();
        EXPECT_EQ(item->initializeCount, 1);
        // Each Setup is matched by a Removed once the item goes back to the pool, so a shown item
        // is one ahead and a pooled one is even.
        EXPECT_EQ(item->setupCount - item->removedCount, marker->isInPool ? 0 : 1);
    }
}

TEST_F(ExpandableListTest, EmptyListShowsNothingAndIgnoresUpdates) {
    Make(0);
    content_->SetAnchoredPosition({0, 300});
    Step(2);
    list_->Refresh();
    list_->Expand(0, 100);
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[ExpandableListHandler] Expand was given row 0"));
    list_->Collapse(0, false);
    list_->Reset();
    Step(3);
    EXPECT_FALSE(list_->IsAnimating());
    EXPECT_TRUE(scroll_->Enabled());
    EXPECT_EQ(list_->PlaceholderCount(), 0u);
    EXPECT_TRUE(list_->ItemPool().Instances().empty());
    // A top index above the bottom one is the empty range, so a loop from top to bottom does not
    // run.
    EXPECT_GT(list_->TopIndex(), list_->BottomIndex());
}

TEST_F(ExpandableListTest, ItemsOfAHandlerThatIsGoneNoLongerReachIt) {
    Make(10);
    GrowRow* item = ItemOfRow(0);
    list_.reset();
    // The item outlives the handler because the world owns it, so the handler has to clear the
    // item's pointer to it as it goes.
    EXPECT_EQ(item->ExpandableListHandler(), nullptr);
    item->Grow(100);
    // Moves the content as well, since a scroll listener left behind would call into the destroyed
    // handler.
    content_->SetAnchoredPosition({0, 200});
    Step(3);
    EXPECT_FLOAT_EQ(item->RectT()->Size().y, 100);
}

}  // namespace
}  // namespace listtest
