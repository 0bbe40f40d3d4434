/*
 * Turns a program's arguments into RunOptions. The constructor registers the shared options as
 * functions that write into the caller's RunOptions, Apply matches words to them in order, and
 * Parse wraps Apply to turn exceptions into a message and an exit status. Since those functions
 * hold a reference to the options and, for --help and --version, a pointer to the CommandLine, the
 * options must outlive it and it must not be copied or moved once built.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/build_info.h"
#include "engine/core/enum_names.h"
#include "engine/platform/language.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

// "1280x720" gives 1280 and 720. Without an "x" the whole text is the width and the height becomes
// 0, which the check for the smallest side then refuses.
void SetSize(engine::RunOptions& options, std::string_view text) {
    const std::size_t cross = text.find('x');
    options.screenWidth = ParseNumber<int>(text.substr(0, cross));
    options.screenHeight = cross == std::string_view::npos ? 0 : ParseNumber<int>(text.substr(cross + 1));
    // std::minmax returns references to its arguments, so it must be given variables that last,
    // not temporaries.
    const auto [shorter, longer] = std::minmax(options.screenWidth, options.screenHeight);
    if (shorter < kSmallestSide || longer > kLargestSide) {
        throw std::invalid_argument(fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
}

void SetContent(engine::RunOptions& options, const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::invalid_argument(fmt::format("{} is no folder", folder));
    }
    // Only the first root is replaced; the baked content that ShippedOptions puts second stays in
    // use. The list must not be empty here.
    options.contentRoots.front() = folder;
}

void SetLanguage(engine::RunOptions& options, const std::string& name) {
    // The parsed value serves only as a check; the options keep the name as text.
    if (!engine::ParseEnum<engine::SystemLanguage>(name)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no language", name));
    }
    options.language = name;
}

}  // namespace

engine::RunOptions ShippedOptions() {
    engine::RunOptions options;
    options.version = kVersion;
    // The authored folder must stay first, because SetContent overwrites the front entry.
    options.contentRoots = {std::filesystem::path(kSourceFolder) / "content",
                            std::filesystem::path(kBuildFolder) / "baked"};
    return options;
}

CommandLine::CommandLine(std::string program, std::string operand, engine::RunOptions& options)
    : program(std::move(program)), operandName(std::move(operand)) {
    Add("--profile", "DIR", "the save folder", [&options](const std::string& folder) { options.profile = folder; });
    Add("--content", "DIR", "the content folder",
        [&options](const std::string& folder) { SetContent(options, folder); });
    Add("--size", "WxH", "the screen size in pixels", [&options](const std::string& size) { SetSize(options, size); });
    Add("--language", "NAME", "English, Russian, ...",
        [&options](const std::string& name) { SetLanguage(options, name); });
    Add("--help", "", "print this text", [this](const std::string&) {
        PrintHelp();
        answered = true;
    });
    Add("--version", "", "print the version", [this](const std::string&) {
        // `this->` is needed: plain `program` would be the constructor's parameter, which has
        // already been moved from.
        fmt::print("{} {}\n", this->program, kVersion);
        answered = true;
    });
}

void CommandLine::Add(std::string name, std::string value, std::string help,
                      std::function<void(const std::string&)> apply) {
    known.push_back({std::move(name), std::move(value), std::move(help), std::move(apply)});
}

std::optional<int> CommandLine::Parse(int count, char** arguments) {
    try {
        // Skips the program's own name, so `count` must be at least 1.
        Apply({arguments + 1, arguments + count});
        // After --help or --version a missing operand is no mistake.
        if (!answered && operand.empty() && !operandName.empty()) {
            throw std::invalid_argument(operandName + " is missing");
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}: {1}\nTry {0} --help\n", program, error.what());
        return kUsageError;
    }
    // An empty result tells the caller to carry on. Words after --help are still applied, so
    // "--help --bogus" prints the help and then ends with kUsageError.
    return answered ? std::optional(0) : std::nullopt;
}

void CommandLine::Apply(const std::vector<std::string>& words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Names must match in full, so a form such as "--size=640x480" is not recognised.
        const auto option = std::ranges::find(known, *word, &Option::name);
        if (option == known.end()) {
            // A word that is no option is accepted once, as the operand, if the program takes one
            // and the word has no leading dash.
            if (word->starts_with('-') || operandName.empty() || !operand.empty()) {
                throw std::invalid_argument(fmt::format("\"{}\" is not understood", *word));
            }
            operand = *word;
            continue;
        }
        // Only an option with a value moves on to the next word; a switch passes its own name to
        // `apply`. The value is taken as it comes, so "--profile --help" names a folder "--help".
        if (!option->value.empty() && ++word == words.end()) {
            throw std::invalid_argument(fmt::format("{} needs a value ({})", option->name, option->value));
        }
        try {
            option->apply(*word);
        } catch (const std::exception& error) {
            // Puts the option's name before the reason and turns each standard exception into the
            // type that Apply promises.
            throw std::invalid_argument(fmt::format("{}: {}", option->name, error.what()));
        }
    }
}

void CommandLine::PrintHelp() const {
    fmt::print("Usage: {} [options] {}\n", program, operandName);
    for (const Option& option : known) {
        fmt::print("  {:<18} {}\n", option.name + " " + option.value, option.help);
    }
}

}  // namespace app
