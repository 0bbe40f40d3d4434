// Starting, waiting and checking.

#include <fmt/format.h>

#include "engine/content/scenes.h"
#include "engine/scene/scene.h"
#include "playtest/command.h"

namespace playtest {
namespace {

using engine::Scenes;

// The frame gives the load a chance to run and to fill in its error, so the error is looked at
// only afterwards.
void Enter(Player& player, const std::shared_ptr<const engine::SceneLoad>& load) {
    player.RunFrame();
    if (!load->error.empty()) {
        throw std::runtime_error(load->error);
    }
}

// Compares as text, so the value must be written just as the key prints it. The key is one word
// and the value is the rest of the line, spaces included, as in a position's three numbers.
// `found` keeps the last reading for the message.
void Expect(Player& player, double seconds, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string wanted = arguments.Rest();
    std::string found;
    const auto holds = [&] {
        try {
            found = player.Read(key);
            // A key that cannot be read counts as not holding yet, so a script can wait for an
            // athlete that is still to appear. Errors of other kinds, such as
            // std::invalid_argument, pass through and end the wait.
            return found == wanted;
        } catch (const std::runtime_error& notYet) {
            found = fmt::format("unreadable ({})", notYet.what());
            return false;
        }
    };
    if (!player.WaitUntil(seconds, holds)) {
        throw std::runtime_error(fmt::format("{} is {}", key, found));
    }
}

const Command boot("boot", "", "starts the game from its first scene",
                   [](Player& player, Arguments&) { Enter(player, Scenes::Load(0)); });

const Command open("open", "SCENE", "starts from that scene instead",
                   [](Player& player, Arguments& arguments) { Enter(player, Scenes::Load(arguments.Word())); });

const Command relaunch("relaunch", "[OPTIONS]", "quits and makes ready to start again, with the same save folder",
                       [](Player& player, Arguments& arguments) {
                           std::vector<std::string> words;
                           while (!arguments.Empty()) {
                               words.push_back(arguments.Word());
                           }
                           // The options are applied to a copy of the current settings, so
                           // whatever they leave out stays as it was. A bad option that throws
                           // does so before the player is touched.
                           Settings changed = player.CurrentSettings();
                           app::CommandLine line("playtest", "", changed.run);
                           AddOptions(line, changed);
                           line.Apply(words);
                           player.Relaunch([&](Settings& settings) { settings = changed; });
                       });

const Command wait("wait", "SECONDS", "lets real time pass",
                   [](Player& player, Arguments& arguments) { player.Wait(arguments.Number()); });

const Command focus("focus", "on|off", "gives the game the focus or takes it away",
                    [](Player& player, Arguments& arguments) {
                        const std::string state = arguments.Word();
                        if (state != "on" && state != "off") {
                            throw std::invalid_argument("expected on or off");
                        }
                        engine::Application::SetFocused(state == "on");
                        // One frame lets the game notice the change before the next command.
                        player.RunFrame();
                    });

// Takes the whole rest as the key, so a name after "active:" may contain spaces here.
const Command print("print", "KEY", "prints KEY=VALUE", [](Player& player, Arguments& arguments) {
    const std::string key = arguments.Rest();
    fmt::print("{}={}\n", key, player.Read(key));
});

// With zero seconds to wait, this is the same check as `until`, without the patience.
const Command expect("expect", "KEY VALUE", "fails unless it holds now",
                     [](Player& player, Arguments& arguments) { Expect(player, 0, arguments); });

const Command until("until", "SECONDS KEY VALUE", "waits until it holds", [](Player& player, Arguments& arguments) {
    // Has to be read before Expect, which takes the key and the value from the same arguments.
    const float seconds = arguments.Number();
    Expect(player, seconds, arguments);
});

const Key scene("scene", "the active scene", [](Player&, const std::string&) { return Scenes::ActiveName(); });

// A running count, so a script can end with "expect errors 0".
const Key errors("errors", "error and exception lines so far",
                 [](Player& player, const std::string&) { return std::to_string(player.ErrorCount()); });

const Key active("active:NAME", "whether an object of that name is active: true or false",
                 [](Player&, const std::string& name) { return fmt::to_string(bool(engine::Scene::FindNamed(name))); });

// The g format drops trailing zeros, so scripts write 1 or 0.5 and not 1.000000; the same goes for
// the step below.
const Key timeScale("timescale", "the pace of game time",
                    [](Player&, const std::string&) { return fmt::format("{:g}", engine::Time::Scale()); });

const Key step("step", "the length of a physics step in seconds",
               [](Player&, const std::string&) { return fmt::format("{:g}", engine::Time::Step()); });

}  // namespace
}  // namespace playtest
