#pragma once
// Qev::RecyclableListItem<T>: the row base of RecyclableListHandler<T>. The
// handler calls Initialize once per item object (when its pool made it),
// Setup every time the item is given a row (and on Refresh), and Removed
// after the item went back to the pool.

#include "ui/qev_clickable_list_item.h"

namespace Qev {

template <class T>
class RecyclableListItem : public ClickableListItem {
public:
    virtual void Initialize(const T& dataObject) = 0;
    virtual void Setup(const T& dataObject) = 0;
    virtual void Removed() = 0;

protected:
    RecyclableListItem() = default;
    RecyclableListItem(const RecyclableListItem&) = default;
};

}  // namespace Qev
