#pragma once
// RecyclableListHandler<T>: shows a list of data objects in a vertical
// scroll view, keeping item objects (copies of the item template, borrowed
// from a pool) only for the rows in view, and forwards a click on a row as
// that row's data object.
//
// A plain object that the dialog showing the list creates and keeps. Set
// OnListItemClicked and OnItemCreated before Setup (items are wired to the
// click only when they are given a row), call Setup once, UpdateDataObjects
// whenever the list's content changes and Refresh after data objects
// changed in place. Items keep their own rectangle inside their row's
// placeholder. Placeholders are made once and afterwards only shown or
// hidden, so a later, longer list reuses them.

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "ui/list_handler_base.h"
#include "ui/recyclable_list_item.h"

template <class T>
class RecyclableListHandler : public ListHandlerBase {
public:
    using Item = Qev::RecyclableListItem<T>;
    using ItemCallback = std::function<void(Item*)>;
    using ClickCallback = std::function<void(const T&)>;

    RecyclableListHandler(std::vector<T> dataObjects, Item* itemTemplate, engine::RectTransform* listContainer,
                          engine::ScrollRect* scrollView)
        : ListHandlerBase(listContainer, scrollView),
          dataObjects_(std::move(dataObjects)),
          itemTemplate_(itemTemplate),
          itemPool_(itemTemplate ? itemTemplate->GetGameObject() : nullptr, 0,
                    listContainer ? ObjectPool::CreatePoolContainer(listContainer, "pool_container") : nullptr,
                    ObjectPool::ObjectPoolMode::Deactivate) {
        usable_ = itemTemplate && listContainer && scrollView;
        if (!usable_)
            engine::Log::Error("[RecyclableListHandler] An item template, a list container and a scroll view are "
                               "all needed; the list shows nothing until it is made with all three.");
    }

    void Setup() {
        if (setUp_) {
            engine::Log::Warning("[RecyclableListHandler] Setup was called again; call it once, then "
                                 "UpdateDataObjects or Refresh.");
            return;
        }
        setUp_ = true;
        if (!usable_) return;
        HookScrolling();
        UpdatePlaceholders();
        RebuildLayoutNow();
        Reset();
    }

    void UpdateDataObjects(std::vector<T> dataObjects) {
        dataObjects_ = std::move(dataObjects);
        if (!usable_) return;
        UpdatePlaceholders();
        Reset();
    }

    // Every item back to the pool and the view filled again from the top.
    void Reset() {
        if (!usable_) return;
        if (engine::RectTransform* container = listContainer_.Get()) container->SetAnchoredPosition({0, 0});
        for (auto& placeholder : placeholders_)
            if (engine::RectTransform* p = placeholder.Get()) RemoveItem(p);
        RebuildLayoutNow();
        UpdateListItems(true);
    }

    // Setup again on every shown item.
    void Refresh() {
        for (int row = topIndex_; row <= bottomIndex_ && row < RowCount(); ++row)
            if (Item* item = ItemOf(PlaceholderAt(row))) item->Setup(dataObjects_[row]);
    }

    const std::vector<T>& DataObjects() const { return dataObjects_; }
    // For changes in place; follow them with Refresh.
    std::vector<T>& DataObjects() { return dataObjects_; }
    const ObjectPool& ItemPool() const { return itemPool_; }

    const ItemCallback& OnItemCreated() const { return onItemCreated_; }
    void SetOnItemCreated(ItemCallback callback) { onItemCreated_ = std::move(callback); }
    const ClickCallback& OnListItemClicked() const { return onListItemClicked_; }
    void SetOnListItemClicked(ClickCallback callback) { onListItemClicked_ = std::move(callback); }

protected:
    int RowCount() const override {
        return usable_ ? static_cast<int>(std::min(dataObjects_.size(), placeholders_.size())) : 0;
    }

    void AddItem(int index, engine::RectTransform* placeholder, bool /*addedAbove*/) override {
        bool created = false;
        engine::GameObject* go = itemPool_.GetObject(placeholder, created);
        Item* item = go ? go->GetComponent<Item>() : nullptr;
        if (!item) {
            if (go) ObjectPool::ReturnToPool(go);
            return;
        }
        const T& data = dataObjects_[index];
        item->SetIndex(index);
        if (onListItemClicked_) {
            item->SetData(data);
            std::weak_ptr<ListHandlerBase*> weak = self_;
            item->SetOnListItemClicked([weak](int row, const std::any& clicked) {
                if (auto self = weak.lock(); self && *self)
                    static_cast<RecyclableListHandler*>(*self)->OnItemClicked(row, clicked);
            });
        }
        if (created) {
            if (onItemCreated_) onItemCreated_(item);
            item->Initialize(data);
        }
        item->Setup(data);
    }

    void RemoveItem(engine::RectTransform* placeholder) override {
        engine::GameObject* held = HeldItem(placeholder);
        if (!held) return;
        Item* item = held->GetComponent<Item>();
        ObjectPool::ReturnToPool(held);
        if (item) item->Removed();
    }

private:
    // Shows a placeholder for every data object, making the missing ones,
    // and hides the rest (inactive children take no room in the layout).
    void UpdatePlaceholders() {
        const size_t n = dataObjects_.size();
        for (size_t i = 0; i < std::min(n, placeholders_.size()); ++i)
            if (engine::RectTransform* p = placeholders_[i].Get()) p->GetGameObject()->SetActive(true);
        while (placeholders_.size() < n) MakePlaceholder(ItemSize());
        for (size_t i = n; i < placeholders_.size(); ++i)
            if (engine::RectTransform* p = placeholders_[i].Get()) p->GetGameObject()->SetActive(false);
    }

    void OnItemClicked(int /*index*/, const std::any& data) {
        // Items wired before the callback was cleared still forward here.
        if (!onListItemClicked_) {
            engine::Log::Warning("[RecyclableListHandler] A row was clicked after OnListItemClicked was cleared; "
                                 "the click is ignored.");
            return;
        }
        if (const T* clicked = std::any_cast<T>(&data)) {
            ClickCallback callback = onListItemClicked_;
            callback(*clicked);
        }
    }

    static Item* ItemOf(engine::RectTransform* placeholder) {
        engine::GameObject* held = HeldItem(placeholder);
        return held ? held->GetComponent<Item>() : nullptr;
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
    ClickCallback onListItemClicked_;
    bool usable_ = false;
    bool setUp_ = false;
};
