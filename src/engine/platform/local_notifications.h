#pragma once

#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace engine {

struct NotificationChannel {
    enum class Style { None, NoSound, Default, Popup };
    /// How much the lock screen shows.
    enum class Privacy { Secret, Private, Public };

    std::string id;
    std::string name = {};
    std::string description = {};
    bool showsBadge = true;
    bool showsLights = false;
    bool vibrates = true;
    bool highPriority = false;
    Style style = Style::Popup;
    Privacy privacy = Privacy::Public;
    /// Milliseconds off and on in turn; empty takes the device's.
    std::vector<int> vibrationPattern = {};
};

struct LocalNotification {
    std::string title;
    std::string body;
    /// By the device's local clock.
    DateTime deliveryTime;
    /// Empty takes the first channel.
    std::string channelId = {};
};

/// Registers notification channels and schedules notifications. A desktop delivers them to the log and to
/// `onDelivered`, and only while the game runs.
class LocalNotifications final : public Component {
public:
    Event<LocalNotification> onDelivered;

    void Initialize(std::vector<NotificationChannel> newChannels);
    bool Initialized() const { return initialized; }

    /// Throws std::logic_error before Initialize.
    void Schedule(LocalNotification notification);
    /// Soonest first.
    const std::vector<LocalNotification>& Pending() const { return pending; }

private:
    void OnFrame() override;

    bool initialized = false;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> pending;
};

}  // namespace engine
