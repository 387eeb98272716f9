// The recyclable list: item objects only for the rows in view while the list
// scrolls (by normalized position, by jumps past the shown range and by
// pointer drags), pooled reuse, placeholders kept across data changes, an
// empty list, and clicks forwarded as the row's data object.

#include <memory>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "ui/list_fixture.h"
#include "ui/recyclable_list_handler.h"

namespace listtest {
namespace {

// Scrolls lists of strings and checks which rows have an item object at each position. The handler
// keeps one placeholder per row for the layout and lends pooled TextRow copies to the placeholders
// in view. A copy gets Initialize once when it is created, Setup when it is given a row, and
// Removed when it goes back to the pool. TextRow counts these calls and keeps the text it shows,
// so the tests can compare rows, pool and data. Setup has to be called on the list, and a frame
// stepped, before rows are checked.
class TextRow : public Qev::RecyclableListItem<std::string> {
    ENGINE_COMPONENT(TextRow)

    void Initialize(const std::string& data) override {
        ++initializeCount;
        events.push_back("init:" + data);
    }
    void Setup(const std::string& data) override {
        shown = data;
        ++setupCount;
        if (Text* label = GetGameObject()->GetComponentInChildren<Text>()) label->SetText(data);
        // Alternate shades, so screenshots show the row edges.
        if (auto* image = GetComponent<Image>())
            image->SetColor(Index() % 2 ? Color::Rgba8(90, 140, 220) : Color::Rgba8(130, 175, 240));
    }
    void Removed() override { ++removedCount; }

    // The log is shared by all copies, so it shows the order of calls across them. Being static,
    // it has to be cleared in SetUp or entries from an earlier test would remain.
    static inline std::vector<std::string> events;
    std::string shown;
    int initializeCount = 0;
    int setupCount = 0;
    int removedCount = 0;
};

std::vector<std::string> Rows(int count, const char* prefix = "row ") {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) rows.push_back(prefix + std::to_string(i));
    return rows;
}

class RecyclableListTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        TextRow::events.clear();
        // The template has to exist before Make, which hands it to the handler as the source of
        // the copies.
        template_ = MakeRowTemplate<TextRow>();
    }

    void Make(std::vector<std::string> data) {
        // Rows appear only after Setup, which leaves a test room to set its callbacks first.
        list_ = std::make_unique<RecyclableListHandler<std::string>>(std::move(data), template_, content_, scroll_);
    }

    // The rows whose placeholder holds an item, checking that each item
    // shows its own row.
    std::vector<int> ShownRows() {
        std::vector<int> rows;
        for (int i = 0; i < static_cast<int>(list_->PlaceholderCount()); ++i) {
            RectTransform* p = list_->PlaceholderAt(i);
            // An empty placeholder is a row out of view. Placeholders kept beyond the end of the
            // data must be empty too, as a child there would be looked up past the last data
            // object.
            if (p->GetGameObject()->ChildCount() == 0) continue;
            EXPECT_EQ(p->GetGameObject()->ChildCount(), 1u) << "row " << i;
            auto* row = p->GetGameObject()->Child(0)->GetComponent<TextRow>();
            EXPECT_TRUE(row->GetGameObject()->ActiveInHierarchy()) << "row " << i;
            EXPECT_EQ(row->Index(), i);
            EXPECT_EQ(row->shown, list_->DataObjects()[i]);
            rows.push_back(i);
        }
        return rows;
    }
    // Copies handed out by the pool (the objects that exist for rows).
    int LiveRowObjects() const {
        int live = 0;
        // Markers whose object is gone are skipped; of the rest, those not lying in the pool count
        // as live.
        for (auto& marker : list_->ItemPool().Instances()) live += marker && !marker->isInPool;
        return live;
    }
    // Counts both lent and pooled copies, so it shows whether scrolling created new ones.
    int PoolCopies() const { return static_cast<int>(list_->ItemPool().Instances().size()); }

    TextRow* template_ = nullptr;
    std::unique_ptr<RecyclableListHandler<std::string>> list_;
};

TEST_F(RecyclableListTest, KeepsObjectsOnlyForVisibleRowsAtEveryNormalizedPosition) {
    const int rowCount = 100;
    Make(Rows(rowCount));
    list_->Setup();
    Step();
    EXPECT_EQ(ShownRows(), RowsInView(0, rowCount));

    // Jumps forward and back past the whole shown range, and small moves.
    const float hidden = rowCount * kRowHeight - kViewSize.y;
    // The start is at 1, so 0.99 is a small move, 0.5 to 0.49 another, and 0.0 to 0.75 a jump with
    // no row in common. The last value returns to the top.
    for (float normalized : {0.99f, 0.5f, 0.49f, 0.0f, 0.75f, 0.7501f, 1.0f}) {
        SCOPED_TRACE("normalized " + std::to_string(normalized));
        scroll_->SetVerticalNormalizedPosition(normalized);
        Step();
        ASSERT_NEAR(ScrollPosition(), (1 - normalized) * hidden, 0.05f);
        std::vector<int> expected = RowsInView(ScrollPosition(), rowCount);
        EXPECT_EQ(ShownRows(), expected);
        EXPECT_EQ(LiveRowObjects(), static_cast<int>(expected.size()));
        EXPECT_EQ(list_->TopIndex(), expected.front());
        EXPECT_EQ(list_->BottomIndex(), expected.back());
    }
    // Never more copies than one view's worth of rows (6 when rows are cut).
    EXPECT_LE(PoolCopies(), 6);
}

TEST_F(RecyclableListTest, PointerDragScrollsAndReusesReturnedItems) {
    const int rowCount = 40;
    Make(Rows(rowCount));
    list_->Setup();
    Step();
    const int copiesAtStart = PoolCopies();

    // Drag the content up: rows leave at the top. (The drag may begin one
    // step in, past the drag threshold, so the content can move a step less.)
    Vec2 from = {270, 400};
    Drag(from, from + Vec2{0, 250});
    // The start of the drag may cost up to a tenth of its length: 250 - 25 = 225, with half a unit
    // of tolerance on either side.
    EXPECT_GE(ScrollPosition(), 224.5f);
    EXPECT_LE(ScrollPosition(), 250.5f);
    EXPECT_EQ(ShownRows(), RowsInView(ScrollPosition(), rowCount));
    SaveScreenshot("recyclable_list_dragged");

    // Further down in several drags, then back up.
    for (int i = 0; i < 4; ++i) {
        float before = ScrollPosition();
        Drag(from, from + Vec2{0, 300});
        // The same tenth applies here: a drag of 300 moves the content by 270 to 300, which is 285
        // give or take 15, plus the tolerance.
        EXPECT_NEAR(ScrollPosition() - before, 285, 15.5f);
        EXPECT_EQ(ShownRows(), RowsInView(ScrollPosition(), rowCount));
    }
    float before = ScrollPosition();
    // Dragging down lowers the scroll position, so rows return at the top and leave at the bottom.
    Drag({270, 700}, {270, 300});
    EXPECT_NEAR(ScrollPosition() - before, -380, 20.5f);
    EXPECT_EQ(ShownRows(), RowsInView(ScrollPosition(), rowCount));

    // Returned items got Removed; reused ones Setup without Initialize.
    int initialized = 0, removed = 0, setups = 0;
    for (auto& marker : list_->ItemPool().Instances()) {
        auto* row = marker->GetGameObject()->GetComponent<TextRow>();
        initialized += row->initializeCount;
        removed += row->removedCount;
        setups += row->setupCount;
    }
    // One Initialize per copy in total means that no reused copy was initialized again.
    EXPECT_EQ(initialized, PoolCopies());
    EXPECT_GT(removed, 0);
    // Every Setup of a returned item is matched by one Removed, so the difference is one for each
    // item still in view.
    EXPECT_EQ(setups - removed, LiveRowObjects());
    EXPECT_LE(PoolCopies(), copiesAtStart + 1);
}

TEST_F(RecyclableListTest, OnItemCreatedRunsOncePerCopyBeforeItsInitialize) {
    Make(Rows(30));
    std::vector<Qev::RecyclableListItem<std::string>*> created;
    // The callback is set before Setup, because the first copies are created there and would
    // otherwise be missed.
    list_->SetOnItemCreated([&](Qev::RecyclableListItem<std::string>* item) {
        created.push_back(item);
        TextRow::events.push_back("created");
    });
    list_->Setup();
    Step();
    // Moving to the middle, the end and the top reuses copies, which must not report them as
    // created again.
    for (float normalized : {0.5f, 0.0f, 1.0f}) {
        scroll_->SetVerticalNormalizedPosition(normalized);
        Step();
    }
    ASSERT_EQ(static_cast<int>(created.size()), PoolCopies());
    // Each "created" directly precedes that copy's Initialize.
    ASSERT_EQ(TextRow::events.size(), created.size() * 2);
    for (size_t i = 0; i < TextRow::events.size(); i += 2) {
        EXPECT_EQ(TextRow::events[i], "created");
        // rfind with position 0 tests for a prefix, so the row's text after "init:" does not
        // matter.
        EXPECT_EQ(TextRow::events[i + 1].rfind("init:", 0), 0u);
    }
}

TEST_F(RecyclableListTest, UpdateDataObjectsHidesSurplusPlaceholdersAndReusesThemLater) {
    Make(Rows(20));
    list_->Setup();
    Step();
    // The pointers are kept to prove that the same placeholders are used again and not replaced by
    // new ones.
    std::vector<RectTransform*> first;
    for (int i = 0; i < 20; ++i) first.push_back(list_->PlaceholderAt(i));

    list_->UpdateDataObjects(Rows(3, "short "));
    Step();
    EXPECT_EQ(list_->PlaceholderCount(), 20u);
    // The 17 surplus placeholders are switched off, not destroyed, so they add nothing to the
    // content height, which shrinks to 3 rows.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(first[i]->GetGameObject()->ActiveSelf(), i < 3) << i;
    EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(LiveRowObjects(), 3);
    EXPECT_NEAR(content_->Size().y, 3 * kRowHeight, 0.01f);

    list_->UpdateDataObjects(Rows(30, "long "));
    Step();
    ASSERT_EQ(list_->PlaceholderCount(), 30u);
    // Going from 3 to 30 rows switches the old 20 back on in their old order and adds 10 behind
    // them.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list_->PlaceholderAt(i), first[i]) << i;
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(list_->PlaceholderAt(i)->GetGameObject()->ActiveSelf()) << i;
    EXPECT_EQ(ShownRows(), RowsInView(0, 30));
    scroll_->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_EQ(ShownRows(), RowsInView(ScrollPosition(), 30));
    EXPECT_EQ(list_->PlaceholderAt(29)->GetGameObject()->Child(0)->GetComponent<TextRow>()->shown, "long 29");
}

TEST_F(RecyclableListTest, RefreshSetsUpTheShownItemsAgainAfterChangesInPlace) {
    Make(Rows(20));
    list_->Setup();
    Step();
    // The data is changed directly in the handler's own vector, which the handler cannot notice,
    // so the items show the old text until Refresh.
    list_->DataObjects()[1] = "renamed";
    list_->DataObjects()[15] = "hidden";
    list_->Refresh();
    auto* row = list_->PlaceholderAt(1)->GetGameObject()->Child(0)->GetComponent<TextRow>();
    EXPECT_EQ(row->shown, "renamed");
    // One Setup came from the first showing and one from Refresh. Row 15 is out of view, so its
    // change must not bring an item into being.
    EXPECT_EQ(row->setupCount, 2);
    EXPECT_EQ(ShownRows(), RowsInView(0, 20));
    EXPECT_EQ(LiveRowObjects(), 5);
}

TEST_F(RecyclableListTest, EmptyListShowsNothingAndIgnoresUpdates) {
    Make({});
    list_->Setup();
    Step();
    EXPECT_EQ(list_->PlaceholderCount(), 0u);
    // An empty range is expressed as a top index greater than the bottom one, so a loop from top
    // to bottom does nothing.
    EXPECT_GT(list_->TopIndex(), list_->BottomIndex());
    scroll_->SetVerticalNormalizedPosition(0.3f);
    // Scrolling, Refresh and Reset all have to cope with the empty range without asking for a row.
    Drag({270, 400}, {270, 700});
    list_->Refresh();
    list_->Reset();
    Step();
    EXPECT_EQ(PoolCopies(), 0);

    // Rows arriving later are shown, and leaving again empties the view.
    list_->UpdateDataObjects(Rows(8));
    Step();
    EXPECT_EQ(ShownRows(), RowsInView(0, 8));
    // Emptying a filled list returns its items to the pool; the copies remain, but none is live.
    list_->UpdateDataObjects({});
    Step();
    Drag({270, 400}, {270, 700});
    list_->Refresh();
    EXPECT_TRUE(ShownRows().empty());
    EXPECT_EQ(LiveRowObjects(), 0);
    EXPECT_GT(list_->TopIndex(), list_->BottomIndex());
}

TEST_F(RecyclableListTest, TapOnRowReportsItsDataObjectAfterReuse) {
    Make(Rows(50, "item "));
    std::vector<std::string> clicked;
    list_->SetOnListItemClicked([&](const std::string& data) { clicked.push_back(data); });
    list_->Setup();
    Step();

    Tap(RowCentreOnScreen(2));
    scroll_->SetVerticalNormalizedPosition(0.5f);
    Step();
    // The second row in view is used because the top one may be cut by the edge, with its centre
    // outside the view.
    int row = list_->TopIndex() + 1;
    Tap(RowCentreOnScreen(row));
    // The second tap lands on a copy that may have shown another row before, so the click has to
    // be resolved from its current row.
    EXPECT_EQ(clicked, (std::vector<std::string>{"item 2", "item " + std::to_string(row)}));
}

TEST_F(RecyclableListTest, ItemsShownBeforeTheCallbackWasSetStayUnwiredUntilGivenARow) {
    Make(Rows(10));
    list_->Setup();
    Step();
    std::vector<std::string> clicked;
    // Items are wired when they are given a row. Those already shown keep no click callback, so
    // the tap below is only logged as a warning.
    list_->SetOnListItemClicked([&](const std::string& data) { clicked.push_back(data); });

    Tap(RowCentreOnScreen(1));
    EXPECT_TRUE(clicked.empty());
    EXPECT_TRUE(log_.Has(LogLevel::Warning, "[ClickableListItem] OnListItemClicked has not been set on object row"));

    // Reset gives the rows out anew, which wires the items to the callback set above.
    list_->Reset();
    Tap(RowCentreOnScreen(1));
    EXPECT_EQ(clicked, (std::vector<std::string>{"row 1"}));

    // Cleared again: wired items forward to nobody, and nothing breaks.
    list_->SetOnListItemClicked(nullptr);
    Tap(RowCentreOnScreen(1));
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(RecyclableListTest, ClicksOnItemsOfAHandlerThatIsGoneAreIgnored) {
    Make(Rows(10));
    int clicks = 0;
    list_->SetOnListItemClicked([&](const std::string&) { ++clicks; });
    list_->Setup();
    Step();
    // The handler goes while its items are still on screen. Neither the tap nor the scroll change
    // below may call into it any more.
    list_.reset();
    Tap(RowCentreOnScreen(0));
    scroll_->SetVerticalNormalizedPosition(0.2f);
    Step();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace listtest
