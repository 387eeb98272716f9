#pragma once
// UserGuideContinueDialog: the spotlight over the prize grant dialog's OK,
// then (after 6 s) the level-complete popup's Next, then the completion
// gift's free/next button, each tap performing that control's action.

#include "guide/spotlight_guide.h"

class UserGuideContinueDialog : public SpotlightGuideBehaviour<UserGuideContinueDialog> {
    ENGINE_COMPONENT(UserGuideContinueDialog)

public:
    static constexpr float kWaitSeconds = 6;

    UserGuideContinueDialog()
        : SpotlightGuideBehaviour({true, true, false, HandMove::FromCentreDown, "UserGuideContinueDialog"}) {}

    void OnClickStep_One();
    void OnClickStep_Two();
    void OnClickStep_Three();
};
