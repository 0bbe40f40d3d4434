/*
 * Adds to Player a content folder that tests write into and a record of log lines that they take
 * out by level. Enter ties the first part together: it writes a scene file and opens it by name.
 */
#include "support/test_run.h"

#include <fmt/format.h>

#include <fstream>

namespace testing_support {
namespace {

playtest::Settings WithContent(playtest::Settings settings, const std::filesystem::path& folder) {
    settings.run.contentRoots.insert(settings.run.contentRoots.begin(), folder);
    return settings;
}

}  // namespace

// The folder belongs to the first base class, so its path is ready when Player is constructed from
// it.
TestRun::TestRun(playtest::Settings settings) : Player(WithContent(std::move(settings), content.Path())) {
    RecordLog();
}

void TestRun::RecordLog() {
    engine::Log::onLine.Add([this](const engine::LogLine& line) {
        // Guards the lines against a listener call on another thread while TakeLog empties them.
        const std::scoped_lock lock(logMutex);
        lines.push_back(line);
    });
}

void TestRun::Write(const std::string& path, std::string_view text) const {
    const std::filesystem::path file = content.Path() / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when it is
    // loaded.
    std::ofstream(file, std::ios::binary) << text;
}

void TestRun::Enter(std::string_view objects) {
    // A new name for each scene: "Test1", then "Test2".
    const std::string name = fmt::format("Test{}", ++scenes);
    Write("scenes/" + name + ".json", fmt::format(R"({{"children": [{}]}})", objects));
    Play("open " + name);
}

void TestRun::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

void TestRun::Relaunch(const std::function<void(playtest::Settings&)>& change) {
    Player::Relaunch(change);
    RecordLog();
}

std::vector<std::string> TestRun::TakeLog(engine::LogLevel level) {
    const std::scoped_lock lock(logMutex);
    std::vector<std::string> texts;
    // Collects and removes in one pass; lines of other levels stay, in order, for later calls.
    std::erase_if(lines, [&](const engine::LogLine& line) {
        if (line.level == level) {
            texts.push_back(line.text);
        }
        return line.level == level;
    });
    return texts;
}

std::string TestRun::TakeErrors() {
    return fmt::to_string(fmt::join(TakeLog(engine::LogLevel::Error), "\n"));
}

}  // namespace testing_support
