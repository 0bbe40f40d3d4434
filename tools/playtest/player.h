#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "engine/scene/engine.h"

namespace playtest {

/// A new, empty folder that is removed with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

struct Settings {
    engine::RunOptions run = app::ShippedOptions();  ///< Without a profile, a temporary one is used.
    int framesPerSecond = 60;
    bool verbose = false;
};

/// Adds the options that only playtest has.
void AddOptions(app::CommandLine& line, Settings& settings);

/// Plays the real game on a simulated clock. A command that fails throws.
class Player {
public:
    explicit Player(Settings settings = {});

    /// Runs a script, one command a line. A failure names the line.
    void Play(std::string_view script);
    /// The same, but it breaks off before the first frame at which `over` holds.
    void PlayUntil(std::string_view script, std::function<bool()> over);
    /// The value of a key, as `print` shows it.
    std::string Read(std::string_view key);

    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    bool WaitUntil(double seconds, const std::function<bool()>& condition);

    /// Quits, lets `change` work on the closed game and its settings, and starts a new run with no scene yet.
    void Relaunch(const std::function<void(Settings&)>& change = {});
    /// Error and exception lines of all launches.
    int ErrorCount() const;
    const Settings& CurrentSettings() const { return settings; }

private:
    void Launch();
    void RunLine(std::string_view line);

    Settings settings;
    TemporaryFolder temporaryProfile;
    std::function<bool()> scriptOver;
    std::atomic<int> errors = 0;
    std::optional<engine::Engine> engine;
};

}  // namespace playtest
