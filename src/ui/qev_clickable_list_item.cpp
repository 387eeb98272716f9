/*
 * Reports a row's click, or warns when no callback is set.
 */
#include "ui/qev_clickable_list_item.h"

namespace Qev {

void ClickableListItem::OnItemClicked() {
    if (!OnListItemClicked()) {
        WarnCallbackNotSet();
        return;
    }
    ReportClick();
}

}  // namespace Qev
