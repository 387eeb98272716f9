/*
 * Gives access to the process-wide service through one slot; callers share ownership, so a service
 * fetched earlier outlives its replacement by SetCurrent for as long as they hold it.
 */
#include "platform/local_notification_service.h"

#include "platform/desktop_notification_service.h"
#include "platform/service_slot.h"

namespace {

std::shared_ptr<LocalNotificationService>& Slot() {
    return platform_detail::ServiceSlot<LocalNotificationService, DesktopNotificationService>();
}

}  // namespace

// Main thread only: receipts never ask for the service.
std::shared_ptr<LocalNotificationService> LocalNotificationService::Current() { return Slot(); }

void LocalNotificationService::SetCurrent(std::shared_ptr<LocalNotificationService> service) {
    Slot() = std::move(service);
}
