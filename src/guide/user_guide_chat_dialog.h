#pragma once
// UserGuideChatDialog: a three-step spotlight guide held by the hub. Its
// first tap ends the whole first-run guide when the second level's start
// is under way; otherwise the spotlight moves on, waits 3 s after the
// second tap, and the third tap ends it.

#include "guide/spotlight_guide.h"

class UserGuideChatDialog : public SpotlightGuideBehaviour<UserGuideChatDialog> {
    ENGINE_COMPONENT(UserGuideChatDialog)

public:
    static constexpr float kWaitSeconds = 3;

    UserGuideChatDialog()
        : SpotlightGuideBehaviour({true, false, false, HandMove::FromCentreBySteps, "UserGuideChatDialog"}) {}

    void OnClickStep_One();
    void OnClickStep_Two();
    void OnClickStep_Three();
};
