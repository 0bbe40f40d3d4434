/*
 * Implements access to a JSON value: checked reading, member lookup, changes and comparison. The
 * As functions pass through Expect, which compares the kind held with the kind wanted and
 * otherwise calls Fail. Fail throws a DataError, so a caller that gets a result back need not
 * check it.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kLongestQuote = 60;

std::string Quote(const Json& json) {
    const std::string text = json.Dump();
    return text.size() > kLongestQuote ? text.substr(0, kLongestQuote) + "..." : text;
}

/// The double with the same shortest spelling, so that 0.1f is written as 0.1.
double Widen(float number) {
    // A plain conversion would turn 0.1f into 0.10000000149011612. Printing the shortest text and
    // parsing it as a double gives 0.1.
    const std::string text = fmt::format("{}", number);
    double wide = number;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

}  // namespace

Json::Json(float number) : value(Widen(number)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The parameter is already a separate value when the swap happens, so a Json may be assigned one
// of its own elements. The old content dies with the parameter.
Json& Json::operator=(Json other) noexcept {
    value.swap(other.value);
    place = std::move(other.place);
    return *this;
}

template <class T>
const T& Json::Expect(std::string_view kind) const {
    const T* held = std::get_if<T>(&value);
    if (!held) {
        Fail(fmt::format("expected {}, found {}", kind, Quote(*this)));
    }
    return *held;
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}

int Json::AsInt() const {
    const std::int64_t number = AsInt64();
    // 3000000000 is a valid whole number but does not fit an int, and is refused rather than
    // wrapped.
    if (!std::in_range<int>(number)) {
        Fail(fmt::format("{} is out of range", number));
    }
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    return Expect<std::int64_t>("a whole number");
}

float Json::AsFloat() const {
    const double number = AsDouble();
    // Checked before the cast, whose result is undefined beyond the range of float: 1e39 fails
    // here.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("{} is out of range", number));
    }
    return static_cast<float>(number);
}

double Json::AsDouble() const {
    // Whole numbers are held as a kind of their own, so 3 is accepted where a double is wanted.
    // The reverse does not hold: AsInt64 refuses a held 3.0.
    return IsInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>("a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>("a list");
}

Json::Array& Json::AsArray() {
    // The cast only undoes the const added here, and without std::as_const this function would
    // call itself.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const Json::Members& Json::AsObject() const {
    return Expect<Members>("an object");
}

Json::Members& Json::AsObject() {
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(AsObject(), name, &Member::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::At(std::string_view name) const {
    const Json* member = Find(name);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing in {}", name, Quote(*this)));
    }
    return *member;
}

Json& Json::Set(std::string_view name, Json member) {
    if (IsNull()) {
        value = Members();
    }
    if (Json* existing = Find(name)) {
        // The new member brings its own place along with its value.
        return *existing = std::move(member);
    }
    // Any other kind than an object throws here. The reference returned lasts only until another
    // member is appended, which may move them all.
    return AsObject().emplace_back(std::string(name), std::move(member)).second;
}

void Json::Erase(std::string_view name) {
    // A missing name changes nothing, but a value that is no object throws, null included.
    std::erase_if(AsObject(), [&](const Member& member) { return member.first == name; });
}

void Json::Fail(std::string_view problem) const {
    throw DataError(place.file ? fmt::format("{}:{}: {}", *place.file, place.line, problem) : std::string(problem));
}

bool Json::operator==(const Json& other) const {
    // Numbers compare across kinds, so 1 equals 1.0. Places are ignored, while the order of an
    // object's members counts.
    return IsNumber() && other.IsNumber() ? AsDouble() == other.AsDouble() : value == other.value;
}

}  // namespace engine
