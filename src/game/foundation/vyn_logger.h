#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// Writes to the engine's log with a fixed prefix. It keeps no other state, so any thread may use it.
///
///     static inline const VynLogger vynLogger{"Reviews Manager: "};
class VynLogger {
public:
    /// The logger without a prefix.
    static const VynLogger Logger;

    VynLogger() = default;
    /// A blank is added to a prefix that does not end with one.
    explicit VynLogger(std::string_view prefix);
    static VynLogger GetInstance(std::string_view prefix) { return VynLogger(prefix); }

    void Log(std::string_view message) const { Write(LogLevel::Info, message); }
    void LogWarning(std::string_view message) const { Write(LogLevel::Warning, message); }
    void LogError(std::string_view message) const { Write(LogLevel::Error, message); }
    /// Without the prefix.
    void LogException(const std::exception& exception) const;

    /// Takes one line into the lists of the in-game console.
    void HandleLog(std::string_view logString, std::string_view stackTrace, LogLevel type) const;

private:
    void Write(LogLevel level, std::string_view message) const;
    void CaptureDuringStartUp(LogLevel level, std::string_view message) const;

    std::string logPrefix;
};

}  // namespace game
