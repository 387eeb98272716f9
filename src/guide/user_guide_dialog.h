#pragma once
// UserGuideDialog: the five-step spotlight guide through the daily reward
// calendar: its icon, day 1's prize, the grant dialog's OK, the calendar's
// close and the main screen's play. Each step is aimed once its control
// has come up.

#include "guide/spotlight_guide.h"

class UserGuideDialog : public SpotlightGuideBehaviour<UserGuideDialog> {
    ENGINE_COMPONENT(UserGuideDialog)

public:
    UserGuideDialog() : SpotlightGuideBehaviour({false, false, false, HandMove::FromHereDown, "UserGuideDialog"}) {}

    void OnClickStep_One();
    void OnClickStep_Two();
    void OnClickStep_Three();
    void OnClickStep_Four();
    void OnClickStep_Five();
};
