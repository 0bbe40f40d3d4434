/*
 * Declares the static face of the notification plug-in: calls go out through the methods, and news
 * comes back through four events that each carry one text.
 */
#pragma once

#include "game/services/bridge/plugin_facade.h"

namespace game::OneSignal {

/// The plug-in for push notifications and in-app messages.
class OneSignal final : public PluginFacade<OneSignal> {
public:
    static const PluginTable kPlugin;

    static inline StaticEvent<std::string> PostSuccess;
    static inline StaticEvent<std::string> PostFailure;
    static inline StaticEvent<std::string> NotificationClicked;
    static inline StaticEvent<std::string> InAppMessageClicked;

    static void PostNotification(const std::string& json);
    static void RemoveNotification(const std::string& id);
    static void ClearOneSignalNotifications();
    static void AddTriggers(const std::string& triggers);
    static void RemoveTriggerForKey(const std::string& key);
    /// Hands the key over; no value comes back.
    static void GetTriggerValueForKey(const std::string& key);
    static void PauseInAppMessages(bool pause);

    // kPlugin names this function as its handler, so the signature has to fit that field.
    // DebugMode is read afresh for each message, so a change counts from the next one.
    static void onOneSignalHandler(const std::string& name, const std::string& data) {
        kPlugin.Dispatch(name, data, *DebugMode);
    }
};

using NativeBridge = BridgeHolder<OneSignal>;

}  // namespace game::OneSignal
