#pragma once
// ClickableListItemCore<Base>: what the two ClickableListItem twins share. A
// list row with a button on its own object reports a click as (row index,
// data object) to whoever filled the list. The owner rewrites Index, Data
// and OnListItemClicked every time it gives the item a row, so a pooled item
// reports the row it shows at the moment of the click.
//
// Base is the twin's UI behaviour base; each twin supplies its own click
// step (OnItemClicked).

#include <any>
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ui_detail {

template <class Base>
class ClickableListItemCore : public Base {
public:
    using ClickCallback = std::function<void(int index, const std::any& data)>;

    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }
    // May stay empty.
    const std::any& Data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }
    const ClickCallback& OnListItemClicked() const { return onListItemClicked_; }
    void SetOnListItemClicked(ClickCallback callback) { onListItemClicked_ = std::move(callback); }

protected:
    ClickableListItemCore() = default;
    ClickableListItemCore(const ClickableListItemCore&) = default;

    // Wires the click once, when the component starts.
    void Start() override {
        Base::Start();
        engine::Button* button = GetButton();
        if (!button) {
            engine::Log::Error("[ClickableListItem] There is no Button component on this GameObject.");
            return;
        }
        // A copy of a started item brings the original's listener along in
        // its button (with the same id): drop it, or one tap would click twice.
        if (listenerId_ != 0) button->onClick.RemoveListener(listenerId_);
        engine::Ref<ClickableListItemCore> self = this;
        listenerId_ = button->onClick.AddListener([self] {
            if (self) self->OnItemClicked();
        });
    }

    // The cached button, looked up on the item's own object while the cache
    // is empty (an absent button is looked up again on the next call).
    engine::Button* GetButton() {
        if (!button_) button_ = this->template GetComponent<engine::Button>();
        return button_.Get();
    }

    virtual void OnItemClicked() = 0;

    // Calls the owner with copies, so the owner may rewire the item.
    void ReportClick() {
        ClickCallback callback = onListItemClicked_;
        std::any data = data_;
        callback(index_, data);
    }
    void WarnCallbackNotSet() const {
        engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " +
                             this->GetGameObject()->Name());
    }

private:
    engine::Ref<engine::Button> button_;
    int index_ = 0;
    std::any data_;
    ClickCallback onListItemClicked_;
    int listenerId_ = 0;
};

}  // namespace ui_detail
