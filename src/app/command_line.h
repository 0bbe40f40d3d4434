#pragma once

#include <charconv>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/run.h"

namespace app {

/// The shipped content, authored and baked, with no save folder yet.
engine::RunOptions ShippedOptions();

/// The whole text as a number; throws std::invalid_argument otherwise.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) {
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a fitting number");
    }
    return number;
}

/// Reads a program's options. It knows those that all programs share; a program adds its own.
class CommandLine {
public:
    static constexpr int kUsageError = 2;

    /// `operand` names the one argument that is no option; empty when the program takes none.
    CommandLine(std::string program, std::string operand, engine::RunOptions& options);

    /// `value` names the option's value, or is empty for a switch. `apply` throws to refuse it.
    void Add(std::string name, std::string value, std::string help, std::function<void(const std::string&)> apply);

    /// Gives an exit status when the program has nothing more to do: after --help, --version or a mistake.
    std::optional<int> Parse(int count, char** arguments);
    /// Applies options alone; throws std::invalid_argument for a mistake.
    void Apply(const std::vector<std::string>& words);
    const std::string& Operand() const { return operand; }

private:
    struct Option {
        std::string name;
        std::string value;
        std::string help;
        std::function<void(const std::string&)> apply;
    };

    void PrintHelp() const;

    std::string program;
    std::string operandName;
    std::string operand;
    std::vector<Option> known;
    bool answered = false;
};

}  // namespace app
