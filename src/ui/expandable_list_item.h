#pragma once
// Qev::ExpandableListItem<T>: the row base of ExpandableListHandler<T>. The
// handler stretches the item over its row's placeholder and calls
// Initialize once per item object (when its pool made it), Setup every time
// the item is given a row (and on Refresh), Collapsed when the collapse of
// its row has ended and Removed after the item went back to the pool. A
// subclass grows or shrinks its own row with Expand and Collapse.

#include "engine/core/component.h"
#include "engine/ui/ui_object.h"

template <class T>
class ExpandableListHandler;

namespace Qev {

template <class T>
class ExpandableListItem : public engine::Component {
public:
    virtual void Initialize(const T& dataObject) = 0;
    virtual void Setup(const T& dataObject, bool isExpanded) = 0;
    virtual void Collapsed() = 0;
    virtual void Removed() = 0;

    // The row the item shows at present.
    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    // The handler showing the item; none once that handler is gone.
    ::ExpandableListHandler<T>* ExpandableListHandler() const { return handler_; }
    void SetExpandableListHandler(::ExpandableListHandler<T>* handler) { handler_ = handler; }
    engine::RectTransform* RectT() const { return engine::RectOf(GetGameObject()); }
    bool IsExpanded() const { return isExpanded_; }
    void SetIsExpanded(bool expanded) { isExpanded_ = expanded; }

protected:
    ExpandableListItem() = default;
    // A copy is shown by nobody until a handler gives it a row.
    ExpandableListItem(const ExpandableListItem& other)
        : engine::Component(other), index_(other.index_), isExpanded_(other.isExpanded_) {}

    // Grows this item's row by extraHeight.
    void Expand(float extraHeight);
    // Shrinks this item's row back.
    void Collapse();

private:
    int index_ = 0;
    ::ExpandableListHandler<T>* handler_ = nullptr;
    bool isExpanded_ = false;
};

}  // namespace Qev

// Expand and Collapse call the handler, defined there.
#include "ui/expandable_list_handler.h"
