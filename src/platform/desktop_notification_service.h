#pragma once
// The desktop stand-in of the local notification service. It keeps what it
// is asked (channels, scheduled notifications, subscriptions) for tests and
// the debug tools; nothing ever pops up. A test sets the notification that
// opened the game and delivers receipts, which reach the subscribed handlers
// on the stand-in's own thread, as a phone's would.

#include <mutex>
#include <vector>

#include "platform/local_notification_service.h"
#include "platform/sdk_worker.h"

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    LocalNotification notification;
};

class DesktopNotificationService : public LocalNotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllNotifications() override;
    void SubscribeReceived(std::shared_ptr<const ReceiptHandler> handler) override;
    std::optional<LocalNotification> GetLastIntent() override;

    void SetLastIntent(std::optional<LocalNotification> opened);
    // Calls every subscription with `notification` on the worker thread.
    void DeliverReceipt(LocalNotification notification);

    std::vector<ScheduledNotification> Scheduled() const;
    std::vector<NotificationChannel> Channels() const;
    int SubscriptionCount() const;
    int CancelCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<std::shared_ptr<const ReceiptHandler>> handlers_;
    std::optional<LocalNotification> opened_;
    int nextId_ = 1;
    int cancelCount_ = 0;
    // Last, so no receipt still runs while the rest goes.
    SdkWorker worker_;
};
