/*
 * Guards the process-wide service with one mutex, so any thread may fetch or replace it. Slot
 * returns a bare reference and takes no lock itself, so its callers hold the mutex.
 */
#include "platform/analytics_service.h"

#include <mutex>

#include "engine/core/world.h"
#include "platform/desktop_analytics_service.h"

namespace {

std::mutex g_slotMutex;

std::shared_ptr<AnalyticsService>& Slot() {
    static std::shared_ptr<AnalyticsService> current = std::make_shared<DesktopAnalyticsService>();
    static const bool hooked = (engine::World::AddResetHook([] {
                                    // Declared before the lock, so the old service swapped into it
                                    // is let go after the mutex is free.
                                    std::shared_ptr<AnalyticsService> fresh = std::make_shared<DesktopAnalyticsService>();
                                    std::lock_guard lock(g_slotMutex);
                                    current.swap(fresh);
                                }),
                                true);
    (void)hooked;
    return current;
}

}  // namespace

std::string_view AnalyticsStatusName(AnalyticsStatus status) {
    switch (status) {
        case AnalyticsStatus::Available: return "Available";
        case AnalyticsStatus::Missing: return "Missing";
        case AnalyticsStatus::Outdated: return "Outdated";
        case AnalyticsStatus::Disabled: return "Disabled";
        case AnalyticsStatus::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

std::shared_ptr<AnalyticsService> AnalyticsService::Current() {
    std::lock_guard lock(g_slotMutex);
    return Slot();
}

void AnalyticsService::SetCurrent(std::shared_ptr<AnalyticsService> service) {
    std::lock_guard lock(g_slotMutex);
    // Swapped rather than assigned: the old service leaves with the parameter, after the lock is
    // released.
    Slot().swap(service);
}
