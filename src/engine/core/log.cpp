/*
 * Brings every message to one function, Write, which counts it if it is an error or worse, prints
 * it if its level reaches the threshold, and then hands it to the listeners. The count and the
 * threshold are a service of the run, so they start afresh with each run and logging needs one
 * under way.
 */
#include "engine/core/log.h"

#include <fmt/format.h>

#include <array>
#include <cstdio>

namespace engine {
namespace {

// In the order of LogLevel, whose values index it.
constexpr std::array kLevelNames{"info", "warning", "error", "exception"};

struct LogState {
    std::atomic<int> errors = 0;
    std::atomic<std::size_t> lowestPrinted = static_cast<std::size_t>(LogLevel::Warning);
};

}  // namespace

void Log::Info(std::string_view text, const Object* source) {
    Write(LogLevel::Info, text, source);
}

void Log::Warning(std::string_view text, const Object* source) {
    Write(LogLevel::Warning, text, source);
}

void Log::Error(std::string_view text, const Object* source) {
    Write(LogLevel::Error, text, source);
}

void Log::Exception(const std::exception& exception, const Object* source) {
    Write(LogLevel::Exception, exception.what(), source);
}

void Log::Write(LogLevel level, std::string_view text, const Object* source) {
    LogState& state = Service<LogState>();
    const LogLine line{level, std::string(text), source ? source->Path() : std::string()};
    if (level >= LogLevel::Error) {
        ++state.errors;
    }
    if (const auto rank = static_cast<std::size_t>(level); rank >= state.lowestPrinted) {
        const std::string at = line.source.empty() ? "" : fmt::format(" (at {})", line.source);
        // Formatted whole and written by one call, so that lines from several threads do not mix.
        const std::string printed = fmt::format("{}: {}{}\n", kLevelNames[rank], text, at);
        std::fwrite(printed.data(), 1, printed.size(), stderr);
    }
    onLine(line);
}

int Log::ErrorCount() {
    return Service<LogState>().errors;
}

void Log::SetPrintedLevel(LogLevel lowest) {
    Service<LogState>().lowestPrinted = static_cast<std::size_t>(lowest);
}

void Log::PrintNothing() {
    // One above the highest rank, so no level reaches it.
    Service<LogState>().lowestPrinted = kLevelNames.size();
}

}  // namespace engine
