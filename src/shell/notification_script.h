#pragma once
// NotificationScript: the daily reminders. Going to the background schedules
// three notifications that repeat every day; coming back, and the creation
// of the component, cancel them all. A receipt of our own reminder while the
// game runs is reported once per trip and, when the game was opened from a
// notification, loads the main scene once per process.
//
// Receipts arrive on the service's thread: the handler only checks the data
// and hands the work to the main thread.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "platform/local_notification_service.h"

class NotificationScript : public engine::Component {
    ENGINE_COMPONENT(NotificationScript)

public:
    static constexpr const char* kChannelId = "channel_id_001";
    static constexpr const char* kIntentData = "noti_time_2000";
    static constexpr const char* kTitle = "Dovik's Home";
    static constexpr const char* kText = "I'm so cold, please help me!";

    // At the next hour:minute, local time (the current minute counts as
    // next). Hour 24 is 00:minute of the next day.
    static void NotificationMessage(const std::string& intentData, const std::string& title, const std::string& text,
                                    int hour, int minute, bool repeat);
    static void NotificationMessage(const std::string& intentData, const std::string& title, const std::string& text,
                                    const engine::LocalDateTime& fireTime, bool repeat);
    static void CancelAll();
    // Any thread. Data other than our reminder's is logged and dropped.
    static void HandleReceivedNotification(const LocalNotification& received);

    static bool OpenEventSent() { return m_openEventSent; }
    static bool LoadSceneOnOpen() { return m_loadSceneOnOpen; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    bool WantsUpdates() const override { return false; }

private:
    static void ScheduleReminders();
    static void SubscribeOnce(const std::shared_ptr<LocalNotificationService>& service);
    static void OnReminderReceived(const std::string& intentData);

    // Process-wide, main thread only; a fresh engine world starts them over.
    static inline bool m_openEventSent = false;
    static inline bool m_loadSceneOnOpen = true;
};
