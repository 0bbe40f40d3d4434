#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "playtest/player.h"

namespace testing_support {

class LoopbackServer;

/// Holds the folder apart from TestRun, so that it exists before the run starts and after it has ended.
struct TestContent {
    playtest::TemporaryFolder content;
    std::mutex logMutex;
    std::vector<engine::LogLine> lines;
};

/// The real engine with the shipped content, an empty save folder, and a content folder of the test's own in front.
class TestRun : private TestContent, public playtest::Player {
public:
    explicit TestRun(playtest::Settings settings = {});

    /// Writes a file into the test's own content.
    void Write(const std::string& path, std::string_view text) const;
    /// Has this and later launches ask that server for their configuration, and the server answer with that document.
    void UseConfiguration(LoopbackServer& server, const std::string& document) const;
    /// Enters a scene with these objects: a comma-separated list in JSON. Throws when it cannot be loaded.
    void Enter(std::string_view objects);
    void RunFrames(int count);
    /// As Player's, and goes on recording the log.
    void Relaunch(const std::function<void(playtest::Settings&)>& change = {});

    const std::filesystem::path& Profile() const { return CurrentSettings().run.profile; }
    /// The texts logged at that level since the last call.
    std::vector<std::string> TakeLog(engine::LogLevel level);
    /// The errors logged since the last call, a line each.
    std::string TakeErrors();

private:
    void RecordLog();

    int scenes = 0;
};

}  // namespace testing_support
