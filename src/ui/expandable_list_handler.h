#pragma once
// ExpandableListHandler<T>: shows a list of data objects in a vertical
// scroll view, keeping item objects (copies of the item template, borrowed
// from a pool) only for the rows in view, and lets one row at a time grow
// by an extra height with a short animation that also scrolls the grown row
// into view. Items are stretched over their row's placeholder.
//
// A plain object that the dialog showing the list creates and keeps.
// Construct it, set OnItemCreated if wanted, call Setup once; the scroll
// view's changes drive it from then on. The number of rows is fixed by
// Setup; the owner may change data objects in place and call Refresh.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "ui/expandable_list_handler_base.h"
#include "ui/expandable_list_item.h"

template <class T>
class ExpandableListHandler : public ExpandableListHandlerBase {
public:
    using Item = Qev::ExpandableListItem<T>;
    using ItemCallback = std::function<void(Item*)>;

    ExpandableListHandler(std::vector<T> dataObjects, Item* itemTemplate, engine::RectTransform* listContainer,
                          engine::ScrollRect* scrollView, float animDuration)
        : ExpandableListHandlerBase(listContainer, scrollView, animDuration),
          dataObjects_(std::move(dataObjects)),
          itemTemplate_(itemTemplate),
          itemPool_(itemTemplate ? itemTemplate->GetGameObject() : nullptr, 0,
                    listContainer ? ObjectPool::CreatePoolContainer(listContainer, "pool_container") : nullptr,
                    ObjectPool::ObjectPoolMode::Deactivate) {
        usable_ = itemTemplate && listContainer && scrollView;
        if (!usable_)
            engine::Log::Error("[ExpandableListHandler] An item template, a list container and a scroll view are "
                               "all needed; the list shows nothing until it is made with all three.");
    }

    ~ExpandableListHandler() override {
        // Items outlive their handler in the pool; they must not call it.
        for (const auto& marker : itemPool_.Instances())
            if (Qev::PoolObject* live = marker.Get())
                if (Item* item = live->GetGameObject()->template GetComponent<Item>())
                    if (item->ExpandableListHandler() == this) item->SetExpandableListHandler(nullptr);
    }

    void Setup() {
        if (setUp_) {
            engine::Log::Warning("[ExpandableListHandler] Setup was called again; call it once, then Reset or "
                                 "Refresh.");
            return;
        }
        setUp_ = true;
        if (!usable_) return;
        HookScrolling();
        const engine::Vec2 size = ItemSize();
        for (size_t i = 0; i < dataObjects_.size(); ++i) MakePlaceholder(size);
        RebuildLayoutNow();
        Reset();
    }

    // Back to the top with no row expanded; the view filled again.
    void Reset() {
        if (usable_) ResetView();
    }

    // Setup again on every shown item.
    void Refresh() {
        for (int row = topIndex_; row <= bottomIndex_ && row < RowCount(); ++row) {
            if (Item* item = ItemOf(PlaceholderAt(row))) {
                const bool expanded = row == ExpandedIndex();
                item->SetIsExpanded(expanded);
                item->Setup(dataObjects_[row], expanded);
            }
        }
    }

    const std::vector<T>& DataObjects() const { return dataObjects_; }
    // For changes in place; follow them with Refresh.
    std::vector<T>& DataObjects() { return dataObjects_; }
    const ObjectPool& ItemPool() const { return itemPool_; }

    const ItemCallback& OnItemCreated() const { return onItemCreated_; }
    void SetOnItemCreated(ItemCallback callback) { onItemCreated_ = std::move(callback); }

protected:
    int RowCount() const override {
        return usable_ ? static_cast<int>(std::min(dataObjects_.size(), placeholders_.size())) : 0;
    }
    float BaseHeight() const override { return ItemSize().y; }

    void AddItem(int index, engine::RectTransform* placeholder, bool addedAbove) override {
        bool created = false;
        engine::GameObject* go = itemPool_.GetObject(placeholder, created);
        Item* item = go ? go->template GetComponent<Item>() : nullptr;
        if (!item) {
            if (go) ObjectPool::ReturnToPool(go);
            return;
        }
        SizePlaceholder(index, placeholder, addedAbove);
        if (engine::RectTransform* rect = item->RectT()) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        item->SetIndex(index);
        item->SetExpandableListHandler(this);
        const T& data = dataObjects_[index];
        if (created) {
            if (onItemCreated_) onItemCreated_(item);
            item->Initialize(data);
        }
        const bool expanded = index == ExpandedIndex();
        item->SetIsExpanded(expanded);
        item->Setup(data, expanded);
    }

    void RemoveItem(engine::RectTransform* placeholder) override {
        engine::GameObject* held = HeldItem(placeholder);
        if (!held) return;
        Item* item = held->template GetComponent<Item>();
        ObjectPool::ReturnToPool(held);
        if (item) item->Removed();
    }

    void SetItemExpanded(engine::RectTransform* placeholder, bool expanded) override {
        if (Item* item = ItemOf(placeholder)) item->SetIsExpanded(expanded);
    }
    void ItemCollapsed(engine::RectTransform* placeholder) override {
        if (Item* item = ItemOf(placeholder)) item->Collapsed();
    }

private:
    static Item* ItemOf(engine::RectTransform* placeholder) {
        engine::GameObject* held = HeldItem(placeholder);
        return held ? held->template GetComponent<Item>() : nullptr;
    }

    // The row size: the template's rectangle, read each time it is used.
    engine::Vec2 ItemSize() const {
        Item* item = itemTemplate_.Get();
        engine::RectTransform* rect = item ? item->RectT() : nullptr;
        return rect ? rect->Size() : engine::Vec2{};
    }

    std::vector<T> dataObjects_;
    engine::Ref<Item> itemTemplate_;
    ObjectPool itemPool_;
    ItemCallback onItemCreated_;
    bool usable_ = false;
    bool setUp_ = false;
};

namespace Qev {

template <class T>
void ExpandableListItem<T>::Expand(float extraHeight) {
    if (handler_) handler_->Expand(index_, extraHeight);
}

template <class T>
void ExpandableListItem<T>::Collapse() {
    if (handler_) handler_->Collapse(index_, false);
}

}  // namespace Qev
