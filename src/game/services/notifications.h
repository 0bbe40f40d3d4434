#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/local_notifications.h"
#include "game/foundation/singleton.h"
#include "game/interface/views/abstract_views.h"

namespace game {

enum class NotificationType { NoInternet, Load };

/// An in-game notice. Every living view of a type answers the two events.
class Notification : public Component {
public:
    static inline StaticEvent<NotificationType> ShowNotification;
    static inline StaticEvent<NotificationType> HideNotification;

protected:
    virtual NotificationType type() const = 0;
    /// An override calls this first.
    void OnWake() override;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Tells the player for a moment that there is no connection. One serves the whole run.
class AlertView final : public Notification {
public:
    static void Describe(Schema<AlertView>& schema);

private:
    NotificationType type() const override { return NotificationType::NoInternet; }
    void OnWake() override;
    void Show() override;
    void Hide() override { WindowNoConnection->SetActive(false); }

    static inline RunLocal<Ref<AlertView>> instance;

    Ref<SceneObject> WindowNoConnection;
    /// Seconds of real time.
    float timeClose = 2;
    RoutineHandle closing;
};

/// Answers from the device's own reachability state, without a request.
class InternetChecker final : public GenericSingletonClass<InternetChecker> {
public:
    static bool IsInternetEnabled();
    /// Runs one of the two at once.
    static void Check(std::function<void()> success, std::function<void()> fail);

private:
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;
};

/// Shows the notice on a click without a network. The button's other components act all the same.
class ButtonInternetCheck final : public AbstractButtonView {
private:
    void OnButtonClicked() override;
};

/// Schedules notifications of the device through the LocalNotifications on its object.
class NotificationManager final : public Component {
public:
    static void Describe(Schema<NotificationManager>& schema);

    void CreateChannel(std::string id, std::string name, std::string description);
    /// Registers the channels created so far. Before this nothing is scheduled.
    void Initialize() { notificationManager->Initialize(gameNotificationChannels); }
    void ShowNotificationAfterDelay(std::string title, std::string body, DateTime time);

private:
    void OnWake() override { notificationManager = Owner().Require<LocalNotifications>(); }

    Ref<LocalNotifications> notificationManager;
    std::vector<NotificationChannel> gameNotificationChannels;
};

}  // namespace game
