/*
 * Adds a quick-claim event to the shared calendar: Awake keeps the base's reward registration, and
 * OnEvent sends m_pendingItem back through GetPrize and its checks.
 */
#include "rewards/daily_dialog_v2.h"

void DailyDialogV2::Awake() {
    DailyDialogBase::Awake();
    GameEventManager::Register(GameConstants::GameEventType::ERT_OPEN_QUICK_GET_DAILY_REWORD, this);
}

void DailyDialogV2::OnEvent(GameEventManager::EventType eventType, const GameEventManager::EventArgs&) {
    if (eventType != GameConstants::GameEventType::ERT_OPEN_QUICK_GET_DAILY_REWORD) return;
    if (m_pendingItem.m_day == 0) return;  // nothing tried yet
    GetPrize(m_pendingItem);
}
