// Looking at the game.

#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "playtest/command.h"

namespace playtest {
namespace {

const Command screenshot("screenshot", "FILE", "writes a PNG", [](Player&, Arguments& arguments) {
    engine::Service<engine::Renderer>().Capture().SavePng(arguments.Rest());
});

// The exact word on shows the lines, and any other word hides them.
const Command debugLines("debuglines", "on|off", "shows the lines that probes and jumps draw for developers",
                         [](Player&, Arguments& arguments) { engine::DebugLines::SetShown(arguments.Word() == "on"); });

const Command resize("resize", "WIDTH HEIGHT", "resizes the window", [](Player& player, Arguments& arguments) {
    // Braces evaluate from left to right, so the width is read before the height; as arguments of
    // a plain call the two reads could swap.
    engine::Screen::SetSize({arguments.Integer(), arguments.Integer()});
    // One frame runs at the new size before the next command.
    player.RunFrame();
});

}  // namespace
}  // namespace playtest
