/*
 * Runs scripts against the engine on a clock that advances by a fixed step a frame. Play cuts the
 * text into lines, RunLine hands their commands to Command::Run, and commands come back to
 * RunFrame, WaitUntil or even Play. Frames all go through RunFrame, which is where a game that has
 * quit or the end condition of PlayUntil stops a script.
 */
#include "playtest/player.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/date_time.h"
#include "playtest/command.h"

namespace playtest {
namespace {

/// No std::exception, so that it passes the handlers that add a line number.
struct BreakOff {};

}  // namespace

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ledgeline-XXXXXX";
    // Writes the unique name over the X's in place.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error(fmt::format("{} cannot be made", pattern));
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void AddOptions(app::CommandLine& line, Settings& settings) {
    line.Add("--seed", "N", "the seed of all random numbers",
             [&](const std::string& seed) { settings.run.seed = app::ParseNumber<std::uint64_t>(seed); });
    line.Add("--fps", "N", "frames a second (60)", [&](const std::string& rate) {
        settings.framesPerSecond = app::ParseNumber<int>(rate);
        // RunFrame divides by this.
        if (settings.framesPerSecond <= 0) {
            throw std::invalid_argument("must be above 0");
        }
    });
    line.Add("--now", "ISO-8601", "the date and time at launch (a Wednesday noon)", [&](const std::string& now) {
        if (!engine::DateTime::ParseToUtc(now)) {
            throw std::invalid_argument("expected a date such as 2026-03-07T14:05:00Z");
        }
        settings.run.now = now;
    });
    line.Add("--offline", "", "play without a network", [&](const std::string&) { settings.run.offline = true; });
    line.Add("--verbose", "", "print the whole log", [&](const std::string&) { settings.verbose = true; });
}

Player::Player(Settings settings) : settings(std::move(settings)) {
    // The parameter has been moved from and hides the member, hence the explicit this.
    if (this->settings.run.now.empty()) {
        // A Wednesday. By the real calendar, a play would go differently from day to day and meet the end of a week.
        this->settings.run.now = "2027-01-06T12:00:00";
    }
    Launch();
}

void Player::Launch() {
    if (settings.run.profile.empty()) {
        // Kept in the settings, so a relaunch goes on with the same folder unless the change sets
        // another.
        settings.run.profile = temporaryProfile.Path();
    }
    engine.emplace(settings.run);
    engine::Log::SetPrintedLevel(settings.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    engine::Log::onLine.Add([this](const engine::LogLine& line) { errors += line.level >= engine::LogLevel::Error; });
}

void Player::Relaunch(const std::function<void(Settings&)>& change) {
    // The emplace in Launch would close the old game too, but only after the change had run.
    engine.reset();
    if (change) {
        change(settings);
    }
    Launch();
}

int Player::ErrorCount() const {
    return errors;
}

void Player::Play(std::string_view script) {
    for (int number = 1; !script.empty(); ++number) {
        const std::string_view line = script.substr(0, script.find('\n'));
        // The last line may have no newline: for "ab" this removes min(3, 2).
        script.remove_prefix(std::min(line.size() + 1, script.size()));
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            // Commands can play scripts themselves, so a message may name a line at each level.
            throw std::runtime_error(fmt::format("line {} ({}): {}", number, Arguments(line).Rest(), error.what()));
        }
    }
}

// The condition is cleared on every way out, as it may refer to locals of the caller, such as
// those of Autoplay.
void Player::PlayUntil(std::string_view script, std::function<bool()> over) {
    scriptOver = std::move(over);
    try {
        Play(script);
    } catch (const BreakOff&) {
    } catch (...) {
        scriptOver = nullptr;
        throw;
    }
    scriptOver = nullptr;
}

void Player::RunLine(std::string_view line) {
    Arguments arguments(line);
    if (arguments.Empty()) {
        return;
    }
    if (const std::string name = arguments.Word(); !name.starts_with('#')) {
        Command::Run(name, *this, arguments);
    }
}

std::string Player::Read(std::string_view key) {
    return Key::Read(key, *this);
}

void Player::RunFrame() {
    // Tested before scriptOver, so a quit counts as a failure even when the script is over.
    if (const std::optional<int> status = engine::Application::ExitStatus()) {
        throw std::runtime_error(fmt::format("the game has quit with status {}", *status));
    }
    if (scriptOver && scriptOver()) {
        throw BreakOff();
    }
    engine->RunFrame(1.0 / settings.framesPerSecond);
}

void Player::Wait(double seconds) {
    WaitUntil(seconds, [] { return false; });
}

bool Player::WaitUntil(double seconds, const std::function<bool()>& condition) {
    // The condition is tested before each frame and once after the last, so it may also steer. The
    // 1e-4 absorbs rounding: 0.4 read as a float gives 24.0000004 frames at 60 a second, which
    // would round up to 25. Any larger remainder costs a whole frame: 0.01 seconds give 1.
    for (double frames = std::ceil(seconds * settings.framesPerSecond - 1e-4); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        RunFrame();
    }
    return true;
}

}  // namespace playtest
