#pragma once
// ListHandlerBase: the windowing that the expandable and the recyclable list
// handlers share. Every row owns a fixed "list_item" placeholder rectangle in
// the scroll view's content; only rows whose placeholder lies in the viewport
// hold an item object, borrowed by the subclass (AddItem) and given back when
// the row leaves the view (RemoveItem). The shown range is topIndex to
// bottomIndex, inclusive.
//
// The scene must set the content up as a list: anchored to the top of the
// viewport with its pivot on its top edge (its anchored y is the scrolled
// distance), its active children stacked top down by a vertical layout that
// sizes it, and placeholders pivoted at their vertical centre.
//
// A list with no rows shows nothing: the range is empty (bottomIndex -1) and
// scroll updates do nothing until rows arrive.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

class ListHandlerBase {
public:
    ListHandlerBase(const ListHandlerBase&) = delete;
    ListHandlerBase& operator=(const ListHandlerBase&) = delete;
    virtual ~ListHandlerBase();

    int TopIndex() const { return topIndex_; }
    int BottomIndex() const { return bottomIndex_; }
    size_t PlaceholderCount() const { return placeholders_.size(); }
    // Placeholder of a row; nullptr outside the placeholders or once destroyed.
    engine::RectTransform* PlaceholderAt(int index) const;

protected:
    ListHandlerBase(engine::RectTransform* listContainer, engine::ScrollRect* scrollView);

    // Rows that may be shown: the bound of every walk over placeholders.
    virtual int RowCount() const = 0;
    virtual void AddItem(int index, engine::RectTransform* placeholder, bool addedAbove) = 0;
    virtual void RemoveItem(engine::RectTransform* placeholder) = 0;

    // Any change of the scroll position updates the shown range.
    void HookScrolling();
    engine::RectTransform* MakePlaceholder(engine::Vec2 size);

    // Strict on both edges: the top edge above the viewport's bottom edge and
    // the bottom edge below its top edge.
    bool IsInView(const engine::RectTransform* placeholder) const;
    void UpdateListItems(bool reset);
    int AddItemsInDirection(int start, int step);
    void RemoveItemsOutOfView();
    // Sets an empty range for a list without rows.
    void ClearRange();

    // The item object inside a placeholder, when it holds exactly one child.
    static engine::GameObject* HeldItem(const engine::RectTransform* placeholder);

    // The scrolled distance: the content's anchored y (0 at the top).
    float ScrollPosition() const;
    void SetScrollPosition(float s);
    float ViewportHeight() const;
    float ContentHeight() const;
    void RebuildLayoutNow();
    void MarkLayoutForRebuild();

    engine::Ref<engine::RectTransform> listContainer_;
    engine::Ref<engine::ScrollRect> scrollView_;
    std::vector<engine::Ref<engine::RectTransform>> placeholders_;
    int topIndex_ = 0;
    int bottomIndex_ = -1;
    // Callbacks and routines that outlive a call hold this weakly, so they
    // never reach a handler that is gone.
    std::shared_ptr<ListHandlerBase*> self_;

private:
    void JumpToView();

    int scrollListener_ = 0;
};
