#pragma once

// The six native plug-ins differ only in names and texts. Each facade gives its own in a table, and the bridges do
// the rest. In a line, "{0}", "{1}", ... stand for the arguments in order, and the next number for the result.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/android.h"
#include "game/foundation/vyn_logger.h"

namespace game {

/// Takes a message's name and data.
using MonoPMessageDelegate = void (*)(const std::string&, const std::string&);

/// A static method of a plug-in's Android-side class.
struct PluginOperation {
    enum class Result { None, Flag, Text };

    std::string_view method;
    /// The debug line after the bridge's prefix.
    std::string_view line;
    Result result = Result::None;

    // Where the stubs differ.
    std::string_view appleLine = {};
    std::string_view mockLine = {};
    std::string_view macPrefix = {};
    std::string_view mockText = {};
};

/// A message of a plug-in, and the event that it becomes.
struct PluginMessage {
    std::string_view name;
    /// "{0}" is the message's data.
    std::string_view line;
    std::variant<const StaticEvent<>*, const StaticEvent<std::string>*> event;
};

/// When the Android-side class is looked up, which decides who hears that it is missing.
enum class ClassLookup {
    BeforeEachCall,  ///< The caller does, as an exception.
    WithinEachCall,  ///< The log does, as for any failed call.
    AtActivation,    ///< The log does, once; calls are then skipped.
};

struct PluginTable {
    std::string_view objectName;
    VynLogger vynLogger;
    std::string_view androidClass;
    ClassLookup lookup = ClassLookup::BeforeEachCall;

    // Empty for a plug-in that sends no messages.
    std::string_view callbackInterface = {};
    std::string_view handlerName = {};
    MonoPMessageDelegate handler = nullptr;
    std::vector<PluginMessage> messages = {};

    /// Whether the current activity is handed over with the message proxy.
    bool needsActivity = false;
    /// What else activation registers with the Android-side class.
    void (*registerMore)(const AndroidObject& plugin) = nullptr;

    /// Without them, iOS and macOS builds use the mock.
    bool hasAppleStubs = true;
    std::string_view macPrefix = "Call macOS. ";
    std::string_view iOSMessageLine = {};
    std::string_view macMessageLine = {};

    /// Raises the event of a message on the caller's thread. An unknown name is ignored.
    void Dispatch(const std::string& name, const std::string& data, bool logged) const;
};

}  // namespace game
