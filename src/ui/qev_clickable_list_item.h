#pragma once
// Qev::ClickableListItem: the framework's clickable list row, the base of
// the recyclable list's items. A click goes to OnListItemClicked with
// (Index, Data); without a callback it is reported and dropped. Unlike its
// puzzle twin, its button lookup is its own business.

#include "ui/clickable_list_item_core.h"
#include "ui/qev_ui_mono_behaviour.h"

namespace Qev {

class ClickableListItem : public ui_detail::ClickableListItemCore<Qev::UIMonoBehaviour> {
    ENGINE_COMPONENT(ClickableListItem)

protected:
    void OnItemClicked() override;

private:
    using ClickableListItemCore::GetButton;
};

}  // namespace Qev
