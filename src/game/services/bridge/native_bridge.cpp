/*
 * Carries calls from the game to a native plug-in and messages back, driven by a PluginTable. For
 * picks the bridge from the run's kind. Call then returns a value of the kind that the operation
 * names, fetched through the Android class or made up by a stub, and can write a debug line. In
 * the other direction the Java proxy or Deliver hands a message to the table's handler, and
 * Dispatch turns a message name into an event.
 */
#include "game/services/bridge/native_bridge.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/format.h"

namespace game {
namespace {

using Result = PluginOperation::Result;

constexpr std::string_view kAndroidPrefix = "Call Android. ";

// The last overload is a template, so for int and the other listed types the plain overloads win.
// A bool still lands in the template, because int would need a promotion.
struct AsArgument {
    FormatArgument operator()(std::monostate) const { return ""; }
    FormatArgument operator()(const AndroidHandle& object) const { return object->ClassName(); }
    FormatArgument operator()(int number) const { return std::to_string(number); }
    FormatArgument operator()(const TextMap& map) const { return Json(Json::Members(map.begin(), map.end())).Dump(); }
    FormatArgument operator()(const auto& plain) const { return plain; }
};

std::string CallLine(std::string_view prefix, std::string_view line, const INativeBridge::Arguments& arguments,
                     const AndroidValue& result) {
    std::vector<FormatArgument> values;
    for (const AndroidValue& argument : arguments) {
        values.push_back(std::visit(AsArgument(), argument));
    }
    // The result is added last, so its number equals the count of arguments: {0} for a call
    // without arguments, {2} after two.
    values.push_back(std::visit(AsArgument(), result));
    return std::string(prefix) + FillPlaceholders(line, values);
}

std::string ActivationLine(std::string_view prefix, std::string_view objectName, std::string_view handlerName) {
    return fmt::format("{}Activate: {}{}{}", prefix, objectName,
                       handlerName.empty() ? "" : "; Handler Method Name: ", handlerName);
}

// The alternative has to fit operation.result, because BridgeHolder::Call reads it with std::get,
// which throws on any other type. An operation without a result gives the empty value.
AndroidValue Fallback(const PluginOperation& operation) {
    if (operation.result == Result::Flag) {
        return false;
    }
    return operation.result == Result::Text ? AndroidValue(std::string()) : AndroidValue();
}

// Swallows only what derives from std::exception; anything else still reaches the caller. Work
// done by the call before it threw is not undone.
void GuardedCall(const PluginTable& plugin, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        plugin.vynLogger.LogException(failure);
    }
}

}  // namespace

void PluginTable::Dispatch(const std::string& name, const std::string& data, bool logged) const {
    const auto message = std::ranges::find(messages, name, &PluginMessage::name);
    if (message == messages.end()) {
        return;
    }
    if (logged) {
        vynLogger.Log(FillPlaceholders(message->line, {data}));
    }
    // The pointer type stored in the table decides whether listeners receive the data; an event
    // without a parameter drops it.
    if (const auto* plain = std::get_if<const StaticEvent<>*>(&message->event)) {
        (**plain)();
    } else {
        (*std::get<const StaticEvent<std::string>*>(message->event))(data);
    }
}

std::unique_ptr<INativeBridge> INativeBridge::For(const PluginTable& plugin) {
    if (*kind == BridgeKind::Android) {
        return std::make_unique<AndroidBridge>(plugin);
    }
    // Android has already returned, so hasAppleStubs matters only to the kinds below: iOS with
    // hasAppleStubs false ends up here, just as Mock does.
    if (*kind == BridgeKind::Mock || !plugin.hasAppleStubs) {
        return std::make_unique<MockBridge>(plugin);
    }
    if (*kind == BridgeKind::iOS) {
        return std::make_unique<iOSBridge>(plugin);
    }
    return std::make_unique<MacBridge>(plugin);
}

void AndroidBridge::Activate(std::string_view objectName, std::string_view handlerName) {
    if (plugin.lookup == ClassLookup::AtActivation) {
        // A lookup that throws is logged and leaves the handle empty, so each later Call skips
        // Invoke and returns its fallback. This mode registers no message proxy.
        GuardedCall(plugin, [&] { InitAndroidClass(); });
    } else {
        const AndroidHandle activity = plugin.needsActivity ? AndroidClasses::CurrentActivity() : nullptr;
        // Kept outside the guard, so a throw leaves Activate before anything is registered or
        // logged. PluginFacade catches it in OnWake and keeps it for RethrowFailedActivation.
        InitAndroidClass();
        GuardedCall(plugin, [&] { Register(activity); });
    }
    plugin.vynLogger.Log(ActivationLine(kAndroidPrefix, objectName, handlerName));
}

AndroidValue AndroidBridge::Call(const PluginOperation& operation, const Arguments& arguments) {
    if (plugin.lookup == ClassLookup::BeforeEachCall) {
        InitAndroidClass();
    }
    // Starting from the fallback keeps the type right when the guarded part throws or finds no
    // handle. The debug line below then shows that fallback as the result.
    AndroidValue result = Fallback(operation);
    GuardedCall(plugin, [&] {
        if (plugin.lookup == ClassLookup::WithinEachCall) {
            InitAndroidClass();
        }
        if (playerActivityContext) {
            result = Invoke(operation, arguments);
        }
    });
    if (DebugMode) {
        plugin.vynLogger.Log(CallLine(kAndroidPrefix, operation.line, arguments, result));
    }
    return result;
}

// A handle once found is kept for the life of the bridge, while a failed search is repeated by the
// next caller.
void AndroidBridge::InitAndroidClass() {
    if (!playerActivityContext) {
        playerActivityContext = AndroidClasses::Find(plugin.androidClass);
    }
}

// Uses playerActivityContext without a test, so InitAndroidClass has to come first. The Android
// method receives the proxy, followed by the activity only if there is one.
void AndroidBridge::Register(const AndroidHandle& activity) const {
    Arguments arguments{JavaMessageHandler()};
    if (activity) {
        arguments.emplace_back(activity);
    }
    playerActivityContext->Call(ACTIVATE, arguments);
    if (plugin.registerMore) {
        plugin.registerMore(*playerActivityContext);
    }
}

AndroidHandle AndroidBridge::JavaMessageHandler() const {
    const auto proxy = std::make_shared<AndroidObject>(std::string(plugin.callbackInterface));
    // Captures the table by reference and not the bridge, so a late message needs only the table
    // to be alive.
    proxy->Define("onMessage", [&table = plugin](const std::string& messageName, const std::string& messageData) {
        table.vynLogger.Log(fmt::format("MessageName: {}; MessageData:  {}", messageName, messageData));
        table.handler(messageName, messageData);
    });
    return proxy;
}

AndroidValue AndroidBridge::Invoke(const PluginOperation& operation, const Arguments& arguments) const {
    if (operation.result == Result::Flag) {
        return playerActivityContext->Call<bool>(operation.method, arguments);
    }
    if (operation.result == Result::Text) {
        return playerActivityContext->Call<std::string>(operation.method, arguments);
    }
    playerActivityContext->Call(operation.method, arguments);
    return {};
}

void StubBridge::Activate(std::string_view objectName, std::string_view handlerName) {
    Write(ActivationLine(Prefix({}), objectName, handlerName));
}

AndroidValue StubBridge::Call(const PluginOperation& operation, const Arguments& arguments) {
    const AndroidValue result = Answer(operation);
    if (DebugMode) {
        // A stub's own line wins if it has one. For isBasePolicyAccepted the mock writes mockLine,
        // while the iOS and macOS bridges find appleLine empty and write the Android line.
        const std::string_view ownLine = OwnLine(operation);
        Write(CallLine(Prefix(operation), ownLine.empty() ? operation.line : ownLine, arguments, result));
    }
    return result;
}

AndroidValue StubBridge::Answer(const PluginOperation& operation) const {
    return Fallback(operation);
}

// Without a handler in the table the message is dropped and not even its line is written.
void StubBridge::Deliver(std::string_view line, const std::string& name, const std::string& data) const {
    if (plugin.handler) {
        Write(FillPlaceholders(line, {name, data}));
        plugin.handler(name, data);
    }
}

// The call getBaseText gives "Basic Policy Test Text", and getPrivacyUrl, which has no mockText,
// gives the empty string. Set mockText on Text operations only: on a Flag it would put a string
// where a bool is read.
AndroidValue MockBridge::Answer(const PluginOperation& operation) const {
    return operation.mockText.empty() ? Fallback(operation) : std::string(operation.mockText);
}

}  // namespace game
