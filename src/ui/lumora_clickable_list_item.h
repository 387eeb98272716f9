#pragma once
// Lumora::ClickableListItem: the puzzle's clickable list row (category and
// level items). Before it reports a click it shows the main screen hub's top
// bar, coins, boosters and extra-words indicator again, except for the first
// row without data while the first-run guide runs: that click opens the
// in-level guide and hides them. Its subclasses reach the button through
// GetButton to lock a row.

#include "ui/clickable_list_item_core.h"
#include "ui/ui_mono_behaviour.h"

namespace Lumora {

class ClickableListItem : public ui_detail::ClickableListItemCore<::UIMonoBehaviour> {
    ENGINE_COMPONENT(ClickableListItem)

protected:
    using ClickableListItemCore::GetButton;
    void OnItemClicked() override;
};

}  // namespace Lumora
