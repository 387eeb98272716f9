/*
 * Handles a click on a puzzle row by setting up the hub's display first and reporting the click
 * last. With no callback set it warns and leaves the hub untouched.
 */
#include "ui/lumora_clickable_list_item.h"

#include "data/user_data_container.h"
#include "shell/game_screen_dialog.h"

namespace Lumora {

void ClickableListItem::OnItemClicked() {
    if (!OnListItemClicked()) {
        WarnCallbackNotSet();
        return;
    }
    const UserDataContainer* userData = UserDataContainer::Instance();
    // Missing user data counts as no guide, so the click then takes the ordinary path that shows
    // the props.
    const bool startsGuide = Index() == 0 && userData && userData->m_showGuideMark && !Data().has_value();
    // Without a hub the bars are left alone; the owner still gets its click.
    if (GameScreenDialog* hub = GameScreenDialog::GetInstance()) {
        if (startsGuide) {
            hub->ShowNewUserGuide();
            hub->SetPropsActive(false);
        } else {
            hub->SetPropsActive(true);
        }
    } else {
        engine::Log::Warning("[ClickableListItem] There is no GameScreenDialog to show or hide the top bar; "
                             "the click on " + GetGameObject()->Name() + " is reported without it.");
    }
    ReportClick();
}

}  // namespace Lumora
