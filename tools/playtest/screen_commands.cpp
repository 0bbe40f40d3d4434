// Looking at the game.

#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "playtest/command.h"

namespace playtest {
namespace {

const Command screenshot("screenshot", "FILE", "writes a PNG", [](Player&, Arguments& arguments) {
    engine::Service<engine::Renderer>().Capture().SavePng(arguments.Rest());
});

const Command resize("resize", "WIDTH HEIGHT", "resizes the window", [](Player& player, Arguments& arguments) {
    engine::Screen::SetSize({arguments.Integer(), arguments.Integer()});
    player.RunFrame();
});

}  // namespace
}  // namespace playtest
