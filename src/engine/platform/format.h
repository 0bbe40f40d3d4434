#pragma once

#include <concepts>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Formats whose pattern is data: authored, translated or stored. Patterns fixed in code can use fmt instead.
// Numbers are written with a point, whatever the locale.

namespace engine {

/// A pattern is malformed or asks for an argument that was not given.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes a number by a pattern; halves round away from zero. Throws FormatError.
///   ""        general: at most seven significant digits, whole numbers without decimals
///   "D2"      whole, at least two digits
///   "F2"      exactly two decimals
///   "00.0#"   digit places: 0 is always written, # only where it matters; text around them is kept
std::string FormatNumber(double value, std::string_view pattern = {});

/// The nearest whole number; a half goes to the even one. Saturates at the ends of the range, and NaN gives 0.
int RoundHalfToEven(double value);

/// "True" or "False".
std::string FormatBool(bool value);

/// A text, number or flag that fills a placeholder.
class FormatArgument {
public:
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(bool flag) : value(FormatBool(flag)) {}
    FormatArgument(std::integral auto number) : value(static_cast<double>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}

    /// A number follows the pattern as in FormatNumber; a text ignores it.
    std::string Write(std::string_view pattern) const;

private:
    std::variant<std::string, double> value;
};

/// Fills the placeholders "{0}" and "{1:D2}" from the arguments; "{{" and "}}" are single braces. Throws FormatError.
///   FillPlaceholders("{0:D2}:{1:D2}", {minutes, seconds})
std::string FillPlaceholders(std::string_view format, const std::vector<FormatArgument>& arguments);

/// A 32-bit whole number with an optional sign and white space around it, or nothing.
std::optional<int> ParseInt(std::string_view text);

/// A finite number with a point or a comma, an optional sign and white space around it, or nothing.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
