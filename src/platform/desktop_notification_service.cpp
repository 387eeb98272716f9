/*
 * Requests are recorded behind one mutex and handed out as copies, so readers never hold
 * references into the lists. Scheduling and receipts are separate: nothing sent here fires by
 * itself, and handlers run only through DeliverReceipt.
 */
#include "platform/desktop_notification_service.h"

#include <algorithm>

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](auto& c) { return c.id == channel.id; });
    // A repeated id overwrites its entry in place, so channels_ holds one entry per id in order of
    // first registration.
    if (same != channels_.end()) *same = channel;
    else channels_.push_back(channel);
}

int DesktopNotificationService::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    std::lock_guard lock(mutex_);
    // The stored and returned ids match, starting at 1. Cancelling does not reset nextId_, so a
    // cancelled id is not handed out again.
    scheduled_.push_back({nextId_, channelId, notification});
    return nextId_++;
}

void DesktopNotificationService::CancelAllNotifications() {
    std::lock_guard lock(mutex_);
    scheduled_.clear();
    ++cancelCount_;
}

void DesktopNotificationService::SubscribeReceived(std::shared_ptr<const ReceiptHandler> handler) {
    std::lock_guard lock(mutex_);
    // Dropping null here is what lets DeliverReceipt dereference each handler unchecked.
    if (handler) handlers_.push_back(std::move(handler));
}

std::optional<LocalNotification> DesktopNotificationService::GetLastIntent() {
    std::lock_guard lock(mutex_);
    return opened_;
}

void DesktopNotificationService::SetLastIntent(std::optional<LocalNotification> opened) {
    std::lock_guard lock(mutex_);
    opened_ = std::move(opened);
}

void DesktopNotificationService::DeliverReceipt(LocalNotification notification) {
    std::vector<std::shared_ptr<const ReceiptHandler>> handlers;
    {
        std::lock_guard lock(mutex_);
        // Copying the list lets handlers run without mutex_ held, so they may call back into the
        // service. The shared pointers keep them alive until the posted job has run.
        handlers = handlers_;
    }
    worker_.Post([handlers = std::move(handlers), notification = std::move(notification)] {
        for (const auto& handler : handlers) (*handler)(notification);
    });
}

std::vector<ScheduledNotification> DesktopNotificationService::Scheduled() const {
    std::lock_guard lock(mutex_);
    return scheduled_;
}

std::vector<NotificationChannel> DesktopNotificationService::Channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

int DesktopNotificationService::SubscriptionCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(handlers_.size());
}

int DesktopNotificationService::CancelCount() const {
    std::lock_guard lock(mutex_);
    return cancelCount_;
}
