/*
 * Starts the game: it sets the defaults, lets the command line override them, then creates the
 * engine, loads scene 0 and runs the window loop until the game quits. The defaults must be set
 * before parsing, or they would undo options such as --profile. Exceptions from the engine's start
 * onwards end in a message and a failure status.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <random>

#include "app/command_line.h"
#include "app/main_loop.h"
#include "engine/content/scenes.h"
#include "engine/scene/engine.h"

namespace {

std::filesystem::path DefaultProfile() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset, and without HOME the path starts at the working
    // directory.
    const std::filesystem::path base = data && *data ? data : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "ledgeline";
}

}  // namespace

int main(int count, char** arguments) {
    engine::RunOptions options = app::ShippedOptions();
    options.profile = DefaultProfile();
    options.seed = std::random_device()();
    options.simulated = false;
    if (const auto status = app::CommandLine("ledgeline", "", options).Parse(count, arguments)) {
        return *status;
    }

    try {
        engine::Engine engine(options);
        engine::Scenes::Load(0);
        return app::RunInWindow(engine);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "ledgeline: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
