#pragma once

#include <string>
#include <string_view>

#include "engine/core/maths.h"
#include "playtest/player.h"

namespace playtest {

/// The rest of a script's line. Asking for what is not there throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool Empty() const { return rest.empty(); }
    std::string Word();
    float Number();
    /// `fallback` at the end of the line or before a comment.
    float OptionalNumber(float fallback) { return Empty() || rest.starts_with('#') ? fallback : Number(); }
    int Integer();
    engine::Vec3 Vector();
    /// All that is left, which may be nothing.
    std::string Rest();

private:
    std::string_view rest;
};

/// Adds a command to the script language. Commands stand in files by topic:
///
///     const Command wait("wait", "SECONDS", "lets real time pass", [](Player& player, Arguments& arguments) { ... });
struct Command {
    using Action = void (*)(Player& player, Arguments& arguments);

    Command(std::string name, std::string usage, std::string help, Action action);
    static void Run(const std::string& name, Player& player, Arguments& arguments);
};

/// Adds a key for `print`, `expect` and `until`. One named "text:NAME" is given what follows the colon.
struct Key {
    using Reader = std::string (*)(Player& player, const std::string& argument);

    Key(std::string name, std::string help, Reader reader);
    static std::string Read(std::string_view key, Player& player);
};

/// All commands and keys, a line each.
std::string ScriptReference();

}  // namespace playtest
