#pragma once
// ExpandableListHandlerBase: the part of ExpandableListHandler<T> that does
// not depend on the row data: one row at a time grows by an extra height
// while the content scrolls it into view, both animated with the framework's
// tween component over animDuration (ease out). While a row grows or shrinks
// the scroll view is stopped and switched off, and the shown range is
// updated once per frame at the end of the frame.

#include "ui/list_handler_base.h"

#include "engine/core/routine.h"

class ExpandableListHandlerBase : public ListHandlerBase {
public:
    // Grows the row to the base height plus extraHeight, collapsing the row
    // expanded before (over the same time, without a scroll of its own).
    // Ignored while an animation runs.
    void Expand(int index, float extraHeight);
    // Shrinks the expanded row back; expandingOther is true only from Expand.
    // Ignored while an animation runs or when the row is not the expanded one.
    void Collapse(int index, bool expandingOther);

    bool IsAnimating() const { return isAnimating_; }
    int ExpandedIndex() const { return expandedIndex_; }
    float ExpandedHeight() const { return expandedHeight_; }
    float AnimDuration() const { return animDuration_; }

protected:
    ExpandableListHandlerBase(engine::RectTransform* listContainer, engine::ScrollRect* scrollView,
                              float animDuration);

    // The height of a row that is not expanded.
    virtual float BaseHeight() const = 0;
    // The item held by the placeholder, told whether its row is the expanded one.
    virtual void SetItemExpanded(engine::RectTransform* placeholder, bool expanded) = 0;
    // The item held by the placeholder, told that its collapse has ended.
    virtual void ItemCollapsed(engine::RectTransform* placeholder) = 0;

    // Back to the top with no row expanded, the view filled again.
    void ResetView();
    // Gives a placeholder the height of its row. With keepContentInPlace the
    // content moves by the change, so a row resized above the view does not
    // move the rows in view.
    void SizePlaceholder(int index, engine::RectTransform* placeholder, bool keepContentInPlace);

private:
    void ScrollToItem(engine::RectTransform* placeholder, float height, int index);
    // Stops the scroll view and switches it off until the animation ends.
    void HoldScrolling();
    void StartUpdateWhileAnimating();
    static engine::Routine UpdateWhileAnimating(std::weak_ptr<ListHandlerBase*> weak);
    bool ValidRow(int index, const char* operation) const;

    float animDuration_ = 0;
    int expandedIndex_ = -1;
    float expandedHeight_ = 0;
    bool isAnimating_ = false;
};
