#pragma once
// DailyDialogV2: the daily calendar of the new home UI. Beside the shared
// calendar it takes the quick-claim event, which repeats the last claim.

#include "foundation/game_event_manager.h"
#include "rewards/daily_dialog_base.h"

class DailyDialogV2 : public DailyDialogBase, public GameEventManager::IEventReceiver {
    ENGINE_COMPONENT(DailyDialogV2)

public:
    // ERT_OPEN_QUICK_GET_DAILY_REWORD: GetPrize of the last row tried, if
    // any; other events are ignored.
    void OnEvent(GameEventManager::EventType eventType, const GameEventManager::EventArgs& args) override;

protected:
    void Awake() override;
};
