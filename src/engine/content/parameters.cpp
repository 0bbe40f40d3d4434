/*
 * Fills a template's parameters into a copy of its JSON body. ApplyParameters first settles one
 * table of values, an argument where there is one and the default otherwise; then Substitute walks
 * the body and replaces texts that contain a dollar sign. Such a text becomes a whole value
 * through Lookup, a number through Sum, or a text with inserted pieces through Interpolate. The
 * latter two find their values through Lookup as well.
 */
#include "engine/content/parameters.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::size_t kLongestSum = 200;  // Characters; it bounds the parser's recursion.

bool StartsName(std::string_view text) {
    return !text.empty() && std::isalpha(static_cast<unsigned char>(text.front()));
}

/// `name` may end in ".x", ".y", ".z" or ".w" for an item of a list.
const Json& Lookup(const Json& values, std::string_view name, const Json& where) {
    const std::size_t dot = name.find('.');
    const Json* value = values.Find(name.substr(0, dot));
    if (!value) {
        where.Fail(fmt::format("there is no parameter \"{}\"", name.substr(0, dot)));
    }
    // A plain number answers for each of its items, so "size.y" is 2 when size is 2.
    if (dot == std::string_view::npos || value->IsNumber()) {
        return *value;
    }
    // One letter must follow the dot: "size.y" has its dot at 4 and a length of 6, and y gives
    // item 1. An unknown letter gives npos, which the test for short lists refuses too.
    const std::size_t item = dot + 2 == name.size() ? std::string_view("xyzw").find(name.back()) : SIZE_MAX;
    if (item >= value->AsArray().size()) {
        where.Fail(fmt::format("there is no \"{}\"", name));
    }
    return value->AsArray()[item];
}

/// Works out + - * / and brackets over numbers and parameters.
class Sum {
public:
    Sum(const Json& source, const Json& values) : source(source), values(values), rest(source.AsString()) {}

    Json Evaluate() {
        if (rest.size() > kLongestSum) {
            Fail();
        }
        // Factor reads the outer brackets, so text behind the closing one, even a space, is left
        // in rest and refused.
        Take('$');
        const double result = Factor();
        if (!rest.empty() || !std::isfinite(result)) {
            Fail();
        }
        // With size 4, "$(size / 2)" gives the integer 2; with 5 it gives 2.5. The limit keeps the
        // cast within the range of int.
        const bool whole = result == std::round(result) && std::abs(result) < 1e9;
        return whole ? Json(static_cast<int>(result)) : Json(result);
    }

private:
    double Terms() {
        for (double result = Product();;) {
            if (Take('+')) {
                result += Product();
            } else if (Take('-')) {
                result -= Product();
            } else {
                return result;
            }
        }
    }

    double Product() {
        for (double result = Factor();;) {
            if (Take('*')) {
                result *= Factor();
            } else if (Take('/')) {
                result /= Factor();
            } else {
                return result;
            }
        }
    }

    double Factor() {
        if (Take('-')) {
            return -Factor();
        }
        if (Take('(')) {
            const double result = Terms();
            if (!Take(')')) {
                Fail();
            }
            return result;
        }
        // Take has dropped the leading spaces even though it found no symbol. A minus ends the
        // word, so 1e-3 is cut to 1e and refused.
        const std::string_view word = rest.substr(0, rest.find_first_of(" +-*/()"));
        rest.remove_prefix(word.size());
        if (StartsName(word)) {
            return Lookup(values, word, source).AsDouble();
        }
        double number = 0;
        if (word.empty() || std::from_chars(word.begin(), word.end(), number).ptr != word.end()) {
            Fail();
        }
        return number;
    }

    bool Take(char symbol) {
        rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
        const bool found = rest.starts_with(symbol);
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    [[noreturn]] void Fail() const { source.Fail(fmt::format("{} cannot be worked out", source.Dump())); }

    const Json& source;
    const Json& values;
    std::string_view rest;
};

// The search goes on behind each closing brace, so a "${" within an inserted value stays as text.
// A dollar sign without a brace is copied unchanged.
std::string Interpolate(const Json& source, const Json& values) {
    std::string result;
    std::string_view rest = source.AsString();
    for (std::size_t open = rest.find("${"); open != std::string_view::npos; open = rest.find("${")) {
        const std::size_t close = rest.find('}', open);
        if (close == std::string_view::npos) {
            source.Fail("\"${\" is not closed");
        }
        const Json& value = Lookup(values, rest.substr(open + 2, close - open - 2), source);
        result.append(rest.substr(0, open)).append(value.IsString() ? value.AsString() : value.Dump());
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

void Substitute(Json& json, const Json& values) {
    if (json.IsArray()) {
        for (Json& item : json.AsArray()) {
            Substitute(item, values);
        }
    } else if (json.IsObject()) {
        for (auto& [name, member] : json.AsObject()) {
            Substitute(member, values);
        }
    } else if (json.IsString() && json.AsString().find('$') != std::string::npos) {
        const std::string_view text = json.AsString();
        // The value goes in with its type, so a list stays a list. A text such as "$5" falls
        // through to Interpolate and is kept.
        if (text.starts_with('$') && StartsName(text.substr(1))) {
            // The value keeps its own place, so a reference in it is looked up where it was written.
            json = Lookup(values, text.substr(1), json);
            return;
        }
        const JsonPlace place = json.Place();
        json = text.starts_with("$(") ? Sum(json, values).Evaluate() : Json(Interpolate(json, values));
        json.SetPlace(place);
    }
}

}  // namespace

Json ApplyParameters(const Json& document, const Json* arguments) {
    const Json* declared = document.Find("params");
    for (const auto& [name, argument] : arguments ? arguments->AsObject() : Json::Members()) {
        if (!declared || !declared->Find(name)) {
            argument.Fail(fmt::format("{} has no parameter \"{}\"", *document.Place().file, name));
        }
    }
    Json body = document;
    if (!declared) {
        return body;
    }
    Json values = Json::Members();
    // The fallback is a copy, so document stays unchanged. With {"w": 2, "h": "$w"} and w passed
    // as 5, h becomes 5; were h declared first, its default would fail, as w is not in values yet.
    // Arguments are taken as they are, without substitution.
    for (auto [name, fallback] : declared->AsObject()) {
        const Json* argument = arguments ? arguments->Find(name) : nullptr;
        if (!argument) {
            Substitute(fallback, values);  // A default may use the parameters before it.
        }
        values.Set(name, argument ? *argument : fallback);
    }
    body.Erase("params");
    Substitute(body, values);
    return body;
}

}  // namespace engine
