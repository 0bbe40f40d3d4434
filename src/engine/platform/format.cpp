/*
 * Writes numbers by short patterns, fills the numbered placeholders of a text and parses numbers
 * strictly. FillPlaceholders finds each placeholder, its argument writes itself, and numbers go on
 * to FormatNumber, which picks a style from the first letter of the pattern. The styles with fixed
 * places share WritePlaces. A bad pattern or placeholder throws FormatError, while a text that is
 * no number parses to nothing.
 */
#include "engine/platform/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kMostPlaces = 30;
constexpr int kUsualDecimals = 2;
// A double holds every whole number up to 2^53, about 9e15, so below this limit all the digits
// written are exact.
constexpr double kLargestExactWhole = 1e15;

// Whole digits are a minimum, filled with leading zeros. Decimals beyond the least number are
// written only as far as they are not trailing zeros.
struct Places {
    int wholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
};

// Scales the number to a whole one, writes its digits and splits them where the point belongs.
// With one whole digit and at most two decimals, -1.5 becomes 150, splits into "1" and "50", loses
// the trailing zero and gives "-1.5".
std::string WritePlaces(double value, const Places& places) {
    const double scale = std::pow(10.0, places.mostDecimals);
    const double scaled = std::round(std::abs(value) * scale);
    // The padding guarantees enough digits for the split: 0.05 with two decimals is 5, written
    // "005" and split into "0" and "05".
    std::string whole = fmt::format("{:0{}.0f}", scaled, std::max(1, places.wholeDigits + places.mostDecimals));
    std::string decimals = whole.substr(whole.size() - static_cast<std::size_t>(places.mostDecimals));
    whole.resize(whole.size() - decimals.size());
    while (std::ssize(decimals) > places.leastDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    // The sign depends on the rounded digits, so -0.001 with two fixed decimals gives "0.00" and
    // not "-0.00".
    return fmt::format("{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", whole, decimals.empty() ? "" : ".", decimals);
}

std::string WriteGeneral(double value) {
    const bool isWhole = value == std::trunc(value) && std::abs(value) < kLargestExactWhole;
    // Other numbers get seven significant digits, which hides the noise of a float widened to
    // double: 0.1f is written "0.1". NaN and the infinities also take this branch.
    return isWhole ? WritePlaces(value, {}) : fmt::format("{:.7G}", value);
}

[[noreturn]] void RejectPattern(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a number pattern", pattern));
}

// Reads the number after the pattern's letter: "F" gives the usual count and "F3" gives 3, while
// "F-1" and "F31" are rejected.
int PlaceCount(std::string_view pattern, int usual) {
    const std::optional<int> count = pattern.size() == 1 ? usual : ParseInt(pattern.substr(1));
    if (!count || *count < 0 || *count > kMostPlaces) {
        RejectPattern(pattern);
    }
    return *count;
}

// Text around the digit places is copied as it stands. For 2.5, "+0.0# m" splits into "+", "0.0#"
// and " m"; one decimal is required and two are allowed, so the result is "+2.5 m".
std::string WriteDigitPlaces(double value, std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#");
    if (first == pattern.npos) {
        RejectPattern(pattern);
    }
    const std::size_t end = std::min(pattern.find_first_not_of("0#.", first), pattern.size());
    const std::string_view digits = pattern.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point `whole` is all of `digits`, and the minimum keeps the start within the text,
    // which leaves the decimals empty.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    if (digits.size() > kMostPlaces || decimals.find('.') != decimals.npos) {
        RejectPattern(pattern);
    }
    const Places places{.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                        .leastDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
                        .mostDecimals = static_cast<int>(decimals.size())};
    return fmt::format("{}{}{}", pattern.substr(0, first), WritePlaces(value, places), pattern.substr(end));
}

/// `item` is what stands between the braces.
std::string WritePlaceholder(std::string_view item, std::string_view format,
                             const std::vector<FormatArgument>& arguments) {
    const std::size_t colon = item.find(':');
    const std::optional<int> index = ParseInt(item.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw FormatError(fmt::format("\"{}\" has no argument for {{{}}}", format, item));
    }
    // For "{0:F2}" the item is "0:F2", so argument 0 is written with the pattern "F2". Without a
    // colon the pattern is empty.
    return arguments[static_cast<std::size_t>(*index)].Write(colon == item.npos ? "" : item.substr(colon + 1));
}

// Allows blanks around the number but nothing else: "12a" and a number too large for the type both
// give nothing. An all-blank text shrinks to an empty one, which from_chars rejects.
template <typename Number>
std::optional<Number> ParseExactly(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars does not accept a plus sign, so it is removed here. In "+-5" it stays, and the
    // text is rejected instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    // A pattern has no meaning for NaN or an infinity, so these are written in the general form
    // whatever was asked.
    if (pattern.empty() || !std::isfinite(value)) {
        return WriteGeneral(value);
    }
    if (pattern.front() == 'D' || pattern.front() == 'd') {
        // D rounds to a whole number and sets the least number of digits: 7 with "D3" gives "007".
        return WritePlaces(value, {.wholeDigits = PlaceCount(pattern, 1)});
    }
    if (pattern.front() == 'F' || pattern.front() == 'f') {
        const int decimals = PlaceCount(pattern, kUsualDecimals);
        return WritePlaces(value, {.leastDecimals = decimals, .mostDecimals = decimals});
    }
    return WriteDigitPlaces(value, pattern);
}

int RoundHalfToEven(double value) {
    using Limits = std::numeric_limits<int>;
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. Clamping comes before the cast, which is undefined for a value outside int; NaN
    // would pass through the clamp, so it is handled first.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::string FormatArgument::Write(std::string_view pattern) const {
    const double* number = std::get_if<double>(&value);
    // A text argument ignores the pattern.
    return number ? FormatNumber(*number, pattern) : std::get<std::string>(value);
}

// Goes through the format once, so braces inside an inserted argument are not read as
// placeholders. A doubled brace stands for one: "{{{0}}}" with the argument 5 gives "{5}".
std::string FillPlaceholders(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string result;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}') {
            result += character;
        } else if (at + 1 < format.size() && format[at + 1] == character) {
            result += format[++at];
        } else {
            const std::size_t close = format.find('}', at);
            if (character == '}' || close == format.npos) {
                throw FormatError(fmt::format("\"{}\" has an unmatched brace", format));
            }
            result += WritePlaceholder(format.substr(at + 1, close - at - 1), format, arguments);
            // The loop's own step then moves past the closing brace.
            at = close;
        }
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseExactly<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string withPoint(text);
    // A comma counts as a decimal point, never as a thousands separator: "1,5" is 1.5 and "1,234"
    // is 1.234, while "1,234.5" has two points and gives nothing.
    std::ranges::replace(withPoint, ',', '.');
    const std::optional<float> number = ParseExactly<float>(withPoint);
    // from_chars also reads words such as "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
