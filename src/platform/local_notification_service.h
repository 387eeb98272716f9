#pragma once
// LocalNotificationService: the phone's local notifications as the game sees
// them. Channels, notifications at a local date and time with an optional
// repeat, cancel-all, handlers for notifications received while the game
// runs (called on a thread of the service's own), and the notification that
// opened the game.
//
// The current service is process-wide; a fresh engine world puts a new
// desktop stand-in back.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/time.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct LocalNotification {
    std::string title;
    std::string text;
    engine::LocalDateTime fireTime;
    std::chrono::hours repeatInterval{0};  // zero: fires once
    std::string intentData;
};

class LocalNotificationService {
public:
    using ReceiptHandler = std::function<void(const LocalNotification&)>;

    virtual ~LocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the id of the scheduled notification.
    virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAllNotifications() = 0;
    // Each subscription is one more call per receipt.
    virtual void SubscribeReceived(std::shared_ptr<const ReceiptHandler> handler) = 0;
    virtual std::optional<LocalNotification> GetLastIntent() = 0;

    static std::shared_ptr<LocalNotificationService> Current();
    static void SetCurrent(std::shared_ptr<LocalNotificationService> service);
};
