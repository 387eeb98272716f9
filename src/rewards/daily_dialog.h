#pragma once
// DailyDialog: the daily calendar of the old home UI, the one start-up's
// UI mark picks. All of it is the shared calendar.

#include "rewards/daily_dialog_base.h"

class DailyDialog : public DailyDialogBase {
    ENGINE_COMPONENT(DailyDialog)
};
