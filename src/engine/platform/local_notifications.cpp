/*
 * Keeps scheduled notifications sorted by delivery time, so that a frame need look only at the
 * front of the queue to find, log and announce those that are due.
 */
#include "engine/platform/local_notifications.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

void LocalNotifications::Initialize(std::vector<NotificationChannel> newChannels) {
    channels = std::move(newChannels);
    initialized = true;
}

void LocalNotifications::Schedule(LocalNotification notification) {
    if (!initialized) {
        throw std::logic_error("A notification was scheduled before its channels were registered");
    }
    if (notification.channelId.empty() && !channels.empty()) {
        notification.channelId = channels.front().id;
    }
    // The upper bound places a notification after others of the same time, so equal times are
    // delivered in the order scheduled.
    const auto place =
        std::ranges::upper_bound(pending, notification.deliveryTime, {}, &LocalNotification::deliveryTime);
    pending.insert(place, std::move(notification));
}

void LocalNotifications::OnFrame() {
    while (!pending.empty() && pending.front().deliveryTime <= DateTime::Now()) {
        // Taken out of the queue before the handlers run, because a handler that calls Schedule
        // changes `pending`.
        const LocalNotification due = std::move(pending.front());
        pending.erase(pending.begin());
        Log::Info(fmt::format("Notification: {}: {}", due.title, due.body));
        onDelivered(due);
    }
}

namespace {

const Registration<LocalNotifications> registration;

}  // namespace
}  // namespace engine
