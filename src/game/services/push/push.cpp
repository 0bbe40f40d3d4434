/*
 * Sends the game's notification and in-app message calls to the native plug-in and takes its
 * messages back. Each method hands one operation constant and its arguments to NativeBridge::Call
 * and returns nothing. Outcomes arrive separately, by message name, through onOneSignalHandler,
 * and the rows of kPlugin pair those names with the static events that listeners use.
 */
#include "game/services/push/push.h"

namespace game::OneSignal {
namespace {

constexpr PluginOperation POST_NOTIFICATION{"postNotification", "Sending a notification: {0}"};
// The fields are named here because this operation also has a mockLine, which the others in this
// group leave at its default.
constexpr PluginOperation REMOVE_NOTIFICATION{
    .method = "removeNotification", .line = "Remove notification: {0}", .mockLine = "Cancel notification: {0}"};
constexpr PluginOperation CLEAR_ONE_SIGNAL_NOTIFICATIONS{"clearOneSignalNotifications", "Clear notifications"};
constexpr PluginOperation ADD_TRIGGERS{"addTriggers", "Adding a trigger: {0}"};
constexpr PluginOperation REMOVE_TRIGGER_FOR_KEY{"removeTriggerForKey", "Removing a trigger: {0}"};
constexpr PluginOperation GET_TRIGGER_VALUE_FOR_KEY{"getTriggerValueForKey", "Getting a trigger: {0}"};
constexpr PluginOperation PAUSE_IN_APP_MESSAGES{"pauseInAppMessages", "Stop receiving messages: {0}"};

}  // namespace

// The rows take the addresses of the events, not copies, so a listener added long after start-up
// is still reached.
const PluginTable OneSignal::kPlugin{
    .objectName = "OneSignal",
    .vynLogger = VynLogger("OneSignal: "),
    .androidClass = "com.kuvo.engineonesignal.EngineOneSignal",
    .callbackInterface = "com.kuvo.engineonesignal.JavaMessageHandler",
    .handlerName = "onOneSignalHandler",
    .handler = &onOneSignalHandler,
    .messages =
        {
            {"onPostSuccess", "Notification send successfully: {0}", &PostSuccess},
            {"onPostFailure", "Error sending notification: {0}", &PostFailure},
            {"onNotificationClicked", "A notification was clicked: {0}", &NotificationClicked},
            {"onInAppMessageClicked", "There was a click on an in-app notification: {0}", &InAppMessageClicked},
        },
    .hasAppleStubs = false,
};

// The text goes on as it is. Success or failure is told later by onPostSuccess or onPostFailure.
void OneSignal::PostNotification(const std::string& json) {
    NativeBridge::Call(POST_NOTIFICATION, {json});
}

void OneSignal::RemoveNotification(const std::string& id) {
    NativeBridge::Call(REMOVE_NOTIFICATION, {id});
}

void OneSignal::ClearOneSignalNotifications() {
    NativeBridge::Call(CLEAR_ONE_SIGNAL_NOTIFICATIONS);
}

void OneSignal::AddTriggers(const std::string& triggers) {
    NativeBridge::Call(ADD_TRIGGERS, {triggers});
}

void OneSignal::RemoveTriggerForKey(const std::string& key) {
    NativeBridge::Call(REMOVE_TRIGGER_FOR_KEY, {key});
}

void OneSignal::GetTriggerValueForKey(const std::string& key) {
    NativeBridge::Call(GET_TRIGGER_VALUE_FOR_KEY, {key});
}

// One operation serves both directions: false goes through the same call as true.
void OneSignal::PauseInAppMessages(bool pause) {
    NativeBridge::Call(PAUSE_IN_APP_MESSAGES, {pause});
}

}  // namespace game::OneSignal
