#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
    std::string source;  ///< Path of the object that it is about; may be empty.
};

/// The run's log. It may be written from any thread.
class Log {
public:
    static void Info(std::string_view text, const Object* source = nullptr);
    static void Warning(std::string_view text, const Object* source = nullptr);
    static void Error(std::string_view text, const Object* source = nullptr);
    static void Exception(const std::exception& exception, const Object* source = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* source = nullptr);

    /// Error and exception lines of this run.
    static int ErrorCount();
    /// Lines below this level are not printed to the standard error stream; listeners still hear them.
    static void SetPrintedLevel(LogLevel lowest);
    static void PrintNothing();

    /// Raised for every line, on the thread that wrote it.
    static inline StaticEvent<LogLine> onLine;
};

/// Runs `action`. An exception is logged with the path of `source` and goes no further.
template <class Action>
void Guarded(const Object* source, Action&& action) {
    try {
        action();
    } catch (const std::exception& exception) {
        Log::Exception(exception, source);
    }
}

}  // namespace engine
