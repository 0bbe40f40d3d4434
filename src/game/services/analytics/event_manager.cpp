/*
 * Turns each analytics call into a named plug-in operation with its arguments and passes it to the
 * native bridge. Calls that need a name or id are checked by IsGiven first, then go through Send,
 * which makes the bridge call and raises an event on the manager if one exists. The property calls
 * share SendProperty, which adds the check for them. SetCustomData goes to the bridge directly and
 * raises no event.
 */
#include "game/services/analytics/event_manager.h"

#include <fmt/format.h>

namespace game::AnalyticsManager {
namespace {

constexpr std::size_t kMostCustomEntries = 8;

// Each operation pairs the plug-in's method name with a log line. The numbers in braces stand for
// positions in the argument list, so a call must pass its arguments in that order.
constexpr PluginOperation kLogEvent{"logEvent", "Log Event, Log Event Name: {0}"};
// The Apple line differs only in leaving out the second "data:" before the entries.
constexpr PluginOperation kLogEventWithData{.method = "logEventWithData",
                                            .line = "Log Event With Data, Log Event Name: {0}, Data: data: {1}",
                                            .appleLine = "Log Event With Data, Log Event Name: {0}, Data: {1}"};
constexpr PluginOperation kSetCustomData{"setCustomData", "Set Custom Data, Data: {0}"};
constexpr PluginOperation kLogRevenue{"logRevenue", "Log Revenue, ProductID: {0}, Price: {1}, Quantity: {2}"};
constexpr PluginOperation kLogRevenueWithData{
    .method = "logRevenueWithData",
    .line =
        "Log Revenue With Data, ProductID: {0}, Price: {1}, Quantity: {2}, Type: {3}, Receipt: {4}, Data: data: {5}",
    .appleLine =
        "Log Revenue With Data, ProductID: {0}, Price: {1}, Quantity: {2}, Type: {3}, Receipt: {4}, Data: {5}"};
constexpr PluginOperation kSetProperty{"setUserProperty", "Set User Property, Property: {0}, Value: {1}"};
constexpr PluginOperation kSetOnceProperty{"setOnceUserProperty", "Set Once User Property, Property: {0}, Value: {1}"};
constexpr PluginOperation kUnsetProperty{"unsetUserProperty", "Unset User Property, Property: {0}"};
constexpr PluginOperation kAddProperty{"addUserProperty", "Add User Property, Property: {0}, Amount: {1}"};
constexpr PluginOperation kAppendProperty{"appendUserProperty", "Append User Property, Property: {0}, Value: {1}"};
constexpr PluginOperation kPrependProperty{"prependUserProperty", "Prepend User Property, Property: {0}, Value: {1}"};
constexpr PluginOperation kSetProperties{"setUserProperties", "Set User Properties, Properties: {0}"};
constexpr PluginOperation kApplyProperties{"applyUserProperties", "Apply User Properties"};
constexpr PluginOperation kClearProperties{"clearUserProperties", "Clear User Properties"};

// Tells whether the text may be sent. The message appears only in debug mode, but an empty text is
// refused in either mode.
bool IsGiven(const std::string& text, std::string_view argument, std::string_view place) {
    if (text.empty() && *EventManager::DebugMode) {
        EventManager::kPlugin.vynLogger.Log(fmt::format("ERROR! Empty '{}' at {}", argument, place));
    }
    return !text.empty();
}

// The event is given as a pointer to a member, so one function serves all three events. Callers
// that name none raise LogEventEvent.
void Send(const PluginOperation& operation, const INativeBridge::Arguments& arguments,
          Event<> EventManager::*event = &EventManager::LogEventEvent) {
    NativeBridge::Call(operation, arguments);
    // The bridge call above does not depend on an instance; without one, just the event is left
    // out.
    if (const Ref<EventManager> instance = *EventManager::Instance) {
        ((*instance).*event)();
    }
}

/// The first argument is the property, and the operation's line begins with what it is called.
void SendProperty(const PluginOperation& operation, const INativeBridge::Arguments& arguments) {
    // Takes the text before the first comma as the place for the error message: "Set User
    // Property, Property: {0}, Value: {1}" gives "Set User Property". An operation sent this way
    // should keep that form.
    const std::string_view place = operation.line.substr(0, operation.line.find(','));
    // The list must not be empty and must start with a string, since std::get throws for any other
    // type.
    if (IsGiven(std::get<std::string>(arguments.front()), "property", place)) {
        Send(operation, arguments);
    }
}

}  // namespace

const PluginTable EventManager::kPlugin{
    .objectName = "AnalyticsManager",
    .vynLogger = VynLogger("AnalyticsManager: "),
    .androidClass = "com.kuvo.engineanalytic.EngineAnalytic",
    .lookup = ClassLookup::AtActivation,
};

void EventManager::LogEvent(const std::string& logEventName) {
    if (IsGiven(logEventName, "logEventName", "Log Event")) {
        Send(kLogEvent, {logEventName});
    }
}

void EventManager::LogEventWithData(const std::string& logEventName, const TextMap& data) {
    if (IsGiven(logEventName, "logEventName", "Log Event")) {
        Send(kLogEventWithData, {logEventName, data});
    }
}

void EventManager::SetCustomData(TextMap& data) {
    // Works on the caller's own map and drops entries from the front, with a warning for each.
    // With ten entries the first two go and the last eight are sent.
    while (data.size() > kMostCustomEntries) {
        Log::Warning("Был удален эвент: " + data.front().first);
        data.erase(data.begin());
    }
    // An empty map makes no call at all, so it cannot be used to clear data that was set before.
    if (!data.empty()) {
        NativeBridge::Call(kSetCustomData, {data});
    }
}

void EventManager::LogRevenue(const std::string& productID, float price, int quantity) {
    // Only the product id is checked; price and quantity are passed on as they are, zero or
    // negative values included.
    if (IsGiven(productID, "productID", "Log Revenue")) {
        Send(kLogRevenue, {productID, price, quantity}, &EventManager::RevenueLogEvent);
    }
}

void EventManager::LogRevenueWithData(const std::string& productID, float price, int quantity, const std::string& type,
                                      const std::string& receipt, const TextMap& data) {
    constexpr std::string_view kPlace = "Log Revenue With Data";
    // The type is looked at only when the product id is given, so a call that lacks both logs one
    // message. An empty receipt or empty data does not hold the call back.
    if (IsGiven(productID, "productID", kPlace) && IsGiven(type, "type", kPlace)) {
        Send(kLogRevenueWithData, {productID, price, quantity, type, receipt, data},
             &EventManager::RevenueLogWithDataEvent);
    }
}

void EventManager::SetUserProperty(const std::string& property, const TextMap& value) {
    // Like the other property calls, this raises LogEventEvent, so a listener cannot tell from the
    // event whether an event or a property was sent.
    SendProperty(kSetProperty, {property, value});
}

void EventManager::SetOnceUserProperty(const std::string& property, const TextMap& value) {
    SendProperty(kSetOnceProperty, {property, value});
}

void EventManager::UnsetUserProperty(const std::string& property) {
    SendProperty(kUnsetProperty, {property});
}

void EventManager::AddUserProperty(const std::string& property, int amount) {
    SendProperty(kAddProperty, {property, amount});
}

void EventManager::AppendUserProperty(const std::string& property, const TextMap& value) {
    SendProperty(kAppendProperty, {property, value});
}

void EventManager::PrependUserProperty(const std::string& property, const TextMap& value) {
    SendProperty(kPrependProperty, {property, value});
}

void EventManager::SetUserProperties(const std::string& properties) {
    // All properties arrive as one string, which is passed on as it is, so its format is up to the
    // caller.
    if (IsGiven(properties, "properties", "Set User Properties")) {
        Send(kSetProperties, {properties});
    }
}

void EventManager::ApplyUserProperties() {
    // There is no argument to check, so the call goes straight to Send with an empty list.
    Send(kApplyProperties, {});
}

void EventManager::ClearUserProperties() {
    Send(kClearProperties, {});
}

}  // namespace game::AnalyticsManager
