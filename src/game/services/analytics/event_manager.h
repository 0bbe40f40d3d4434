#pragma once

#include "game/services/bridge/plugin_facade.h"

namespace game::AnalyticsManager {

/// The analytics plug-in. A call with an empty name, id, type or property is logged and sends nothing.
class EventManager final : public PluginFacade<EventManager> {
public:
    using EmptyEventHandler = Event<>;

    static const PluginTable kPlugin;

    static void LogEvent(const std::string& logEventName);
    static void LogEventWithData(const std::string& logEventName, const TextMap& data);
    /// Removes all but the newest eight entries from `data`, and sends those.
    static void SetCustomData(TextMap& data);
    static void LogRevenue(const std::string& productID, float price, int quantity);
    static void LogRevenueWithData(const std::string& productID, float price, int quantity, const std::string& type,
                                   const std::string& receipt, const TextMap& data);

    static void SetUserProperty(const std::string& property, const TextMap& value);
    static void SetOnceUserProperty(const std::string& property, const TextMap& value);
    static void UnsetUserProperty(const std::string& property);
    static void AddUserProperty(const std::string& property, int amount);
    static void AppendUserProperty(const std::string& property, const TextMap& value);
    static void PrependUserProperty(const std::string& property, const TextMap& value);
    static void SetUserProperties(const std::string& properties);
    static void ApplyUserProperties();
    static void ClearUserProperties();

    /// These follow the calls, also failed ones.
    EmptyEventHandler LogEventEvent;
    EmptyEventHandler RevenueLogEvent;
    EmptyEventHandler RevenueLogWithDataEvent;
};

using NativeBridge = BridgeHolder<EventManager>;

}  // namespace game::AnalyticsManager
