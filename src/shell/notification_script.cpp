/*
 * Pausing the application schedules the reminders through NotificationMessage, and resuming
 * cancels them. The hour and minute overload works out a date and hands over to the one that talks
 * to the service, which also subscribes the receipt handler. A receipt travels from
 * HandleReceivedNotification through the main thread's queue to OnReminderReceived, which reads
 * and sets the two static flags.
 */
#include "shell/notification_script.h"

#include <memory>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "foundation/debug_log_util.h"
#include "services/analysis_event_manager.h"
#include "shell/game_scene_manager.h"

namespace {

constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

bool InWindowsEditor() { return engine::Application::PlatformName() == DebugLogUtil::kWindowsEditor; }

struct Subscription {
    // Made once and kept; subscribed once to each service it meets.
    std::shared_ptr<const LocalNotificationService::ReceiptHandler> handler =
        std::make_shared<const LocalNotificationService::ReceiptHandler>(&NotificationScript::HandleReceivedNotification);
    // Weak, so the subscription does not keep a service alive. Once that service is gone, lock()
    // gives null and a new service is recognised as different.
    std::weak_ptr<LocalNotificationService> subscribedTo;
};

Subscription& TheSubscription() {
    static Subscription subscription;
    return subscription;
}

// Goes through UTC milliseconds so that the calendar rolls over by itself: 31 January 00:00 plus
// kDayMs comes back as 1 February 00:00. The same offset is used both ways, which keeps the hour
// and minute unchanged.
engine::LocalDateTime Normalised(engine::LocalDateTime local, int64_t extraMs) {
    const int64_t offset = engine::Clock::LocalOffsetMinutes();
    return engine::Clock::FromUtcMs(engine::Clock::ToUtcMs(local, offset) + extraMs, offset);
}

}  // namespace

void NotificationScript::Awake() {
    // A static local is initialised once, so the reset hook is added a single time however many
    // components awake. The comma expression only supplies a value to initialise it with.
    static const bool hooked = (engine::World::AddResetHook([] {
                                    m_openEventSent = false;
                                    m_loadSceneOnOpen = true;
                                    TheSubscription().subscribedTo.reset();
                                }),
                                true);
    (void)hooked;
    CancelAll();
}

// ScheduleReminders adds three notifications without removing earlier ones, so the cancel on
// return is what keeps sets from piling up.
void NotificationScript::OnApplicationPause(bool paused) {
    if (paused) ScheduleReminders();
    else CancelAll();
}

void NotificationScript::ScheduleReminders() {
    // Sent before the editor and service checks, so the event counts attempts to schedule, not
    // notifications accepted.
    AnalysisEventManager::Send("RegNotification");
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    // Past :55 the first reminder is on the next full hour, not m + 5 - 60.
    const int firstHour = now.minute + 5 < 60 ? now.hour : now.hour + 1;
    // At 10:20 the first reminder is set for 10:25. At 23:57 the pair becomes 24 and 0, which
    // NotificationMessage turns into midnight of the next day.
    const int firstMinute = now.minute + 5 < 60 ? now.minute + 5 : 0;
    NotificationMessage(kIntentData, kTitle, kText, firstHour, firstMinute, true);
    NotificationMessage(kIntentData, kTitle, kText, 20, 30, true);
    NotificationMessage(kIntentData, kTitle, kText, 12, 30, true);
    // Starts a new trip: the next receipt may report the opening again.
    m_openEventSent = false;
}

void NotificationScript::NotificationMessage(const std::string& intentData, const std::string& title,
                                             const std::string& text, int hour, int minute, bool repeat) {
    if (InWindowsEditor()) return;
    const engine::LocalDateTime now = engine::Clock::LocalNow();
    engine::LocalDateTime at = now;
    at.hour = hour % 24;
    at.minute = minute;
    at.second = 0;
    at.millisecond = 0;
    int64_t shift = hour >= 24 ? kDayMs : 0;
    // A time already past today moves to tomorrow: at 21:00, a request for 20:30 gets kDayMs. Hour
    // 24 never counts as past, because now.hour ends at 23, so it keeps the day set above. The
    // shift is assigned, not added, and is at most one day.
    if (now.hour > hour || (now.hour == hour && now.minute > minute)) shift = kDayMs;
    NotificationMessage(intentData, title, text, Normalised(at, shift), repeat);
}

void NotificationScript::NotificationMessage(const std::string& intentData, const std::string& title,
                                             const std::string& text, const engine::LocalDateTime& fireTime,
                                             bool repeat) {
    if (InWindowsEditor()) return;
    std::shared_ptr<LocalNotificationService> service = LocalNotificationService::Current();
    if (!service) return;
    service->RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 4});
    LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    notification.intentData = intentData;
    if (repeat) notification.repeatInterval = std::chrono::hours(24);
    DebugLogUtil::Log("start send Notification");
    service->SendNotification(notification, kChannelId);
    SubscribeOnce(service);
}

void NotificationScript::SubscribeOnce(const std::shared_ptr<LocalNotificationService>& service) {
    Subscription& subscription = TheSubscription();
    // Reached after every notification sent; without this test one service would be given the same
    // handler again for each reminder.
    if (subscription.subscribedTo.lock() == service) return;
    service->SubscribeReceived(subscription.handler);
    subscription.subscribedTo = service;
}

void NotificationScript::CancelAll() {
    if (InWindowsEditor()) return;
    if (std::shared_ptr<LocalNotificationService> service = LocalNotificationService::Current())
        service->CancelAllNotifications();
}

void NotificationScript::HandleReceivedNotification(const LocalNotification& received) {
    // Only our reminder's data becomes an analytics event name.
    if (received.intentData != kIntentData) {
        engine::Log::Info("NotificationScript: ignored a notification receipt with unknown data");
        return;
    }
    // The lambda owns a copy of the string because it runs later, when the received notification
    // may no longer exist.
    engine::MainThreadDispatcher::Post([intentData = received.intentData] { OnReminderReceived(intentData); });
}

void NotificationScript::OnReminderReceived(const std::string& intentData) {
    if (!m_openEventSent) {
        AnalysisEventManager::Send(intentData);
        m_openEventSent = true;
    }
    std::shared_ptr<LocalNotificationService> service = LocalNotificationService::Current();
    // Loading the scene needs a last intent from the service; a receipt without one ends here and
    // leaves m_loadSceneOnOpen as it was.
    if (!service || !service->GetLastIntent()) return;
    AnalysisEventManager::Send(intentData);
    if (m_loadSceneOnOpen) {
        // A plain load: music and sounds go on.
        engine::SceneManager::LoadSceneAsync(GameSceneManager::MAIN_SCENE);
        m_loadSceneOnOpen = false;
    }
}
