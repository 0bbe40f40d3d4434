/*
 * Plays one script file through a Player and returns 0 when it runs to its end, 1 with a message
 * when something throws.
 */
#include <fmt/format.h>

#include "engine/platform/files.h"
#include "playtest/command.h"

int main(int count, char** arguments) {
    playtest::Settings settings;
    app::CommandLine line("playtest", "SCRIPT", settings.run);
    playtest::AddOptions(line, settings);
    if (count == 2 && std::string_view(arguments[1]) == "--commands") {
        fmt::print("{}", playtest::ScriptReference());
        return 0;
    }
    // Added after the check above, which needs no SCRIPT; among other arguments the option does
    // nothing.
    line.Add("--commands", "", "alone: list what a script may say", [](const std::string&) {});
    if (const auto status = line.Parse(count, arguments)) {
        return *status;
    }
    try {
        playtest::Player(settings).Play(engine::ReadWholeFile(line.Operand()));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", line.Operand(), error.what());
        return 1;
    }
    return 0;
}
