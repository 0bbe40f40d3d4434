/*
 * Sends prefixed messages to the engine's log and fills the two lists of the in-game console: one
 * of single lines, one with repeats merged. HandleLog splits a line into its parts on the calling
 * thread and leaves the change of the lists to the main thread. Messages written here are handed
 * to HandleLog directly only while custom code is enabled but not yet initialised.
 */
#include "game/foundation/vyn_logger.h"

#include <algorithm>

#include "engine/platform/date_time.h"
#include "engine/platform/device.h"
#include "engine/scene/engine.h"
#include "game/foundation/log_console.h"

namespace game {
namespace {

using Line = VynLoggerConsole::Log;

std::string Stamp(DateTime time) {
    return "[" + time.ToString() + "] ";
}

/// Splits off a leading "[date and time] ".
Line ToLine(std::string_view text, std::string_view stackTrace, LogLevel type) {
    // The width of a default time's stamp is taken for every stamp, so this relies on ToString
    // giving a fixed width.
    const std::size_t stampLength = Stamp(DateTime()).size();
    const std::optional<DateTime> time = text.size() >= stampLength
                                             ? DateTime::ParseDefaultForm(text.substr(1, DateTime().ToString().size()))
                                             : std::nullopt;
    return {.timestamp = time ? Stamp(*time) : "",
            .message = std::string(text.substr(time ? stampLength : 0)),
            .stackTrace = std::string(stackTrace),
            .type = type};
}

void MakeRoom(std::deque<Line>& lines) {
    // Testing for equality is enough because Capture adds at most one line to each list per call.
    if (lines.size() == VynLoggerConsole::kMostLines) {
        lines.pop_front();
    }
}

void Capture(Line line) {
    std::deque<Line>& logs = *VynLoggerConsole::logs;
    std::deque<Line>& collapsed = *VynLoggerConsole::collapsedLogs;
    MakeRoom(logs);
    MakeRoom(collapsed);
    logs.push_back(line);

    const auto isRepeat = [&](const Line& other) {
        return other.message == line.message && other.stackTrace == line.stackTrace;
    };
    // The new line is already in `logs`, so a first occurrence counts 1. Repeats that have been
    // dropped from `logs` no longer count.
    line.logCount = static_cast<int>(std::ranges::count_if(logs, isRepeat));
    if (const auto first = std::ranges::find_if(collapsed, isRepeat); first != collapsed.end()) {
        first->logCount = line.logCount;
    } else {
        collapsed.push_back(std::move(line));
    }
}

}  // namespace

const VynLogger VynLogger::Logger;

VynLogger::VynLogger(std::string_view prefix) : logPrefix(prefix) {
    if (!logPrefix.empty() && !logPrefix.ends_with(' ')) {
        logPrefix += ' ';
    }
}

void VynLogger::LogException(const std::exception& exception) const {
    engine::Log::Exception(exception);
    CaptureDuringStartUp(LogLevel::Exception, exception.what());
}

void VynLogger::HandleLog(std::string_view logString, std::string_view stackTrace, LogLevel type) const {
    // ToLine copies the views into strings before the call is posted, as their text may be gone
    // when the main thread runs it.
    Application::RunOnMainThread([line = ToLine(logString, stackTrace, type)] { Capture(line); });
}

void VynLogger::Write(LogLevel level, std::string_view message) const {
    Guarded(nullptr, [&] {
        std::string logBuilder = Device::kInsideEditor && *VynLoggerConsole::Instance ? Stamp(DateTime::Now()) : "";
        engine::Log::Write(level, logBuilder.append(logPrefix).append(message));
        CaptureDuringStartUp(level, message);
    });
}

void VynLogger::CaptureDuringStartUp(LogLevel level, std::string_view message) const {
    if (*VynLoggerConsole::customCodeEnable && !*VynLoggerConsole::customCodeIsInit) {
        HandleLog(message, "", level);
    }
}

}  // namespace game
