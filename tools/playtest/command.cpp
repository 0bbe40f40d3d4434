/*
 * Keeps the tables of the script language and takes a line's arguments apart. Commands and keys
 * enter themselves as their static objects are built, before main; the type of the function picks
 * the table. A script line later finds its function there, which cuts arguments one by one off the
 * front of a view into the line, so the text must outlive it.
 */
#include "playtest/command.h"

#include <fmt/format.h>

#include <map>
#include <utility>

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

template <class Function>
struct Entry {
    std::string usage;
    std::string help;
    Function function;
};

// Built on first use, because commands and keys in other files register during static
// initialization, whose order between files is not fixed.
template <class Function>
std::map<std::string, Entry<Function>, std::less<>>& Entries() {
    static std::map<std::string, Entry<Function>, std::less<>> entries;
    return entries;
}

template <class Function>
void Enter(const std::string& name, Entry<Function> entry) {
    if (!Entries<Function>().emplace(name, std::move(entry)).second) {
        throw std::logic_error(fmt::format("\"{}\" is defined twice", name));
    }
}

template <class Function>
Function Lookup(std::string_view name, std::string_view kind) {
    const auto found = Entries<Function>().find(name);
    if (found == Entries<Function>().end()) {
        throw std::invalid_argument(fmt::format("there is no {} \"{}\"", kind, name));
    }
    return found->second.function;
}

template <class Function>
std::string Listing() {
    std::string text;
    for (const auto& [name, entry] : Entries<Function>()) {
        text += fmt::format("  {:<34} {}\n", entry.usage, entry.help);
    }
    return text;
}

std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest(Trimmed(text)) {}

std::string Arguments::Word() {
    if (Empty()) {
        throw std::invalid_argument("an argument is missing");
    }
    const std::string word(rest.substr(0, rest.find_first_of(kBlanks)));
    rest = Trimmed(rest.substr(word.size()));
    return word;
}

float Arguments::Number() {
    const auto number = app::ParseNumber<float>(Word());
    // With infinity or NaN the frame count in Player::WaitUntil would never reach 0.
    if (!std::isfinite(number)) {
        throw std::invalid_argument("a number must be finite");
    }
    return number;
}

int Arguments::Integer() {
    return app::ParseNumber<int>(Word());
}

engine::Vec3 Arguments::Vector() {
    // Braces evaluate from left to right, which keeps X, Y and Z in order.
    return {Number(), Number(), Number()};
}

std::string Arguments::Rest() {
    return std::string(std::exchange(rest, {}));
}

Command::Command(std::string name, std::string usage, std::string help, Action action) {
    Enter<Action>(name, {name + " " + usage, std::move(help), action});
}

void Command::Run(const std::string& name, Player& player, Arguments& arguments) {
    Lookup<Action>(name, "command")(player, arguments);
    // Checked after the command has run: "level 1 2 3" loads the level and then fails on "3". A
    // trailing comment is let through.
    if (const std::string extra = arguments.Rest(); !extra.empty() && !extra.starts_with('#')) {
        throw std::invalid_argument(fmt::format("\"{}\" is not understood", extra));
    }
}

Key::Key(std::string name, std::string help, Reader reader) {
    Enter<Reader>(name.substr(0, name.find(':')), {name, std::move(help), reader});
}

std::string Key::Read(std::string_view key, Player& player) {
    // For "text:Card/Buy" this looks up "text" and passes "Card/Buy"; without a colon the argument
    // is empty.
    const std::size_t colon = key.find(':');
    const std::string argument(colon == std::string_view::npos ? "" : key.substr(colon + 1));
    return Lookup<Reader>(key.substr(0, colon), "key")(player, argument);
}

std::string ScriptReference() {
    return "Commands:\n" + Listing<Command::Action>() + "Keys:\n" + Listing<Key::Reader>();
}

}  // namespace playtest
