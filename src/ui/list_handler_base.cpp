/*
 * Keeps item objects only on the placeholders that overlap the viewport and moves that window as
 * the list scrolls. A scroll event reaches UpdateListItems, which trims both ends of the shown
 * range and then grows it again up and down; a reset fills it from row 0 instead. If nothing of
 * the old range is left, JumpToView picks a new starting row. All walks test rows against the
 * content's anchored position, so placeholders must be made and laid out before the range is
 * computed.
 */
#include "ui/list_handler_base.h"

#include <algorithm>

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_object.h"

using engine::GameObject;
using engine::RectTransform;

ListHandlerBase::ListHandlerBase(RectTransform* listContainer, engine::ScrollRect* scrollView)
    : listContainer_(listContainer), scrollView_(scrollView), self_(std::make_shared<ListHandlerBase*>(this)) {}

// Nulling the shared slot comes first: a callback that still manages to lock it then finds no
// handler to call.
ListHandlerBase::~ListHandlerBase() {
    *self_ = nullptr;
    if (engine::ScrollRect* view = scrollView_.Get(); view && scrollListener_ != 0)
        view->onValueChanged.RemoveListener(scrollListener_);
}

RectTransform* ListHandlerBase::PlaceholderAt(int index) const {
    if (index < 0 || index >= static_cast<int>(placeholders_.size())) return nullptr;
    return placeholders_[index].Get();
}

// A listener id of 0 means not hooked yet, so repeated calls add no second listener.
void ListHandlerBase::HookScrolling() {
    engine::ScrollRect* view = scrollView_.Get();
    if (!view || scrollListener_ != 0) return;
    std::weak_ptr<ListHandlerBase*> weak = self_;
    scrollListener_ = view->onValueChanged.AddListener([weak](engine::Vec2) {
        if (auto self = weak.lock(); self && *self) (*self)->UpdateListItems(false);
    });
}

// The new placeholder is appended, so the order of calls decides which row index it gets.
RectTransform* ListHandlerBase::MakePlaceholder(engine::Vec2 size) {
    RectTransform* container = listContainer_.Get();
    GameObject* go = engine::CreateUIObject("list_item", container ? container->GetGameObject() : nullptr);
    RectTransform* rect = engine::RectOf(go);
    rect->SetSizeDelta(size);
    placeholders_.emplace_back(rect);
    return rect;
}

// Works in distances from the content's top, where y is the negative centre. With scroll 100 and
// viewport height 400, a row 100 high at y -550 has its top at 500, and 500 < 500 fails, so it is
// out; at y -549 it is in.
bool ListHandlerBase::IsInView(const RectTransform* placeholder) const {
    if (!placeholder) return false;
    float y = placeholder->AnchoredPosition().y;
    float h = placeholder->Size().y;
    float s = ScrollPosition();
    float v = ViewportHeight();
    return -y - h / 2 < s + v && -y + h / 2 > s;
}

void ListHandlerBase::ClearRange() {
    topIndex_ = 0;
    bottomIndex_ = -1;
}

void ListHandlerBase::UpdateListItems(bool reset) {
    // No rows: nothing to show, and no placeholder to read.
    if (RowCount() <= 0) {
        ClearRange();
        return;
    }
    if (reset) {
        topIndex_ = 0;
        bottomIndex_ = AddItemsInDirection(0, +1);
        return;
    }
    // Removal must come first: each walk below stops at once if it starts on a row that is out of
    // view.
    RemoveItemsOutOfView();
    topIndex_ = AddItemsInDirection(topIndex_, -1);
    bottomIndex_ = AddItemsInDirection(bottomIndex_, +1);
}

// Walks from start while rows are in view and returns the last such row, or start itself if there
// is none. From 3 with step +1 and rows 3 to 6 in view it returns 6. Placeholders that already
// have a child are passed over, so no row is filled twice.
int ListHandlerBase::AddItemsInDirection(int start, int step) {
    int last = start;
    const int count = RowCount();
    for (int i = start; i >= 0 && i < count; i += step) {
        RectTransform* p = PlaceholderAt(i);
        if (!IsInView(p)) break;
        if (p->GetGameObject()->ChildCount() == 0) AddItem(i, p, step == -1);
        last = i;
    }
    return last;
}

// Trims from each end inwards, up to the first row in view. With range 2 to 6 and rows 2 and 3
// scrolled off the top, the range becomes 4 to 6.
void ListHandlerBase::RemoveItemsOutOfView() {
    for (int i = topIndex_; i <= bottomIndex_; ++i) {
        RectTransform* p = PlaceholderAt(i);
        if (IsInView(p)) break;
        if (HeldItem(p)) {
            RemoveItem(p);
            ++topIndex_;
        }
    }
    for (int j = bottomIndex_; j >= topIndex_; --j) {
        RectTransform* p = PlaceholderAt(j);
        if (IsInView(p)) break;
        if (HeldItem(p)) {
            RemoveItem(p);
            --bottomIndex_;
        }
    }
    // True when every row was removed (2 to 6 ends as top 7, bottom 6) and also for the empty
    // range 0 to -1.
    if (bottomIndex_ < topIndex_) JumpToView();
}

// The view jumped past the whole old range: look for the first row in view,
// searching from the old range towards the new scroll position.
void ListHandlerBase::JumpToView() {
    const int count = RowCount();
    if (count <= 0) return;
    // The top index may have moved past the last row: with 10 rows and 7 to 9 removed, top is 10
    // and bottom 9, so the search starts at 9.
    int k = std::clamp(topIndex_ < count ? topIndex_ : bottomIndex_, 0, count - 1);
    RectTransform* pk = PlaceholderAt(k);
    if (!pk) return;
    int found = -1;
    if (ScrollPosition() > -pk->AnchoredPosition().y) {
        for (int i = k; i < count && found < 0; ++i)
            if (IsInView(PlaceholderAt(i))) found = i;
    } else {
        for (int i = k; i >= 0 && found < 0; --i)
            if (IsInView(PlaceholderAt(i))) found = i;
    }
    // A range of one row is enough, because the two walks in UpdateListItems fill it and extend it
    // both ways.
    if (found >= 0) topIndex_ = bottomIndex_ = found;
}

GameObject* ListHandlerBase::HeldItem(const RectTransform* placeholder) {
    if (!placeholder) return nullptr;
    GameObject* go = placeholder->GetGameObject();
    return go->ChildCount() == 1 ? go->Child(0) : nullptr;
}

float ListHandlerBase::ScrollPosition() const {
    RectTransform* container = listContainer_.Get();
    return container ? container->AnchoredPosition().y : 0;
}

void ListHandlerBase::SetScrollPosition(float s) {
    if (RectTransform* container = listContainer_.Get())
        container->SetAnchoredPosition({container->AnchoredPosition().x, s});
}

float ListHandlerBase::ViewportHeight() const {
    engine::ScrollRect* view = scrollView_.Get();
    RectTransform* viewRect = view ? view->ViewRect() : nullptr;
    return viewRect ? viewRect->GetRect().height : 0;
}

float ListHandlerBase::ContentHeight() const {
    RectTransform* container = listContainer_.Get();
    return container ? container->GetRect().height : 0;
}

void ListHandlerBase::RebuildLayoutNow() {
    if (RectTransform* container = listContainer_.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(container);
}

void ListHandlerBase::MarkLayoutForRebuild() {
    if (RectTransform* container = listContainer_.Get()) engine::LayoutRebuilder::MarkLayoutForRebuild(container);
}
