/*
 * Shows notices inside the game, tests the connection and schedules notifications for later.
 * Raising ShowNotification or HideNotification with a type reaches every listening Notification,
 * and only those of that type react.
 */
#include "game/services/notifications.h"

#include "engine/platform/device.h"
#include "engine/platform/format.h"

namespace game {

// A subclass that overrides OnWake has to call this one, as AlertView does, or it hears neither
// event.
void Notification::OnWake() {
    ShowNotification.Add(this, [this](NotificationType raised) {
        if (raised == type()) {
            Show();
        }
    });
    HideNotification.Add(this, [this](NotificationType raised) {
        if (raised == type()) {
            Hide();
        }
    });
}

void AlertView::Describe(Schema<AlertView>& schema) {
    schema.Field("WindowNoConnection", &AlertView::WindowNoConnection);
    schema.Field("timeClose", &AlertView::timeClose);
}

void AlertView::OnWake() {
    Notification::OnWake();
    ClaimInstance(*instance, *this);
}

void AlertView::Show() {
    // Drops the earlier countdown, so each Show gets its full time: with a timeClose of 3, a
    // second Show at 2 seconds closes the window at 5, not at 3.
    closing.Stop();
    WindowNoConnection->SetActive(true);
    closing = CallAfterReal(timeClose, [this] { Hide(); });
}

bool InternetChecker::IsInternetEnabled() {
    return Device::Reachability() != NetworkReachability::NotReachable;
}

void InternetChecker::Check(std::function<void()> success, std::function<void()> fail) {
    InternetChecker& checker = *Instance();
    checker.OnSuccess = std::move(success);
    checker.OnFail = std::move(fail);
    // The chosen callback is moved out before it runs, so it may call Check again without being
    // overwritten. An empty one is skipped, and the one not chosen stays stored until the next
    // Check.
    if (const auto outcome = std::exchange(IsInternetEnabled() ? checker.OnSuccess : checker.OnFail, {})) {
        outcome();
    }
}

void ButtonInternetCheck::OnButtonClicked() {
    if (!InternetChecker::IsInternetEnabled()) {
        Notification::ShowNotification(NotificationType::NoInternet);
    }
}

void NotificationManager::Describe(Schema<NotificationManager>& schema) {
    schema.Operation("Initialize", &NotificationManager::Initialize);
}

void NotificationManager::CreateChannel(std::string id, std::string name, std::string description) {
    gameNotificationChannels.push_back(
        {.id = std::move(id), .name = std::move(name), .description = std::move(description)});
}

void NotificationManager::ShowNotificationAfterDelay(std::string title, std::string body, DateTime time) {
    // Before initialization the request is dropped, not queued; only the log line tells of it.
    if (notificationManager->Initialized()) {
        notificationManager->Schedule({.title = std::move(title), .body = std::move(body), .deliveryTime = time});
    }
    Log::Info("Initialized = " + FormatBool(notificationManager->Initialized()));
}

namespace {

const Registration<AlertView, InternetChecker, ButtonInternetCheck, NotificationManager> registration;

}  // namespace
}  // namespace game
